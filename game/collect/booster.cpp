#include "game/collect/booster.h"

#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "game/data/store_keys.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/booster_pictures.h"
#include "game/shell/ui_kit.h"

namespace tripile {

bool Booster::UseBooseter = false;

namespace {
std::size_t KeyIndex(BoosterType t) { return static_cast<std::size_t>(BoosterIndex(t)); }
}  // namespace

Booster::Booster(Services& services, BoosterType name, int open)
    : _boosterName(name), levelToOpen(open), services_(services) {
  const std::size_t k = KeyIndex(name);
  stock = keys::Get(services_.store, keys::kBoosterStock[k]);
  if (keys::Get(services_.store, keys::kBoosterFirstStock[k]) == 0) {
    stock = kFirstStock;
    keys::Set(services_.store, keys::kBoosterStock[k], kFirstStock);
    keys::Set(services_.store, keys::kBoosterFirstStock[k], 1);
  }
}

std::string Booster::ControlId() const {
  return "Booster" + std::string(keys::kBoosterNames[KeyIndex(_boosterName)]);
}

void Booster::Build(eng::Widget& parent, const eng::RectTransform& rect,
                    std::function<void()> onPress) {
  using eng::RectTransform;
  button = ui::MakeButton(parent, ControlId(), rect, "", palette::kButtonBlue, std::move(onPress));
  button->cornerRadius = 40.0f;
  button->bevel = 8.0f;
  const float size = rect.sizeDelta.x;
  _boosterImage = ui::MakeBoosterPicture(
      *button, ControlId() + "Picture",
      RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {size * 0.72f, size * 0.72f}),
      BoosterIndex(_boosterName));
  badge = ui::MakePanel(*button, ControlId() + "Badge",
                        RectTransform::At({1.0f, 0.0f}, {14.0f, -14.0f}, {64.0f, 64.0f}),
                        palette::kButtonPink, eng::ui_style::kPill);
  _amountText = ui::MakeText(*badge, ControlId() + "Stock", RectTransform::Stretch(4.0f), "0",
                             40.0f, palette::kButtonText);
  _unlockAtLvl = ui::MakeText(
      *button, ControlId() + "Lock",
      RectTransform::At({0.5f, 1.0f}, {0.0f, -8.0f}, {size - 12.0f, 50.0f}, {0.5f, 1.0f}), "",
      40.0f, palette::kButtonText);
  RefreshView();
}

bool Booster::Locked() const {
  return keys::Get(services_.store, keys::kCurrentLevel) < levelToOpen - 1;
}

void Booster::RefreshView() {
  if (Locked()) {
    if (badge) badge->SetActive(false);
    if (_boosterImage) _boosterImage->SetAlpha(0.5f);
    // The control greys itself out while it is not interactable.
    if (button) button->interactable = false;
    if (_unlockAtLvl) {
      _unlockAtLvl->SetText("LVL " + std::to_string(levelToOpen));
      _unlockAtLvl->SetActive(true);
    }
    usable = false;
    return;
  }
  stock = keys::Get(services_.store, keys::kBoosterStock[KeyIndex(_boosterName)]);
  if (badge) badge->SetActive(true);
  if (_amountText) _amountText->SetText(std::to_string(stock));
  if (button) button->interactable = true;
  if (_boosterImage) _boosterImage->SetAlpha(1.0f);
  if (_unlockAtLvl) _unlockAtLvl->SetActive(false);
  usable = true;
}

void Booster::RefreshStock() {
  stock = keys::Get(services_.store, keys::kBoosterStock[KeyIndex(_boosterName)]);
  if (_amountText && !Locked()) _amountText->SetText(std::to_string(stock));
}

void Booster::UseBooster() {
  if (stock > 0 && usable) {
    stock -= 1;
    if (_amountText) _amountText->SetText(std::to_string(stock));
    UseBooseter = true;
    keys::Set(services_.store, keys::kBoosterStock[KeyIndex(_boosterName)], stock);
    return;
  }
  UseBooseter = false;
}

}  // namespace tripile
