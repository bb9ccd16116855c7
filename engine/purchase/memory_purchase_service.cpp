/*
 * Keeps asked and waiting_ in step, one entry in both for each Buy, so Answer can take the oldest
 * from the two and hold its callback in answered_ until Update.
 */
#include "engine/purchase/memory_purchase_service.h"

#include <utility>

namespace eng {

std::string MemoryPurchaseService::PriceText(std::string_view productId) const {
  const auto it = prices.find(productId);
  return it == prices.end() ? std::string() : it->second;
}

void MemoryPurchaseService::Buy(std::string_view productId,
                                std::function<void(PurchaseOutcome)> done) {
  ++buys;
  asked.emplace_back(productId);
  waiting_.push_back(std::move(done));
}

bool MemoryPurchaseService::Answer(PurchaseOutcome outcome) {
  if (waiting_.empty()) return false;
  answered_.emplace_back(outcome, std::move(waiting_.front()));
  waiting_.pop_front();
  asked.pop_front();
  return true;
}

void MemoryPurchaseService::Update(float /*dt*/) {
  // Moved out first, so a callback may call Buy or Answer without disturbing this loop.
  auto due = std::move(answered_);
  answered_.clear();
  for (auto& [outcome, done] : due)
    if (done) done(outcome);
}

}  // namespace eng
