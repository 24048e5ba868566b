#pragma once
// The end-of-session query: when the desktop session is about to end (log-off, shutdown), the
// platform asks the program whether it may. The desktop's commit-data request
// (QGuiApplication::commitDataRequest) stands in for the query message.
//
//   query = new winapi::TEndSessionQuery(form);
//   query->OnQueryEndSession = [](winapi::TWMQueryEndSession& Msg) { Msg.Result = 0; };  // refuse
#include <QObject>
#include <cstdint>
#include <functional>

class QSessionManager;

namespace winapi {

// The query message: Result is the answer, 1 (the session may end) or 0 (it may not).
struct TWMQueryEndSession {
  intptr_t Result = 0;
};
using TQueryEndSessionEvent = std::function<void(TWMQueryEndSession& Message)>;

// The platform's own answer to the query: the session may end.
void DefaultQueryEndSession(TWMQueryEndSession& Message);

class TEndSessionQuery : public QObject {
  Q_OBJECT

 public:
  // Listens to the desktop's requests for as long as it lives.
  explicit TEndSessionQuery(QObject* owner);

  // Raised for each query; without a handler the platform's answer stands.
  TQueryEndSessionEvent OnQueryEndSession;

  // What a query does: the message goes to OnQueryEndSession (its answer preset to the
  // platform's) and the answer comes back; true when the session may end.
  bool Query();

 private:
  void CommitDataRequest(QSessionManager& manager);
};

}  // namespace winapi
