/*
 * Get logs the URL and keeps only a weak reference, and Pump settles whatever is still held.
 * Answers are looked up in Pump, so one registered after Get still counts.
 */
#include "engine/net/scripted_http_client.h"

#include <fmt/format.h>

namespace eng {

void ScriptedHttpClient::Respond(std::string url, HttpResult result) {
  answers_[std::move(url)] = std::move(result);
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::Get(std::string url) {
  requested_.push_back(url);
  auto request = std::make_shared<HttpRequest>(std::move(url));
  pending_.push_back(request);
  return request;
}

void ScriptedHttpClient::Pump() {
  auto pending = std::move(pending_);
  pending_.clear();
  for (const auto& weak : pending) {
    const auto request = weak.lock();
    if (!request) continue;
    const auto it = answers_.find(request->Url());
    if (it != answers_.end()) {
      // The stored answer is copied, so the same URL can be asked again and get the same result.
      Finish(*request, it->second);
      continue;
    }
    HttpResult failure;
    failure.kind = HttpResult::Kind::ConnectionError;
    failure.error = fmt::format("No scripted answer for {}", request->Url());
    Finish(*request, std::move(failure));
  }
}

}  // namespace eng
