/*
 * Turns the desktop's commit-data request into a query that a handler can answer, and cancels the
 * session's end when the answer is 0.
 */
#include "platform/winapi/endsession.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace winapi {

void DefaultQueryEndSession(TWMQueryEndSession& Message) { Message.Result = 1; }

TEndSessionQuery::TEndSessionQuery(QObject* owner) : QObject(owner) {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Direct, so that the answer is given while the signal is still being emitted and the manager
    // is valid.
    connect(app, &QGuiApplication::commitDataRequest, this, &TEndSessionQuery::CommitDataRequest,
            Qt::DirectConnection);
  }
}

bool TEndSessionQuery::Query() {
  TWMQueryEndSession message;
  DefaultQueryEndSession(message);
  if (OnQueryEndSession) OnQueryEndSession(message);
  return message.Result != 0;
}

void TEndSessionQuery::CommitDataRequest(QSessionManager& manager) {
  // The user can only be asked when the session manager lets the program interact.
  if (!manager.allowsInteraction()) return;
  const bool mayEnd = Query();
  // Ends the interaction phase that allowsInteraction opened, before the answer is passed on.
  manager.release();
  if (!mayEnd) manager.cancel();
}

}  // namespace winapi
