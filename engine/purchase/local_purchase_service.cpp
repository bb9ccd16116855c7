/*
 * Buy only queues an Answer whose outcome is already decided; Update counts the queue down and
 * runs the callbacks. Refusals take the same road, so a caller hears of them later too. An
 * accepted purchase sets busy_, and delivering its answer clears it.
 */
#include "engine/purchase/local_purchase_service.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text_escape.h"

namespace eng {

std::string_view ToString(PurchaseOutcome outcome) {
  switch (outcome) {
    case PurchaseOutcome::Completed:
      return "completed";
    case PurchaseOutcome::Cancelled:
      return "cancelled";
    case PurchaseOutcome::Failed:
      return "failed";
  }
  return "failed";
}

LocalPurchaseService::LocalPurchaseService(std::vector<Product> catalogue, float seconds)
    : catalogue_(std::move(catalogue)), seconds_(std::max(seconds, 0.0f)) {}

// The pointer leads into catalogue_, which no method changes after construction. Of two products
// with the same id the first wins.
const Product* LocalPurchaseService::Find(std::string_view productId) const {
  for (const Product& p : catalogue_)
    if (p.id == productId) return &p;
  return nullptr;
}

std::string LocalPurchaseService::PriceText(std::string_view productId) const {
  const Product* p = Find(productId);
  return p ? p->priceText : std::string();
}

void LocalPurchaseService::Buy(std::string_view productId,
                               std::function<void(PurchaseOutcome)> done) {
  Answer a;
  a.productId = std::string(productId);
  a.done = std::move(done);
  a.due = seconds_;
  if (busy_) {
    log::Warning("purchase: {} refused, another purchase is under way",
                 EscapeAndShorten(productId));
    a.outcome = PurchaseOutcome::Failed;
    a.due = 0.0f;
  } else if (!Find(productId)) {
    log::Warning("purchase: no product {} in the store", EscapeAndShorten(productId));
    a.outcome = PurchaseOutcome::Failed;
    a.due = 0.0f;
  } else {
    a.outcome = PurchaseOutcome::Completed;
    busy_ = true;
  }
  answers_.push_back(std::move(a));
}

void LocalPurchaseService::Update(float dt) {
  if (answers_.empty()) return;
  // Answers run after the list is settled: a handler may ask for the next purchase.
  std::vector<Answer> due;
  for (auto it = answers_.begin(); it != answers_.end();) {
    // With seconds_ at 0.5 and frames of 0.2, what is left goes 0.3, 0.1, -0.1, so the third
    // Update delivers.
    it->due -= dt;
    if (it->due <= 0.0f) {
      due.push_back(std::move(*it));
      it = answers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Answer& a : due) {
    if (a.outcome == PurchaseOutcome::Completed) {
      // Cleared before the callback, so a handler that calls Buy is accepted. A refused answer
      // skips this and leaves busy_ to the purchase under way.
      busy_ = false;
      ++completed;
      log::Info("purchase: {} completed by the local store (nothing is charged)",
                EscapeAndShorten(a.productId));
    }
    if (a.done) a.done(a.outcome);
  }
}

}  // namespace eng
