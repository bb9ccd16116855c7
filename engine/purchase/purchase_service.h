#pragma once
// The store of purchases as the game sees it: products named by an id, each with a price the
// store shows in the player's currency, and a purchase that the store answers later. The game
// shows its own confirmation before asking; the store may still show its own sheet, take a
// while, be cancelled or fail. Everything happens on the main loop: the answer to a purchase
// arrives in a later Update, never during the call that asked for it.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class PurchaseOutcome { Completed, Cancelled, Failed };

// What the log and the tests print for an outcome: "completed", "cancelled", "failed".
std::string_view ToString(PurchaseOutcome outcome);

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // The price as the store shows it ("$4.99"); empty when the store does not sell that product.
  virtual std::string PriceText(std::string_view productId) const = 0;
  // Asks the store to buy one of the product. `done` runs exactly once, in a later Update. While
  // one purchase is under way a second one is refused: it fails, in a later Update too.
  virtual void Buy(std::string_view productId, std::function<void(PurchaseOutcome)> done) = 0;
  // A purchase is under way (asked for and not answered yet).
  virtual bool Busy() const = 0;
  // Delivers answers that are due; the main loop calls it once per frame.
  virtual void Update(float dt) = 0;
};

}  // namespace eng
