#pragma once
// The session's one channel of game events. A lower layer raises a typed event; the layers above
// subscribe to the events they care about. Nothing below ever calls up: the level says "won",
// and the screens, the rewards, the quests, the analytics and the store each do their part.
//
//   EventChannel& events = ...;                       // owned by the session, passed in
//   sub_ = events.Subscribe<LevelWon>([this](const LevelWon& e) { ShowVictory(e.level); });
//   events.Raise(LevelWon{level});
//
// Handlers run at once, inside Raise, in the order they subscribed, so what one event causes is
// as repeatable as a direct call. A handler may raise other events (they run nested, at once) and
// may subscribe or unsubscribe: a handler added during a Raise hears the next event, one removed
// during a Raise is not called again. A Subscription ends its handler when it goes, so a
// subscriber that goes before the channel leaves nothing behind; one that outlives the channel
// is inert.
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tripile {

namespace detail {
// What a channel's handlers are; shared with its subscriptions so that they can tell whether
// the channel is still there.
struct EventHandlers {
  struct Handler {
    std::size_t id;
    std::function<void(const void*)> call;  // empty once unsubscribed
  };
  std::unordered_map<std::type_index, std::vector<Handler>> byType;
  std::size_t lastId = 0;
  int depth = 0;  // Raise calls under way: removals are tidied after the outermost
  bool removed = false;
  void Unsubscribe(std::type_index type, std::size_t id);
};
}  // namespace detail

// A handler's registration; move-only. Destroying or resetting it unsubscribes.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      handlers_ = std::move(other.handlers_);
      type_ = other.type_;
      id_ = other.id_;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto h = handlers_.lock()) h->Unsubscribe(type_, id_);
    handlers_.reset();
  }

 private:
  friend class EventChannel;
  Subscription(std::weak_ptr<detail::EventHandlers> handlers, std::type_index type, std::size_t id)
      : handlers_(std::move(handlers)), type_(type), id_(id) {}
  std::weak_ptr<detail::EventHandlers> handlers_;
  std::type_index type_{typeid(void)};
  std::size_t id_ = 0;
};

class EventChannel {
 public:
  EventChannel() = default;
  EventChannel(const EventChannel&) = delete;
  EventChannel& operator=(const EventChannel&) = delete;

  template <typename E>
  [[nodiscard]] Subscription Subscribe(std::function<void(const E&)> handler) {
    const std::type_index type(typeid(E));
    const std::size_t id = ++handlers_->lastId;
    handlers_->byType[type].push_back(
        {id, [h = std::move(handler)](const void* e) { h(*static_cast<const E*>(e)); }});
    return Subscription(handlers_, type, id);
  }

  template <typename E>
  void Raise(const E& event) {
    Dispatch(std::type_index(typeid(E)), &event);
  }

  // How many handlers hear events of type E now (for checks).
  template <typename E>
  std::size_t Listeners() const {
    auto it = handlers_->byType.find(std::type_index(typeid(E)));
    if (it == handlers_->byType.end()) return 0;
    std::size_t n = 0;
    for (const auto& h : it->second) n += h.call ? 1 : 0;
    return n;
  }

 private:
  void Dispatch(std::type_index type, const void* event);
  std::shared_ptr<detail::EventHandlers> handlers_ = std::make_shared<detail::EventHandlers>();
};

}  // namespace tripile
