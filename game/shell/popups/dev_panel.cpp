#include "game/shell/popups/dev_panel.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/data/store_keys.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/lives_manager.h"
#include "game/shell/texts.h"
#include "game/shell/ui_manager.h"
#include "game/state/booster_stock.h"
#include "game/state/wallet.h"

namespace tripile {
namespace {

constexpr float kCardWidth = 960.0f;
constexpr float kRowTop = 400.0f;     // the level row's centre, from the card's top
constexpr float kGridTop = 590.0f;    // the first row of grants
constexpr float kRowStep = 160.0f;    // from one row of grants to the next
constexpr float kRowHeight = 130.0f;  // every row's height
constexpr float kBottomMargin = 80.0f;
constexpr int kGrantRows = 4;

// One grant's button in the grid: column -1 (left), 1 (right) or 0 (the whole width).
std::shared_ptr<eng::Button> GrantButton(eng::Widget& card, const std::string& name, int column,
                                         int row, const std::string& label, eng::Color colour,
                                         std::function<void()> onClick) {
  const float width = column == 0 ? 840.0f : 410.0f;
  const float x = static_cast<float>(column) * 215.0f;
  const float y = kGridTop + static_cast<float>(row) * kRowStep;
  auto b = ui::MakeButton(card, name, ui::FromTop(x, y, {width, kRowHeight}), label, colour,
                          std::move(onClick));
  b->bevel = 8.0f;
  if (b->label()) b->label()->fontSize = 52.0f;
  return b;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

DevPanel::DevPanel(Services& services) : PlainPopup(services) {}

void DevPanel::Inject(const eng::Container& c) {
  uiManager = c.Resolve<UIManager>();
  livesManager = c.Resolve<LivesManager>();
}

// The screen flow has built its views in its own Awake, which runs first (its line comes
// earlier); the panel goes on top of its popups, under the fade.
void DevPanel::Awake() {
  if (uiManager) Build(uiManager->popupLayer());
}

// After the screen flow's start, so the panel opens over whatever screen the game opened on.
void DevPanel::Start() {
  if (devMode) Show();
}

void DevPanel::Update(float /*dt*/) {
  if (!devMode || !services_.world.input.KeyPressed(kToggleKey)) return;
  if (IsShown())
    Hide();
  else
    Show();
}

void DevPanel::Build(eng::Widget& parent) {
  const float height =
      kGridTop + static_cast<float>(kGrantRows - 1) * kRowStep + kRowHeight * 0.5f + kBottomMargin;
  MakeCard(parent, "DevPanel", {kCardWidth, height}, Tr("dev.title"), Tr("dev.hint"));
  ui::MakeCloseButton(popup_, "DevClose", [this] { Hide(); });

  inputField =
      ui::MakeInputField(*card, "DevLevelInput", ui::FromTop(-150.0f, kRowTop, {540.0f, 130.0f}),
                         Tr("dev.level"), 56.0f);
  submitButton =
      ui::MakeButton(*card, "DevSubmitLevel", ui::FromTop(280.0f, kRowTop, {280.0f, 130.0f}),
                     Tr("dev.go"), palette::kButtonGreen, [this] { SubmitLevel(); });
  submitButton->bevel = 8.0f;

  GrantButton(*card, "DevAddMoney", -1, 0, Tr("dev.coins", {std::to_string(kMoneyGrant)}),
              palette::kButtonOrange, [this] { AddMoney(); });
  GrantButton(*card, "DevAddLife", 1, 0, Tr("dev.life"), palette::kButtonPink,
              [this] { AddLife(); });
  GrantButton(*card, "DevAddMagnet", -1, 1, Tr("dev.magnet"), palette::kButtonBlue,
              [this] { AddMagnet(); });
  GrantButton(*card, "DevAddUndo", 1, 1, Tr("dev.undo"), palette::kButtonBlue,
              [this] { AddUndo(); });
  GrantButton(*card, "DevAddMix", -1, 2, Tr("dev.mix"), palette::kButtonBlue, [this] { AddMix(); });
  GrantButton(*card, "DevAddFreeze", 1, 2, Tr("dev.freeze"), palette::kButtonBlue,
              [this] { AddFreeze(); });
  GrantButton(*card, "DevRemoveAds", 0, 3, Tr("dev.noads"), palette::kButtonPurple,
              [this] { RemoveAds(); });
}

void DevPanel::Hide() {
  // A box left focused would go on taking the keyboard behind the closed panel.
  if (inputField && inputField->IsFocused()) services_.canvas.ClearFocus();
  PopupBase::Hide();
}

std::optional<int> DevPanel::ParseLevelNumber(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // A minus sign is read too, so "-3" is a number, only not a level number.
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kMaxLevelNumber) return std::nullopt;
  return value;
}

void DevPanel::SubmitLevel() {
  const std::optional<int> value = ParseLevelNumber(inputField ? inputField->text() : "");
  if (!value) {
    eng::log::Error("{}", kNotAnInteger);
    return;
  }
  // The number typed is the level as the player reads it, counted from 1.
  if (uiManager) uiManager->SetCurrentLevel(*value - 1);
  eng::log::Info("{}{}", kEntered, *value);
}

void DevPanel::AddMoney() { services_.wallet.Credit(kMoneyGrant); }

void DevPanel::AddBooster(std::size_t index) {
  services_.boosters.Add(BoosterAt(static_cast<int>(index)), 1);
}

void DevPanel::AddMagnet() { AddBooster(0); }
void DevPanel::AddUndo() { AddBooster(1); }
void DevPanel::AddMix() { AddBooster(2); }
void DevPanel::AddFreeze() { AddBooster(3); }

void DevPanel::AddLife() {
  if (livesManager) livesManager->AddLife();
}

void DevPanel::RemoveAds() {
  keys::Set(services_.store, keys::kNoAds, 1);
  if (uiManager) uiManager->RefreshNoAdsOffer();
}

}  // namespace tripile
