/*
 * Reads an HTTP reply that arrives in pieces of any size, as a state machine. Feed hands the
 * unused part of a piece to the step for the current state until the piece is used up or the reply
 * is done. The header comes first; StartBody then picks how the body ends: by a length, by chunks
 * or by the connection closing. The owner must call Close when the connection ends, since a body
 * of the last kind is complete only then. Input that breaks the rules raises EHttpError.
 */
#include "platform/inet/httpreplyreader.h"

#include <algorithm>
#include <cctype>

#include "platform/inet/httpclient.h"
#include "platform/rtl/textcase.h"
#include "platform/rtl/trim.h"

namespace inet {

namespace {

// A number of at most MaxDigits digits in Base; -1 for anything else.
int64_t NumberOf(const std::string& text, int base, size_t maxDigits) {
  // The digit limit prevents overflow: the callers' 18 decimal or 15 hexadecimal digits fit in
  // int64_t. A sign or blank is no digit, so "-5" gives -1.
  if (text.empty() || text.size() > maxDigits) return -1;
  int64_t value = 0;
  for (const char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return -1;
    value = value * base + digit;
  }
  return value;
}

}  // namespace

// The first field of that name wins, whatever its case. An absent field and an empty one both give
// "".
std::string THttpReplyReader::Field(const std::string& name) const {
  const std::string wanted = rtl::UpperCase(name);
  for (const auto& [fieldName, value] : fields_) {
    if (rtl::UpperCase(fieldName) == wanted) return value;
  }
  return "";
}

void THttpReplyReader::Feed(const char* data, size_t size) {
  size_t used = 0;
  while (used < size && state_ != State::Done) {
    const char* next = data + used;
    const size_t left = size - used;
    size_t taken = 0;
    switch (state_) {
      case State::Head:
        taken = FeedHead(next, left);
        break;
      case State::Length:
        // Bytes past the stated length are not taken; the loop ends at Done and leaves them
        // unread.
        taken = static_cast<size_t>(std::min<int64_t>(left_, static_cast<int64_t>(left)));
        body_.append(next, taken);
        left_ -= static_cast<int64_t>(taken);
        if (left_ == 0) state_ = State::Done;
        break;
      case State::ToClose:
        taken = left;
        body_.append(next, taken);
        break;
      default:
        taken = FeedChunked(next, left);
        break;
    }
    used += taken;
    received_ += static_cast<int64_t>(taken);
    // Counts all bytes taken, chunk size lines and interim replies included. The check follows the
    // storing, so the excess held is at most one piece.
    if (maxSize_ > 0 && received_ > maxSize_) {
      throw EHttpError("The reply is larger than " + std::to_string(maxSize_) + " bytes");
    }
  }
}

void THttpReplyReader::Close() {
  switch (state_) {
    case State::Done:
      return;
    case State::ToClose:
      state_ = State::Done;
      return;
    case State::Head:
      throw EHttpError(received_ == 0 ? "The connection closed without a reply"
                                      : "The connection closed before the reply's header ended");
    default:
      throw EHttpError("The reply ended early: the connection closed before its body was complete");
  }
}

// Returns how many bytes of this piece belong to the header; Feed gives the rest to the body's
// state.
size_t THttpReplyReader::FeedHead(const char* data, size_t size) {
  const size_t before = head_.size();
  head_.append(data, size);
  if (head_.size() >= 5 && head_.compare(0, 5, "HTTP/") != 0) {
    throw EHttpError("The reply is not HTTP");
  }
  // The header ends at its first empty line (CR LF or a bare LF).
  const size_t from = before < 2 ? 0 : before - 2;
  // The search starts two bytes before the new piece because the end mark may be split, as in
  // "\n\r" followed by "\n".
  const size_t crlf = head_.find("\n\r\n", from);
  const size_t lf = head_.find("\n\n", from);
  // npos is the largest size_t, so min picks whichever mark was found first. Adding to npos would
  // wrap to a small number, hence the tests.
  const size_t end = std::min(crlf == std::string::npos ? crlf : crlf + 3,
                              lf == std::string::npos ? lf : lf + 2);
  if (end == std::string::npos) return size;
  const size_t taken = end - before;
  head_.resize(end);
  ParseHead(head_);
  // The empty line that ends the header is no header line.
  const bool crlfEnd = crlf != std::string::npos && end == crlf + 3;
  head_.resize(end - (crlfEnd ? 2 : 1));
  header_.swap(head_);
  head_.clear();
  // An interim reply (100 Continue and its kind) is followed by the real one.
  if (status_ >= 100 && status_ < 200 && status_ != 101) {
    // state_ is still Head, so the bytes that follow are read as a new header.
    fields_.clear();
    return taken;
  }
  StartBody();
  return taken;
}

void THttpReplyReader::ParseHead(const std::string& head) {
  // A NUL in a name or value would cut it short wherever it is read as a C string.
  if (head.find('\0') != std::string::npos) throw EHttpError("The reply's header holds a NUL byte");
  // Never empty after the loop: the header passed in ends with a line feed, so lines.front()
  // exists.
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = head.find('\n'); end != std::string::npos; end = head.find('\n', start)) {
    std::string line = head.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // "HTTP/1.1 200 OK": a version, a three-digit status, and a reason phrase that may be missing.
  const std::string& statusLine = lines.front();
  const size_t blank = statusLine.find(' ');
  const std::string code = blank == std::string::npos ? "" : statusLine.substr(blank + 1, 3);
  // In "HTTP/1.1 200 OK" blank is 8, the code takes 9 to 11 and after is 12. Without a blank this
  // sum wraps, but the empty code is refused before after is used.
  const size_t after = blank + 4;
  if (NumberOf(code, 10, 3) < 0 || code.size() != 3 ||
      (after < statusLine.size() && statusLine[after] != ' ')) {
    throw EHttpError("The reply's status line is not HTTP");
  }
  status_ = static_cast<int>(NumberOf(code, 10, 3));
  reason_ = after < statusLine.size() ? rtl::Trim(statusLine.substr(after + 1)) : "";
  fields_.clear();
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    // A line that starts with a blank continues the field before it.
    if ((line[0] == ' ' || line[0] == '\t') && !fields_.empty()) {
      fields_.back().second.append(" ").append(rtl::Trim(line));
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Repeated fields are kept in order, which lets ContentLength compare them all.
    fields_.emplace_back(rtl::Trim(line.substr(0, colon)), rtl::Trim(line.substr(colon + 1)));
  }
}

void THttpReplyReader::StartBody() {
  // The request asks for the body as it is: a coded one is not what was asked for.
  const std::string coding = Field("Content-Encoding");
  if (!coding.empty() && rtl::UpperCase(coding) != "IDENTITY") {
    throw EHttpError("The reply's body is encoded (" + coding + "), which was not asked for");
  }
  const std::string transfer = Field("Transfer-Encoding");
  if (status_ == 204 || status_ == 304) {
    state_ = State::Done;
  } else if (rtl::UpperCase(transfer) == "CHUNKED") {
    // Chunks are tested before the length, so a Content-Length sent along with them is ignored.
    state_ = State::ChunkSize;
  } else if (!transfer.empty() && rtl::UpperCase(transfer) != "IDENTITY") {
    throw EHttpError("The reply's body is encoded (" + transfer + "), which was not asked for");
  } else if (const int64_t length = ContentLength(); length >= 0) {
    left_ = length;
    // A zero length must finish here: no further byte may come to make Feed do it.
    state_ = left_ == 0 ? State::Done : State::Length;
  } else {
    state_ = State::ToClose;
  }
}

int64_t THttpReplyReader::ContentLength() const {
  int64_t length = -1;
  for (const auto& [name, value] : fields_) {
    if (value.empty() || rtl::UpperCase(name) != "CONTENT-LENGTH") continue;
    const int64_t given = NumberOf(value, 10, 18);
    if (given < 0) throw EHttpError("The reply's length is not a number: " + value);
    // Two lengths leave the body's end unknown: either may be the one a proxy went by.
    if (length >= 0 && given != length) {
      throw EHttpError("The reply gives two lengths: " + std::to_string(length) + " and " +
                       std::to_string(given));
    }
    length = given;
  }
  return length;
}

// Gathers a line in line_ over as many calls as it takes. Returns true once the line feed is
// reached, with used counting it; the caller must then empty line_.
bool THttpReplyReader::TakeLine(const char* data, size_t size, size_t& used) {
  const char* end = std::find(data, data + size, '\n');
  line_.append(data, end);
  if (end == data + size) {
    used = size;
    return false;
  }
  used = static_cast<size_t>(end - data) + 1;
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  return true;
}

// Each call does one step, either a run of chunk data or one line, and Feed calls again with what
// is left.
size_t THttpReplyReader::FeedChunked(const char* data, size_t size) {
  size_t used = 0;
  if (state_ == State::ChunkData) {
    used = static_cast<size_t>(std::min<int64_t>(left_, static_cast<int64_t>(size)));
    body_.append(data, used);
    left_ -= static_cast<int64_t>(used);
    // The data is followed by a line end of its own, which ChunkEnd reads as an empty line.
    if (left_ == 0) state_ = State::ChunkEnd;
    return used;
  }
  if (!TakeLine(data, size, used)) return used;
  std::string line;
  line.swap(line_);
  if (state_ == State::ChunkSize) {
    // "1a2b;extension": the size in hexadecimal.
    left_ = NumberOf(rtl::Trim(line.substr(0, line.find(';'))), 16, 15);
    if (left_ < 0) throw EHttpError("A chunk of the reply has no size");
    // "1a;x" gives 1 * 16 + 10 = 26 bytes of data to come. Size 0 marks the last chunk, after
    // which trailer lines are dropped up to an empty one.
    state_ = left_ == 0 ? State::Trailer : State::ChunkData;
  } else if (state_ == State::ChunkEnd) {
    if (!line.empty()) throw EHttpError("A chunk of the reply is longer than its size");
    state_ = State::ChunkSize;
  } else if (line.empty()) {  // the empty line after the trailer fields
    state_ = State::Done;
  }
  return used;
}

}  // namespace inet
