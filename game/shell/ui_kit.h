#pragma once
// Small builders for the game's screens, so every panel, text and button shares one look.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace tripile::ui {

std::shared_ptr<eng::Panel> MakePanel(eng::Widget& parent, const std::string& name,
                                      const eng::RectTransform& rect, eng::Color color,
                                      float radius, bool shadow = true);
std::shared_ptr<eng::Text> MakeText(eng::Widget& parent, const std::string& name,
                                    const eng::RectTransform& rect, const std::string& text,
                                    float size, eng::Color color, bool bold = true);
std::shared_ptr<eng::Button> MakeButton(eng::Widget& parent, const std::string& name,
                                        const eng::RectTransform& rect, const std::string& label,
                                        eng::Color color, std::function<void()> onClick);
// A full-screen dimmer that takes every tap, with a centred card on it.
struct Popup {
  std::shared_ptr<eng::Panel> root;  // the dimmer
  std::shared_ptr<eng::Panel> card;
  std::shared_ptr<eng::Text> title;
  std::shared_ptr<eng::Text> message;
};
Popup MakePopup(eng::Widget& parent, const std::string& name, eng::Vec2 cardSize,
                const std::string& title, const std::string& message);

}  // namespace tripile::ui
