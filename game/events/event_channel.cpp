#include "game/events/event_channel.h"

#include <algorithm>

namespace tripile {

namespace detail {

void EventHandlers::Unsubscribe(std::type_index type, std::size_t id) {
  auto it = byType.find(type);
  if (it == byType.end()) return;
  for (Handler& h : it->second)
    if (h.id == id) h.call = nullptr;
  if (depth > 0) {
    removed = true;  // a Raise is walking the list: tidy it when the outermost one ends
    return;
  }
  std::erase_if(it->second, [id](const Handler& h) { return h.id == id; });
}

}  // namespace detail

void EventChannel::Dispatch(std::type_index type, const void* event) {
  // The handlers may go away inside one of them (a subscriber that unsubscribes, or a channel
  // torn down from a handler), so the list is held and walked by index, up to its length at the
  // start: handlers added meanwhile hear the next event.
  std::shared_ptr<detail::EventHandlers> keep = handlers_;
  auto it = keep->byType.find(type);
  if (it == keep->byType.end()) return;
  ++keep->depth;
  const std::size_t n = it->second.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Re-read each time: a handler subscribing to the same type may have grown (moved) the list.
    std::vector<detail::EventHandlers::Handler>& list = keep->byType[type];
    if (i >= list.size()) break;
    if (std::function<void(const void*)> call = list[i].call) call(event);
  }
  if (--keep->depth == 0 && keep->removed) {
    keep->removed = false;
    for (auto& [t, list] : keep->byType)
      std::erase_if(list, [](const detail::EventHandlers::Handler& h) { return !h.call; });
  }
}

}  // namespace tripile
