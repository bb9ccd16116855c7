// The session's event channel: handlers in subscription order, subscriptions that end with their
// owner, and a channel that stays sound when handlers come and go while it raises.
#include "game/events/event_channel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tripile {
namespace {

// The default lets tests that only count calls raise Ping{} with no number.
struct Ping {
  int n = 0;
};
struct Pong {
  std::string text;
};

TEST(EventChannel, HandlersHearTheirTypeInTheOrderTheySubscribed) {
  EventChannel channel;
  std::vector<std::string> heard;
  // The Subscription has to be kept: dropping it would end the handler at once.
  Subscription a =
      channel.Subscribe<Ping>([&](const Ping& p) { heard.push_back("a" + std::to_string(p.n)); });
  Subscription b = channel.Subscribe<Pong>([&](const Pong& p) { heard.push_back("b" + p.text); });
  Subscription c =
      channel.Subscribe<Ping>([&](const Ping& p) { heard.push_back("c" + std::to_string(p.n)); });
  channel.Raise(Ping{1});
  channel.Raise(Pong{"x"});
  channel.Raise(Ping{2});
  // The Pong handler subscribed between the two Ping handlers, yet it hears only "x" and does not
  // disturb their order.
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "c1", "bx", "a2", "c2"}));
  EXPECT_EQ(channel.Listeners<Ping>(), 2u);
}

TEST(EventChannel, ASubscriptionEndsWhenItGoesOrIsReset) {
  EventChannel channel;
  int heard = 0;
  {
    Subscription s = channel.Subscribe<Ping>([&](const Ping&) { ++heard; });
    channel.Raise(Ping{});
    // The move hands the subscription over without ending or doubling it, so the next raise still
    // counts once. The scope's end then stops it, and the total stays at 2.
    Subscription moved = std::move(s);
    channel.Raise(Ping{});
  }
  channel.Raise(Ping{});
  EXPECT_EQ(heard, 2);
  Subscription r = channel.Subscribe<Ping>([&](const Ping&) { ++heard; });
  r.Reset();
  channel.Raise(Ping{});
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(channel.Listeners<Ping>(), 0u);
}

TEST(EventChannel, HandlersThatComeAndGoDuringARaise) {
  EventChannel channel;
  std::vector<std::string> heard;
  // Declared before the first handler, which captures both by reference.
  Subscription late;
  Subscription second;
  // The first handler removes the second and adds a third; it also raises a nested event.
  Subscription first = channel.Subscribe<Ping>([&](const Ping& p) {
    heard.push_back("first" + std::to_string(p.n));
    // Limits the changes to the first raise; otherwise Ping{2} would subscribe again.
    if (p.n == 1) {
      second.Reset();
      late = channel.Subscribe<Ping>(
          [&](const Ping& q) { heard.push_back("late" + std::to_string(q.n)); });
      channel.Raise(Pong{"nested"});
    }
  });
  second = channel.Subscribe<Ping>(
      [&](const Ping& p) { heard.push_back("second" + std::to_string(p.n)); });
  Subscription pong = channel.Subscribe<Pong>([&](const Pong& p) { heard.push_back(p.text); });
  channel.Raise(Ping{1});
  channel.Raise(Ping{2});
  // The removed handler misses even the raise in progress, the new one waits for the next, and the
  // nested Pong is delivered before its Raise returns.
  EXPECT_EQ(heard, (std::vector<std::string>{"first1", "nested", "first2", "late2"}));
}

TEST(EventChannel, AHandlerMayEndItsOwnSubscription) {
  EventChannel channel;
  int heard = 0;
  Subscription once;
  once = channel.Subscribe<Ping>([&](const Ping&) {
    ++heard;
    // Ends the subscription while its own handler is still running; the second raise must find
    // nobody.
    once.Reset();
  });
  channel.Raise(Ping{});
  channel.Raise(Ping{});
  EXPECT_EQ(heard, 1);
}

TEST(EventChannel, ASubscriptionThatOutlivesItsChannelIsInert) {
  Subscription s;
  {
    EventChannel channel;
    s = channel.Subscribe<Ping>([](const Ping&) {});
  }
  // There is no value to compare: the test passes if this call and the later destructor return
  // normally.
  s.Reset();  // no channel to reach: nothing happens
  SUCCEED();
}

}  // namespace
}  // namespace tripile
