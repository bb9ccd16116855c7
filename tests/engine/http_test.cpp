/*
 * Runs the curl-backed HTTP client against a local test server whose answers are computed from the
 * request path, and checks what each answer turns into as an HttpResult. A request is started with
 * Get, stays open until the client is pumped, and is read with Result once it is done; Fetch
 * bundles these steps. Tests that care about the time between sending and pumping skip Fetch and
 * watch the server's list of received targets instead. The last test covers UrlEncode and needs no
 * server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/curl_http_client.h"
#include "support/http_test_server.h"

namespace {

using eng::CurlHttpClient;
using eng::CurlHttpSettings;
using eng::HttpResult;
using Kind = HttpResult::Kind;
using tripile::test::CannedResponse;
using tripile::test::HttpTestServer;
using namespace std::chrono_literals;

// Pumps the client until the request is done or ten seconds have passed.
bool PumpUntilDone(eng::HttpClient& client, const eng::HttpRequest& request) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The deadline turns a transfer that never ends into a failed expectation instead of a hung test
  // run.
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
    client.Pump();
    std::this_thread::sleep_for(1ms);
  }
  return request.IsDone();
}

// "/bytes/N" answers N bytes, "/bytes/N/stream" the same without a Content-Length.
CannedResponse Routes(const std::string& target) {
  if (target == "/sheet") return {200, "OK", "a,b\n1,2\n"};
  if (target == "/missing") return {404, "Not Found", "nothing here"};
  if (target == "/broken") return {500, "Internal Server Error", ""};
  if (target == "/moved") return {302, "Found", "", {{"Location", "/sheet"}}};
  if (target == "/loop") return {302, "Found", "", {{"Location", "/loop"}}};
  if (target == "/silent") return {.silent = true};
  if (target.starts_with("/bytes/")) {
    CannedResponse r;
    // stoul stops at the first character that is no digit, so the suffix needs no stripping:
    // "/bytes/4097/stream" leaves "4097/stream" and gives 4097.
    r.body.assign(std::stoul(target.substr(7)), 'x');
    r.sendLength = !target.ends_with("/stream");
    return r;
  }
  return {404, "Not Found", ""};
}

HttpResult Fetch(eng::HttpClient& client, const std::string& url) {
  const auto request = client.Get(url);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns one.
  EXPECT_TRUE(PumpUntilDone(client, *request)) << url;
  return request->Result();
}

struct StatusCase {
  const char* target;
  Kind kind;
  long status;
  const char* body;
  const char* errorHas;
};

TEST(CurlHttpClient, SortsAnswersIntoResultKinds) {
  const HttpTestServer server(Routes);
  CurlHttpClient client;
  // Redirects are followed inside the client, so "/moved" shows the status and body of "/sheet".
  // "/loop" points at itself; giving up on it is a connection error that still carries the last
  // status, 302.
  const StatusCase cases[] = {
      {"/sheet", Kind::Success, 200, "a,b\n1,2\n", ""},
      {"/moved", Kind::Success, 200, "a,b\n1,2\n", ""},
      {"/missing", Kind::ProtocolError, 404, "nothing here", "HTTP/1.1 404 Not Found"},
      {"/broken", Kind::ProtocolError, 500, "", "HTTP/1.1 500 Internal Server Error"},
      {"/loop", Kind::ConnectionError, 302, "", "redirects"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const HttpResult r = Fetch(client, server.BaseUrl() + c.target);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    // An empty errorHas asks for no error text at all. It needs its own branch because find("")
    // matches any string.
    if (*c.errorHas == '\0') {
      EXPECT_EQ(r.error, "");
    } else {
      EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
  }
}

struct LimitCase {
  std::size_t limit;
  std::string target;
  bool accepted;
};

TEST(CurlHttpClient, RefusesBodiesOverTheLimitWithOrWithoutALength) {
  const HttpTestServer server(Routes);
  const std::size_t mib = 1024 * 1024;
  // The limit itself is still accepted: 4096 passes and 4097 fails. The stream cases announce no
  // length, so they can be refused only by counting the bytes that arrive.
  const LimitCase cases[] = {
      {4096, "/bytes/4096", true},
      {4096, "/bytes/4097", false},
      {4096, "/bytes/4096/stream", true},
      {4096, "/bytes/4097/stream", false},
      {mib, "/bytes/" + std::to_string(mib + 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    CurlHttpSettings settings;
    settings.maxBodyBytes = c.limit;
    CurlHttpClient client(settings);
    const HttpResult r = Fetch(client, server.BaseUrl() + c.target);
    if (c.accepted) {
      EXPECT_EQ(r.kind, Kind::Success);
      EXPECT_EQ(r.body.size(), c.limit);
    } else {
      EXPECT_EQ(r.kind, Kind::DataProcessingError);
      EXPECT_EQ(r.body, "");
      EXPECT_NE(r.error.find("larger than the limit of " + std::to_string(c.limit)),
                std::string::npos)
          << r.error;
    }
  }
}

TEST(CurlHttpClient, NoAnswerIsAConnectionError) {
  CurlHttpSettings settings;
  // Both timeouts lie well below the ten seconds of PumpUntilDone, so the client's own timeout is
  // what ends the request.
  settings.connectTimeout = 1s;
  settings.totalTimeout = 1s;
  CurlHttpClient client(settings);

  const HttpTestServer silent(Routes);
  const HttpResult timedOut = Fetch(client, silent.BaseUrl() + "/silent");
  EXPECT_EQ(timedOut.kind, Kind::ConnectionError);
  EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;

  std::string closedPort;
  {
    // The server ends with this block while its address is kept, so the next fetch goes to a port
    // it has left.
    const HttpTestServer gone(Routes);
    closedPort = gone.BaseUrl();
  }
  const HttpResult refused = Fetch(client, closedPort + "/sheet");
  EXPECT_EQ(refused.kind, Kind::ConnectionError);
  EXPECT_NE(refused.error, "");
}

TEST(CurlHttpClient, ResultsArriveOnlyThroughPump) {
  const HttpTestServer server(Routes);
  CurlHttpClient client;
  const auto request = client.Get(server.BaseUrl() + "/sheet");
  // Give the worker every chance to finish; without a Pump the request must stay open.
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (server.Targets().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(request->IsDone());
  EXPECT_TRUE(PumpUntilDone(client, *request));
  EXPECT_EQ(request->Result().body, "a,b\n1,2\n");
}

TEST(CurlHttpClient, DestroyingTheClientAbandonsTransfersInFlight) {
  const HttpTestServer server(Routes);
  // Declared outside the block so that the request can still be read after its client is gone.
  std::shared_ptr<eng::HttpRequest> request;
  {
    CurlHttpClient client;  // default timeouts: only the shutdown can end this transfer
    request = client.Get(server.BaseUrl() + "/silent");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.Targets().empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(1ms);
    ASSERT_EQ(server.Targets().size(), 1u);
  }
  EXPECT_FALSE(request->IsDone());
}

struct EncodeCase {
  std::string_view text;
  const char* encoded;
};

TEST(UrlEncode, KeepsOnlyUnreservedCharacters) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the null byte inside the text; a plain literal would end at "a". The two
  // bytes of é are escaped one by one.
  const EncodeCase cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"/?&=#%+", "%2F%3F%26%3D%23%25%2B"},
      {"\xC3\xA9", "%C3%A9"},
      {"a\0b"sv, "a%00b"},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::UrlEncode(c.text), c.encoded) << c.encoded;
}

}  // namespace
