#pragma once
// The store of purchases of the desktop game, which has no payment service: it sells the
// products of its catalogue at their shown prices, charges nothing, and completes every purchase
// of a known product after `seconds` of game time (on the next Update by default), with one info
// line in the log. A real store replaces it behind eng::PurchaseService.
#include <functional>
#include <string>
#include <vector>

#include "engine/purchase/purchase_service.h"

namespace eng {

struct Product {
  std::string id;
  std::string priceText;  // as shown to the player, "$4.99"
};

class LocalPurchaseService final : public PurchaseService {
 public:
  explicit LocalPurchaseService(std::vector<Product> catalogue, float seconds = 0.0f);

  std::string PriceText(std::string_view productId) const override;
  void Buy(std::string_view productId, std::function<void(PurchaseOutcome)> done) override;
  bool Busy() const override { return busy_; }
  void Update(float dt) override;

  // Purchases completed so far.
  int completed = 0;

 private:
  struct Answer {
    std::string productId;
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    float due = 0.0f;
    std::function<void(PurchaseOutcome)> done;
  };
  const Product* Find(std::string_view productId) const;

  std::vector<Product> catalogue_;
  float seconds_;
  bool busy_ = false;
  std::vector<Answer> answers_;
};

}  // namespace eng
