#pragma once
// An HTTP client that answers from a table instead of the network, for headless runs and tests
// that must not depend on a server. Answers arrive on the next Pump, as real ones would.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace eng {

class ScriptedHttpClient final : public HttpClient {
 public:
  // The answer for one URL; a URL without one fails as a connection error.
  void Respond(std::string url, HttpResult result);

  std::shared_ptr<HttpRequest> Get(std::string url) override;
  void Pump() override;

  // Every URL asked for, in order.
  const std::vector<std::string>& RequestedUrls() const { return requested_; }

 private:
  std::map<std::string, HttpResult> answers_;
  std::vector<std::string> requested_;
  std::vector<std::weak_ptr<HttpRequest>> pending_;
};

}  // namespace eng
