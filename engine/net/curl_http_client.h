#pragma once
// The real HTTP client: libcurl on one worker thread that runs every transfer at once. TLS
// certificates are always checked; timeouts, redirects and the body size are bounded, so a slow
// or hostile server can neither hang the game nor fill its memory.
#include <memory>

#include "engine/net/http_client.h"

namespace eng {

using CurlHttpSettings = HttpLimits;

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpSettings settings = {});
  // Aborts transfers still running and joins the worker; their requests never finish.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(std::string url) override;
  void Pump() override;

  const CurlHttpSettings& Settings() const { return settings_; }

 private:
  struct Worker;
  const CurlHttpSettings settings_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace eng
