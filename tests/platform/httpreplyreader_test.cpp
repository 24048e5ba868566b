/*
 * Feeds handwritten HTTP replies to THttpReplyReader without a network connection, cut into pieces
 * of several sizes. Feed takes the bytes in order, Close marks the end of the connection, and the
 * results are read after that; broken replies raise EHttpError. Read wraps this sequence and
 * reduces it to one string for the body and limit tests, while the other tests drive the reader
 * themselves to see the status, fields and header text.
 */
#include <gtest/gtest.h>

#include "platform/inet/httpclient.h"
#include "platform/inet/httpreplyreader.h"

using inet::EHttpError;
using inet::THttpReplyReader;
using namespace std::string_literals;

namespace {

// Feeds Reply in pieces of Step bytes (0: in one piece), then ends the connection; the body, or
// "error" when the reader raised.
std::string Read(const std::string& reply, size_t step, int64_t limit = 0) {
  // A limit of 0 works as no limit.
  THttpReplyReader reader(limit);
  try {
    if (step == 0) {
      reader.Feed(reply.data(), reply.size());
    } else {
      // The last piece may be shorter than step. An empty reply never enters this loop, so there
      // the error has to come from Close.
      for (size_t at = 0; at < reply.size(); at += step) {
        reader.Feed(reply.data() + at, std::min(step, reply.size() - at));
      }
    }
    // Close completes a body that has no length, as in "to the end", and turns a reply that is
    // still unfinished into an error.
    reader.Close();
  } catch (const EHttpError&) {
    return "error";
  }
  return reader.Body();
}

}  // namespace

// However the bytes are split as they arrive, the reply reads the same.
TEST(HttpReplyReader, AReplyReadsTheSameWhateverPiecesItArrivesIn) {
  struct Case {
    const char* name;
    std::string reply;
    // With a length of 5, "hello and more" gives "hello" and the rest is ignored. Chunk sizes are
    // hexadecimal: 3 and A give 3 + 10 = 13 bytes, and the ";x" after a size is skipped. Lengths
    // compare as numbers, so 2 and 02 agree. Replies with a NUL carry the s suffix, since a plain
    // literal would end at it.
    std::string body;
  } cases[] = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more", "hello"},
      {"bare line ends", "HTTP/1.0 200 OK\nContent-Length: 2\n\nhi", "hi"},
      {"to the end", "HTTP/1.0 200 OK\r\n\r\nall of it", "all of it"},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x\r\nabc\r\nA\r\n0123456789\r\n0\r\nT: 1\r\n\r\n",
       "abc0123456789"},
      {"interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "ok"},
      {"no body", "HTTP/1.1 204 No Content\r\n\r\n", ""},
      {"identity coding", "HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Length: 1\r\n\r\nx", "x"},
      {"length cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello", "error"},
      {"last chunk missing", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", "error"},
      {"chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n0\r\n\r\n", "error"},
      {"chunk without a size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "error"},
      {"header cut short", "HTTP/1.1 200 OK\r\nContent-", "error"},
      {"gzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", "error"},
      {"transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", "error"},
      {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: 1e3\r\n\r\nabc", "error"},
      {"the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 02\r\n\r\nhi", "hi"},
      {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nhello", "error"},
      {"NUL in a field name", "HTTP/1.1 200 OK\r\nX-A\0B: 1\r\nContent-Length: 2\r\n\r\nhi"s, "error"},
      {"NUL in a field value", "HTTP/1.1 200 OK\r\nX-A: 1\0\r\nContent-Length: 2\r\n\r\nhi"s, "error"},
      {"NUL in the body", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na\0b"s, "a\0b"s},
      {"not HTTP", "<html>hello</html>\r\n\r\n", "error"},
      {"bad status", "HTTP/1.1 2000 OK\r\n\r\n", "error"},
      {"nothing", "", "error"},
  };
  for (const auto& c : cases) {
    // Step 1 splits every CR LF pair and every number between two calls; 2 and 7 cut at other
    // places.
    for (size_t step : {0, 1, 2, 7}) EXPECT_EQ(Read(c.reply, step), c.body) << c.name << ", step " << step;
  }
}

// The limit counts every byte of the reply, header and body alike, however it is split.
TEST(HttpReplyReader, TheLimitCountsTheHeaderAndTheBody) {
  // 17 bytes of status line, 19 of length field, 2 of blank line and 4 of body make 42: a limit of
  // 42 takes the reply, 41 refuses it.
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody";
  // 17 + 7 + 100 = 124 bytes with no line end, so the limit of 100 is passed inside an unfinished
  // header line.
  const std::string header = "HTTP/1.1 200 OK\r\nX-Big: " + std::string(100, 'a');
  for (size_t step : {0, 1, 3}) {
    EXPECT_EQ(Read(reply, step, static_cast<int64_t>(reply.size())), "body") << step;
    EXPECT_EQ(Read(reply, step, static_cast<int64_t>(reply.size()) - 1), "error") << step;
    EXPECT_EQ(Read(header, step, 100), "error") << step;
  }
}

TEST(HttpReplyReader, StatusReasonAndFieldsAreRead) {
  const std::string reply =
      "HTTP/1.1 404 Not Found Here\r\nContent-Type:  text/html \r\nX-Folded: one\r\n two\r\nno colon\r\n"
      "Content-Length: 0\r\n\r\n";
  THttpReplyReader reader(0);
  reader.Feed(reply.data(), reply.size());
  // A length of 0 ends the reply at the blank line, so it is complete without Close.
  ASSERT_TRUE(reader.Complete());
  EXPECT_EQ(reader.Status(), 404);
  EXPECT_EQ(reader.Reason(), "Not Found Here");
  // Names match in any case, and blanks around the value are dropped.
  EXPECT_EQ(reader.Field("content-type"), "text/html");
  // A line that starts with a blank continues the field before it, joined with a single blank.
  EXPECT_EQ(reader.Field("X-FOLDED"), "one two");
  // Content-Type, X-Folded and Content-Length; the line without a colon is skipped, not refused.
  EXPECT_EQ(reader.Fields().size(), 3u);
  const std::string bare = "HTTP/1.0 200\r\n\r\n";
  THttpReplyReader noReason(0);
  noReason.Feed(bare.data(), bare.size());
  // With no length given, the body runs to the end of the connection, so only Close can finish
  // this reply.
  noReason.Close();
  EXPECT_EQ(noReason.Status(), 200);
  EXPECT_EQ(noReason.Reason(), "");
}

// The header text is the status line and the header lines as they came: a reason phrase that is
// empty keeps the blank before it, the version is the server's, and each line keeps its end.
TEST(HttpReplyReader, HeaderIsTheStatusLineAndTheHeaderLinesAsTheyCame) {
  struct Case {
    const char* name;
    std::string reply;
    // The blank line that ends the header is not part of it, and an interim reply leaves nothing
    // behind, not even its own fields.
    std::string header;
  } cases[] = {
      {"empty reason", "HTTP/1.1 200 \r\nContent-Length: 2\r\n\r\nhi", "HTTP/1.1 200 \r\nContent-Length: 2\r\n"},
      {"HTTP/1.0", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nhi", "HTTP/1.0 200 OK\r\nServer: x\r\n"},
      {"no reason", "HTTP/1.0 404\r\n\r\n", "HTTP/1.0 404\r\n"},
      {"bare line ends", "HTTP/1.0 200 OK\nA:  1 \n\nhi", "HTTP/1.0 200 OK\nA:  1 \n"},
      {"folded and odd lines", "HTTP/1.1 200 OK\r\nX-F: a\r\n b\r\nno colon\r\n\r\n",
       "HTTP/1.1 200 OK\r\nX-F: a\r\n b\r\nno colon\r\n"},
      {"after an interim reply", "HTTP/1.1 100 Continue\r\nX-I: 1\r\n\r\nHTTP/1.0 200 Fine\r\n\r\n",
       "HTTP/1.0 200 Fine\r\n"},
  };
  for (const auto& c : cases) {
    // The first step is the whole reply in one piece; the others cut through lines and line ends.
    for (size_t step : {c.reply.size(), size_t{1}, size_t{5}}) {
      THttpReplyReader reader(0);
      for (size_t at = 0; at < c.reply.size(); at += step)
        reader.Feed(c.reply.data() + at, std::min(step, c.reply.size() - at));
      reader.Close();
      EXPECT_EQ(reader.Header(), c.header) << c.name << ", step " << step;
    }
  }
}
