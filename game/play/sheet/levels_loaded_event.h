#pragma once
// The sheet loader's completion event: a small list of callbacks. Subscribing returns a token
// that unsubscribes again; a raise calls the handlers subscribed when it began.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "content/level.h"

namespace tripile {

class LevelsLoadedEvent {
 public:
  using Handler = std::function<void(const Level&)>;
  using Token = int;

  Token Subscribe(Handler handler) {
    const Token token = next_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
  }
  void Unsubscribe(Token token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }
  bool HasSubscribers() const { return !handlers_.empty(); }
  void Raise(const Level& data) const {
    // A handler may subscribe or unsubscribe while this runs.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) handler(data);
  }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token next_ = 1;
};

}  // namespace tripile
