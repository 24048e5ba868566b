#pragma once
// Reads one HTTP/1.x reply as its bytes arrive, within a limit on the bytes it takes, and says
// when the reply is complete. Anything that is not a complete, plain reply raises EHttpError:
// a header that holds a NUL byte or gives two different lengths included.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace inet {

class THttpReplyReader {
 public:
  // MaxSize: most bytes of the reply as they arrive (status line, header lines, body and its
  // chunk framing, interim replies included); 0 gives no limit.
  explicit THttpReplyReader(int64_t maxSize) : maxSize_(maxSize) {}

  // Takes the next bytes of the connection. Raises EHttpError when the reply passes the limit,
  // is not HTTP, or comes in a content encoding (the client asks for none, so it decodes none).
  // Bytes after a complete reply are ignored.
  void Feed(const char* data, size_t size);
  // The connection has ended: raises EHttpError unless the reply is complete (a body read to the
  // connection's end is complete then).
  void Close();

  bool Complete() const { return state_ == State::Done; }
  int Status() const { return status_; }
  const std::string& Reason() const { return reason_; }
  // The status line and the header lines as they came, each with its own line end, without the
  // empty line that ends them; an interim reply's are not kept.
  const std::string& Header() const { return header_; }
  // The header fields in the order they came.
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  // The value of the first field of that name (any letter case); empty when there is none.
  std::string Field(const std::string& name) const;
  const std::string& Body() const { return body_; }

 private:
  enum class State { Head, Length, ToClose, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

  size_t FeedHead(const char* data, size_t size);
  size_t FeedChunked(const char* data, size_t size);
  void ParseHead(const std::string& head);
  void StartBody();
  // The length the Content-Length fields give, -1 when there is none; raises EHttpError when
  // one is not a number or two differ.
  int64_t ContentLength() const;
  // Takes bytes up to the end of the current line into line_; true once the line has ended
  // (line_ then holds it without its CR LF).
  bool TakeLine(const char* data, size_t size, size_t& used);

  int64_t maxSize_;
  int64_t received_ = 0;
  State state_ = State::Head;
  std::string head_;
  std::string line_;
  int64_t left_ = 0;  // bytes of the body or of the current chunk still to come
  int status_ = 0;
  std::string reason_;
  std::string header_;
  std::vector<std::pair<std::string, std::string>> fields_;
  std::string body_;
};

}  // namespace inet
