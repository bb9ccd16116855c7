#pragma once
// Small builders for the game's screens, so every panel, text and button shares one look.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"
#include "game/shell/ui_icons.h"

namespace eng {
class Renderer;
class TweenManager;
}  // namespace eng

namespace tripile::ui {

// A widget placed by its centre, `x` right of its parent's middle and `y` below its top edge: how a
// card's contents are laid out.
eng::RectTransform FromTop(float x, float y, eng::Vec2 size);

std::shared_ptr<eng::Panel> MakePanel(eng::Widget& parent, const std::string& name,
                                      const eng::RectTransform& rect, eng::Color color,
                                      float radius, bool shadow = true);
std::shared_ptr<eng::Text> MakeText(eng::Widget& parent, const std::string& name,
                                    const eng::RectTransform& rect, const std::string& text,
                                    float size, eng::Color color, bool bold = true);
std::shared_ptr<eng::Button> MakeButton(eng::Widget& parent, const std::string& name,
                                        const eng::RectTransform& rect, const std::string& label,
                                        eng::Color color, std::function<void()> onClick);
// A one-line text box in the game's colours: a soft inset with the palette's text, the
// placeholder in a quieter tone, the accent of a focused box in the title colour.
std::shared_ptr<eng::InputField> MakeInputField(eng::Widget& parent, const std::string& name,
                                                const eng::RectTransform& rect,
                                                const std::string& placeholder, float size);
// A full-screen dimmer that takes every tap, with a centred card on it. The dimmer reaches past
// the reference canvas, so on a screen of another shape it also covers (and guards) the bands
// beside or above the canvas.
struct Popup {
  std::shared_ptr<eng::Panel> root;  // the dimmer
  std::shared_ptr<eng::Panel> card;
  std::shared_ptr<eng::Text> title;
  std::shared_ptr<eng::Text> message;
};
Popup MakePopup(eng::Widget& parent, const std::string& name, eng::Vec2 cardSize,
                const std::string& title, const std::string& message);
// A card's entrance: it grows from 60 % with a little overshoot. The tween ends with the card.
void PopIn(eng::TweenManager& tweens, const std::shared_ptr<eng::Widget>& card);

// A layer over the whole screen, bars included, that takes every tap while it is shown; hidden
// layers are the caller's to make.
std::shared_ptr<eng::Widget> MakeScreenLayer(eng::Widget& parent, const std::string& name);
// The reference canvas centred in `parent`: a full-screen layer lays its contents out in it, so
// they keep their places on a screen of another shape.
std::shared_ptr<eng::Widget> MakeCanvasArea(eng::Widget& parent, const std::string& name);

// The sky behind a whole screen: a gradient over the full screen, bars included, taking every
// tap so nothing reaches the field below.
std::shared_ptr<eng::Panel> MakeBackdrop(eng::Widget& parent, const std::string& name);
// A round button showing one symbol (the settings gear, the close cross).
std::shared_ptr<eng::Button> MakeIconButton(eng::Widget& parent, const std::string& name,
                                            const eng::RectTransform& rect,
                                            const std::string& symbol, eng::Color color,
                                            std::function<void()> onClick);
// A gold coin: a rim, a face and a star.
std::shared_ptr<eng::UiImage> MakeCoinIcon(eng::Widget& parent, const std::string& name,
                                           const eng::RectTransform& rect);
// A red heart (the lives), filling its rectangle.
std::shared_ptr<eng::Text> MakeHeartIcon(eng::Widget& parent, const std::string& name,
                                         const eng::RectTransform& rect);
// An on/off switch in the game's colours; `onChanged` hears the player's taps.
std::shared_ptr<eng::Toggle> MakeToggle(eng::Widget& parent, const std::string& name,
                                        const eng::RectTransform& rect,
                                        std::function<void(bool)> onChanged);
// A progress bar from 0 to 1 in a white rim (`rect` is the rim): a slider the player cannot
// move, without its handle.
std::shared_ptr<eng::Slider> MakeProgressBar(eng::Widget& parent, const std::string& name,
                                             const eng::RectTransform& rect);

// The round close button in the top-right corner of a popup's card; the title narrows to keep
// clear of it.
std::shared_ptr<eng::Button> MakeCloseButton(Popup& popup, const std::string& name,
                                             std::function<void()> onClick);

// A round gold coin in a fixed-size rectangle (RectTransform::At).
std::shared_ptr<eng::UiImage> MakeCoin(eng::Widget& parent, const std::string& name,
                                       const eng::RectTransform& rect);

// A heap of coins, rows of `rows`, `rows` - 1, ... 1 coins from the bottom up, as large as fits
// a fixed-size rectangle, standing on its bottom edge: the picture of a bundle of coins.
std::shared_ptr<eng::Widget> MakeCoinHeap(eng::Widget& parent, const std::string& name,
                                          const eng::RectTransform& rect, int rows);

// A coin and an amount side by side, centred together in a fixed-size rectangle; the coin is as
// tall as the text's size. Set the amount through SetText so the pair stays centred.
struct CoinAmount {
  std::shared_ptr<eng::Widget> row;
  std::shared_ptr<eng::UiImage> coin;
  std::shared_ptr<eng::Text> text;
  void SetText(const std::string& amount);
};
CoinAmount MakeCoinAmount(eng::Widget& parent, const std::string& name,
                          const eng::RectTransform& rect, const std::string& text, float size,
                          eng::Color color);

// A button that shows a price: a coin and the amount, centred together, as its label.
std::shared_ptr<eng::Button> MakePriceButton(eng::Widget& parent, const std::string& name,
                                             const eng::RectTransform& rect, int price,
                                             eng::Color color, std::function<void()> onClick);

// A star or a heart in `color`. With a depth, a darker copy lies that far below it, so the
// picture reads as raised. `root` is the whole picture (show, hide, scale it); `face` the top.
struct Icon {
  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::UiImage> face;
};
Icon MakeIcon(eng::Renderer& renderer, eng::Widget& parent, const std::string& name,
              const eng::RectTransform& rect, IconShape shape, eng::Color color,
              float depth = 0.0f);

}  // namespace tripile::ui
