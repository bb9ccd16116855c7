#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: it answers each request with the response its
// handler gives for the request target, on a thread of its own. It serves a bounded number of
// connections for a bounded time and then stops by itself, so a broken test cannot leave it
// running.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tripile::test {

struct CannedResponse {
  int status = 200;
  std::string reason = "OK";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool sendLength = true;  // false: no Content-Length; the body ends when the connection closes
  bool silent = false;     // read the request and never answer
};

class HttpTestServer {
 public:
  using Handler = std::function<CannedResponse(const std::string& target)>;

  explicit HttpTestServer(Handler handler);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT"
  std::string BaseUrl() const;
  // The request targets received so far ("/path?query"), in arrival order.
  std::vector<std::string> Targets() const;

 private:
  void Run();
  void Serve(int client);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::vector<int> held_;  // silent connections, closed when the server stops
  std::thread thread_;
};

}  // namespace tripile::test
