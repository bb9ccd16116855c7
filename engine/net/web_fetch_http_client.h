#pragma once
// The web build's HTTP client: the browser's fetch, with the same limits as the desktop's (the
// time to the answer's headers and in all, the body's size) and the same refusals (only http
// and https, a body past the limit is dropped, a status of 400 or more is a protocol error).
// The browser checks certificates and follows redirects itself, at most 20 of them. Results
// arrive from the browser's event loop between frames and are handed over in Pump.
#include <memory>
#include <vector>

#include "engine/net/http_client.h"

namespace eng {

class FetchHttpClient final : public HttpClient {
 public:
  explicit FetchHttpClient(HttpLimits limits = {});
  // Aborts the fetches still running; their requests never finish.
  ~FetchHttpClient() override;
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(std::string url) override;
  void Pump() override;

  // Called from the page's script when a fetch ends.
  void OnFetchDone(int id, HttpResult result);

 private:
  struct Pending {
    int id = 0;
    std::weak_ptr<HttpRequest> request;
  };
  struct Finished {
    std::weak_ptr<HttpRequest> request;
    HttpResult result;
  };
  const HttpLimits limits_;
  int nextId_ = 1;
  std::vector<Pending> pending_;
  std::vector<Finished> finished_;
};

}  // namespace eng
