#pragma once
// A small dependency container: instances are bound as the single instance of their class, or
// under an identifier, and resolved by class (and identifier). The scene assembly binds its
// managers once, in a documented order, before any of them starts; components and template
// copies resolve what they declare when they are created.
#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/log.h"

namespace eng {

class Container {
 public:
  template <typename T>
  void Bind(T& instance) {
    single_[std::type_index(typeid(T))] = &instance;
  }
  template <typename T>
  void BindId(const std::string& id, T& instance) {
    named_[{std::type_index(typeid(T)), id}] = &instance;
  }
  // The bound instance, or null (with an error line) when nothing is bound for T.
  template <typename T>
  T* Resolve() const {
    auto it = single_.find(std::type_index(typeid(T)));
    if (it == single_.end()) {
      log::Error("Container: nothing bound for {}", typeid(T).name());
      return nullptr;
    }
    return static_cast<T*>(it->second);
  }
  template <typename T>
  T* ResolveId(const std::string& id) const {
    auto it = named_.find({std::type_index(typeid(T)), id});
    if (it == named_.end()) {
      log::Error("Container: nothing bound for {} \"{}\"", typeid(T).name(), id);
      return nullptr;
    }
    return static_cast<T*>(it->second);
  }
  template <typename T>
  bool Has() const {
    return single_.count(std::type_index(typeid(T))) != 0;
  }

 private:
  std::map<std::type_index, void*> single_;
  std::map<std::pair<std::type_index, std::string>, void*> named_;
};

}  // namespace eng
