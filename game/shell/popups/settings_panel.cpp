#include "game/shell/popups/settings_panel.h"

#include "engine/ui/style.h"
#include "engine/ui/toggle.h"
#include "game/scene/palette.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "game/scene/services.h"
#include "game/state/settings.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

constexpr eng::Vec2 kCard{820.0f, 620.0f};
constexpr eng::Vec2 kRow{700.0f, 150.0f};
constexpr float kClose = 116.0f;
constexpr float kCloseMargin = 28.0f;

// One row of the card: the switch's name on the left, the switch on the right.
std::shared_ptr<eng::Toggle> AddRow(eng::Widget& card, const std::string& name, float y,
                                    const std::string& label, std::function<void(bool)> onChanged) {
  using eng::RectTransform;
  auto row = ui::MakePanel(card, name + "Row",
                           RectTransform::At({0.5f, 0.0f}, {0.0f, y}, kRow, {0.5f, 0.0f}),
                           palette::kRow, 48.0f, false);
  auto text =
      ui::MakeText(*row, name + "Label",
                   RectTransform::At({0.0f, 0.5f}, {48.0f, 0.0f}, {400.0f, 100.0f}, {0.0f, 0.5f}),
                   label, 60.0f, palette::kTitle, true);
  text->hAlign = eng::HAlign::Left;
  text->wrap = false;
  return ui::MakeToggle(
      *row, name, RectTransform::At({1.0f, 0.5f}, {-32.0f, 0.0f}, {196.0f, 108.0f}, {1.0f, 0.5f}),
      std::move(onChanged));
}

}  // namespace

SettingsPanel::SettingsPanel(Services& services, Settings& settings)
    : PlainPopup(services), settings_(settings) {}

void SettingsPanel::Build(eng::Widget& parent) {
  using eng::RectTransform;
  MakeCard(parent, "SettingsPanel", kCard, Tr("settings.title"), "");
  // The title keeps clear of the close button, on both sides so it stays centred.
  popup_.title->rect.sizeDelta.x = kCard.x - 2.0f * (kClose + kCloseMargin + 12.0f);
  popup_.title->wrap = false;
  popup_.title->fontSize = 84.0f;
  Settings* settings = &settings_;
  musicToggle = AddRow(*popup_.card, "SettingsMusic", 230.0f, Tr("settings.music"),
                       [settings](bool on) { settings->SetMusic(on); });
  soundsToggle = AddRow(*popup_.card, "SettingsSounds", 410.0f, Tr("settings.sounds"),
                        [settings](bool on) { settings->SetSounds(on); });
  ui::MakeIconButton(*popup_.card, "SettingsClose",
                     RectTransform::At({1.0f, 0.0f}, {-kCloseMargin, kCloseMargin},
                                       eng::Vec2{kClose}, {1.0f, 0.0f}),
                     "\u00D7", palette::kButtonPink, [this] {
                       Hide();
                       if (onClose) onClose();
                     });

  // The switches show what the Settings hold now, and follow every later change; setting them
  // from here must not call back into the Settings.
  musicSwitched_ = services_.events.Subscribe<events::MusicSwitched>(
      [this](const events::MusicSwitched& e) { musicToggle->SetIsOnWithoutNotify(e.on); });
  soundsSwitched_ = services_.events.Subscribe<events::SoundsSwitched>(
      [this](const events::SoundsSwitched& e) { soundsToggle->SetIsOnWithoutNotify(e.on); });
  musicToggle->SetIsOnWithoutNotify(settings_.MusicOn());
  soundsToggle->SetIsOnWithoutNotify(settings_.SoundsOn());
}

}  // namespace tripile
