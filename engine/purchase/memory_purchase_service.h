#pragma once
// A store of purchases for tests: nothing answers by itself. A test sets the catalogue's prices,
// counts the purchases asked for, and answers the oldest one by hand; the answer is delivered in
// the next Update, as a real store's would be.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/purchase/purchase_service.h"

namespace eng {

class MemoryPurchaseService final : public PurchaseService {
 public:
  std::string PriceText(std::string_view productId) const override;
  void Buy(std::string_view productId, std::function<void(PurchaseOutcome)> done) override;
  bool Busy() const override { return !asked.empty(); }
  void Update(float dt) override;

  // Answers the oldest purchase asked for; false when none waits. Delivered in the next Update.
  bool Answer(PurchaseOutcome outcome);

  std::map<std::string, std::string, std::less<>> prices;  // product id to its price text
  std::deque<std::string> asked;                           // product ids waiting for an answer
  int buys = 0;                                            // calls of Buy

 private:
  std::deque<std::function<void(PurchaseOutcome)>> waiting_;
  std::deque<std::pair<PurchaseOutcome, std::function<void(PurchaseOutcome)>>> answered_;
};

}  // namespace eng
