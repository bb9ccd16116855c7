#pragma once
// A rounded button with a label. While held it shrinks to 95 % and darkens a little; a release
// over it runs every onClick handler in order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace eng {

class Button : public Selectable {
 public:
  explicit Button(std::string label = {});

  std::vector<std::function<void()>> onClick;

  const std::shared_ptr<Text>& label() const { return label_; }
  // Runs the handlers as a tap would, if the button is interactable.
  void Click();

  Vec2 FeedbackScale() const override;
  Color FeedbackTint() const override;

 protected:
  void OnClick() override { Click(); }

 private:
  std::shared_ptr<Text> label_;
};

}  // namespace eng
