// The store of purchases: the local one sells its catalogue and answers a frame later (never
// during the call), refuses what it does not sell and a second purchase under way; the memory
// one answers only when the test says so, in the next Update.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/purchase/local_purchase_service.h"
#include "engine/purchase/memory_purchase_service.h"

namespace eng {
namespace {

// Two products are on sale. Names outside this list, such as "gold" and "nothing", serve the tests
// as unknown ones.
std::vector<Product> Catalogue() { return {{"coins", "$1.99"}, {"no_ads", "$3.99"}}; }

TEST(LocalPurchases, ShowsPricesAndCompletesOnALaterUpdate) {
  log::Capture capture;
  LocalPurchaseService store(Catalogue());
  EXPECT_EQ(store.PriceText("no_ads"), "$3.99");
  EXPECT_EQ(store.PriceText("nothing"), "");

  std::vector<PurchaseOutcome> answers;
  store.Buy("coins", [&](PurchaseOutcome o) { answers.push_back(o); });
  EXPECT_TRUE(answers.empty()) << "never answered during the call";
  EXPECT_TRUE(store.Busy());
  // With no delay given to the constructor, a single frame of 1/60 s is enough to finish the
  // purchase.
  store.Update(1.0f / 60.0f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], PurchaseOutcome::Completed);
  EXPECT_FALSE(store.Busy());
  EXPECT_EQ(store.completed, 1);
  // A further frame shows that the finished purchase is forgotten, so its callback does not run
  // again.
  store.Update(1.0f / 60.0f);
  EXPECT_EQ(answers.size(), 1u) << "answered exactly once";
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Info, "coins completed by the local store"));
}

TEST(LocalPurchases, RefusesAnUnknownProductAndASecondPurchaseUnderWay) {
  log::Capture capture;
  LocalPurchaseService store(Catalogue(), 0.5f);
  std::vector<PurchaseOutcome> first, second, unknown;
  // The refusal leaves the store free for the purchase of coins below, yet it still reaches the
  // callback, which is checked after the first Update.
  store.Buy("gold", [&](PurchaseOutcome o) { unknown.push_back(o); });
  EXPECT_FALSE(store.Busy()) << "nothing is under way for a product the store does not sell";
  store.Buy("coins", [&](PurchaseOutcome o) { first.push_back(o); });
  store.Buy("no_ads", [&](PurchaseOutcome o) { second.push_back(o); });
  // Refusals do not wait for the delay: 0.1 s delivers both of them, while coins still needs 0.4
  // s. The next step of 0.5 s brings the total to 0.6 s, past the half second.
  store.Update(0.1f);
  EXPECT_TRUE(first.empty()) << "the first takes its half second";
  EXPECT_EQ(second, std::vector<PurchaseOutcome>{PurchaseOutcome::Failed});
  EXPECT_EQ(unknown, std::vector<PurchaseOutcome>{PurchaseOutcome::Failed});
  store.Update(0.5f);
  EXPECT_EQ(first, std::vector<PurchaseOutcome>{PurchaseOutcome::Completed});
  EXPECT_EQ(store.completed, 1);
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "another purchase is under way"));
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "no product gold"));
}

TEST(MemoryPurchases, AnswersWhenToldInTheNextUpdate) {
  MemoryPurchaseService store;
  store.prices["coins"] = "$1.99";
  EXPECT_EQ(store.PriceText("coins"), "$1.99");
  std::vector<PurchaseOutcome> answers;
  store.Buy("coins", [&](PurchaseOutcome o) { answers.push_back(o); });
  // Time plays no part in this store: an Update without an answer leaves the purchase waiting.
  store.Update(0.0f);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(store.Busy());
  // Taking the answer uses up the waiting purchase, so the second Answer returns false and cannot
  // replace Cancelled before the Update delivers it.
  ASSERT_TRUE(store.Answer(PurchaseOutcome::Cancelled));
  EXPECT_FALSE(store.Answer(PurchaseOutcome::Completed)) << "nothing else waits";
  EXPECT_TRUE(answers.empty());
  store.Update(0.0f);
  EXPECT_EQ(answers, std::vector<PurchaseOutcome>{PurchaseOutcome::Cancelled});
  EXPECT_EQ(store.buys, 1);
}

}  // namespace
}  // namespace eng
