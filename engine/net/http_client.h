#pragma once
// HTTP GET for the game. A request is sent at once and finishes later; its result is handed over
// only inside Pump, on the main thread, so game code never sees a half-written result.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct HttpResult {
  enum class Kind {
    Success,              // a body arrived with a status below 400
    ConnectionError,      // no answer: refused, unresolved, timed out, TLS failure
    ProtocolError,        // the server answered with a status of 400 or more
    DataProcessingError,  // the answer could not be taken (too large, bad encoding)
  };
  Kind kind = Kind::ConnectionError;
  long status = 0;    // the last HTTP status seen, 0 when none arrived
  std::string body;   // kept for Success and ProtocolError
  std::string error;  // what went wrong, for the log; empty on Success
};

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // Meaningful once IsDone.
  const HttpResult& Result() const { return result_; }

 private:
  friend class HttpClient;
  std::string url_;
  HttpResult result_;
  bool done_ = false;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET. Dropping the last reference to an unfinished request abandons it.
  virtual std::shared_ptr<HttpRequest> Get(std::string url) = 0;
  // Hands finished results to their requests; the main loop calls it once per frame.
  virtual void Pump() = 0;

 protected:
  // The one place a request becomes done; implementations call it from Pump.
  static void Finish(HttpRequest& request, HttpResult result) {
    request.result_ = std::move(result);
    request.done_ = true;
  }
};

// What a request may take, the same on every platform, so a slow or hostile server can neither
// hang the game nor fill its memory.
struct HttpLimits {
  std::chrono::milliseconds connectTimeout{10'000};  // until the answer's headers
  std::chrono::milliseconds totalTimeout{30'000};
  std::size_t maxBodyBytes = 1024 * 1024;
  long maxRedirects = 5;
};

// The platform's client: libcurl on the desktop, the browser's fetch on the web.
std::unique_ptr<HttpClient> MakeHttpClient(HttpLimits limits = {});

// Percent-encodes every byte outside the unreserved set (letters, digits, "-", ".", "_", "~").
std::string UrlEncode(std::string_view text);

}  // namespace eng
