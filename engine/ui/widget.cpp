/*
 * Maintains the widget tree: parents own children through shared pointers, and children point back
 * with a raw parent pointer. Each operation that links or unlinks a child must update both sides
 * together.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

// Children held elsewhere can outlive this widget, so their parent pointers must not be left
// dangling.
Widget::~Widget() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Widget::AddChild(std::shared_ptr<Widget> child) {
  if (!child) {
    log::Warning("ui: null child added to '{}'", name);
    return;
  }
  // Starts at this widget itself. A cycle would make shared pointers keep each other alive and
  // recursive searches endless.
  for (const Widget* w = this; w != nullptr; w = w->parent_) {
    if (w == child.get()) {
      log::Warning("ui: '{}' cannot become a child of its own subtree '{}'", child->name, name);
      return;
    }
  }
  // The child parameter keeps the widget alive while its old parent lets go. Adding it again to
  // the same parent moves it last, on top of its siblings.
  if (child->parent_ != nullptr) child->parent_->RemoveChild(*child);
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void Widget::RemoveChild(const Widget& child) {
  const auto it = std::find_if(children_.begin(), children_.end(),
                               [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  const std::shared_ptr<Widget> keep = *it;  // lives until the vector is consistent again
  keep->parent_ = nullptr;
  children_.erase(it);
}

void Widget::RemoveAllChildren() {
  for (const auto& child : children_) child->parent_ = nullptr;
  children_.clear();
}

bool Widget::ActiveInHierarchy() const {
  for (const Widget* w = this; w != nullptr; w = w->parent_) {
    if (!w->active) return false;
  }
  return true;
}

std::shared_ptr<Widget> Widget::FindByName(std::string_view widgetName) const {
  for (const auto& child : children_) {
    if (child->name == widgetName) return child;
    if (auto found = child->FindByName(widgetName)) return found;
  }
  return nullptr;
}

}  // namespace eng
