/*
 * Shows one booster's button and takes its presses' cost from the stored stock. The store holds
 * the true count, and `stock` is only the number last read from it, so changes are followed by
 * reading again. Build makes the widgets and ends in RefreshView, which decides between the locked
 * and the open look.
 */
#include "game/collect/booster.h"

#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "game/data/store_keys.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/state/booster_stock.h"
#include "game/state/progress.h"
#include "game/shell/booster_pictures.h"
#include "game/shell/ui_kit.h"

namespace tripile {

namespace {
std::size_t KeyIndex(BoosterType t) { return static_cast<std::size_t>(BoosterIndex(t)); }
}  // namespace

Booster::Booster(Services& services, BoosterType name, int open)
    : _boosterName(name), levelToOpen(open), services_(services) {
  // The grant comes before the read; the other way round `stock` would miss the first gift.
  services_.boosters.GiveFirstStock(name);
  stock = services_.boosters.Count(name);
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
  // The picture and the lock text are sized from the button's width: at 200 wide the picture is
  // 144 by 144.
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
  // Replaces the placeholder "0" and the empty lock text with the real state.
  RefreshView();
}

// CurrentLevel counts from 0 and levelToOpen from 1. With levelToOpen 5 the button is locked at
// index 3 and open at index 4, the fifth level.
bool Booster::Locked() const { return services_.progress.CurrentLevel() < levelToOpen - 1; }

// The widgets are tested because this may run before Build has made them.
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
  stock = StoredStock();
  if (badge) badge->SetActive(true);
  if (_amountText) _amountText->SetText(std::to_string(stock));
  if (button) button->interactable = true;
  if (_boosterImage) _boosterImage->SetAlpha(1.0f);
  if (_unlockAtLvl) _unlockAtLvl->SetActive(false);
  // This also lifts a limit set by BoosterManager::AllowOnlyBooster, so such a limit must be set
  // after a refresh.
  usable = true;
}

int Booster::StoredStock() const { return services_.boosters.Count(_boosterName); }

void Booster::ShowStoredStock() {
  // A locked button hides its badge; it shows the stock again at its opening refresh.
  if (!badge || !badge->active) return;
  const int stored = StoredStock();
  // BoosterManager calls this every frame, so the text is set only when the number differs.
  if (stored == stock) return;
  stock = stored;
  if (_amountText) _amountText->SetText(std::to_string(stock));
}

bool Booster::SpendOne() {
  // False while locked, and also while the manager allows only another booster.
  if (!usable) return false;
  ShowStoredStock();
  // With nothing left to spend the press ends here, and the badge already shows the current count.
  if (!services_.boosters.Spend(_boosterName)) return false;
  // Read back from the store instead of counting down, so the badge cannot drift from it.
  stock = StoredStock();
  if (_amountText) _amountText->SetText(std::to_string(stock));
  return true;
}

}  // namespace tripile
