#pragma once
// A one-line text box. A tap focuses it; while focused it takes typed text and Backspace from the
// canvas, shows a caret and an accent outline; Enter, Escape or a tap elsewhere ends the edit
// and runs onEndEdit with the text. The placeholder shows while the text is empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace eng {

enum class InputContent { Standard, Integer };

class InputField : public Selectable {
 public:
  explicit InputField(std::string placeholder = {});

  InputContent content = InputContent::Standard;
  int characterLimit = 0;  // in code points; 0: none
  Color focusColor = ui_style::kAccentColor;
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text as given, without handlers.
  void SetText(std::string text);
  bool IsFocused() const { return focused_; }
  const std::shared_ptr<Text>& textComponent() const { return text_component_; }
  const std::shared_ptr<Text>& placeholder() const { return placeholder_; }

  void Draw(DrawContext& ctx) const override;

 protected:
  bool Focusable() const override { return interactable; }
  void OnFocusChanged(bool focused) override;
  void OnTextInput(std::string_view utf8) override;
  bool OnKey(UiKey key) override;

 private:
  bool Accepts(char32_t c, std::size_t length) const;
  void Changed();

  std::string text_;
  bool focused_ = false;
  std::shared_ptr<Text> text_component_;
  std::shared_ptr<Text> placeholder_;
};

}  // namespace eng
