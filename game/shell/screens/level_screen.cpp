#include "game/shell/screens/level_screen.h"

#include "engine/ui/style.h"
#include "engine/ui/ui_image.h"
#include "game/scene/palette.h"

namespace tripile {
namespace {

std::shared_ptr<eng::Widget> MakeRoot(eng::Widget& canvasRoot) {
  auto root = canvasRoot.Add<eng::Widget>();
  root->name = "LevelScreen";
  root->rect = eng::RectTransform::Stretch();
  // The HUD stands at the real top of the screen and the boosters at its real bottom, also on
  // phones taller than the reference canvas, where the 3D bar lies lower than the canvas does.
  root->coversScreen = true;
  return root;
}

}  // namespace

eng::RectTransform LevelScreen::BoosterSlot(int i) {
  // Four slots centred on the screen, a little apart, standing on the bottom edge.
  constexpr float kStep = kBoosterSize + 60.0f;
  const float x = (static_cast<float>(i) - 1.5f) * kStep;
  return eng::RectTransform::At({0.5f, 1.0f}, {x, -10.0f}, {kBoosterSize, kBoosterSize},
                                {0.5f, 1.0f});
}

LevelScreen::LevelScreen(eng::Widget& canvasRoot, Handlers handlers) : View(MakeRoot(canvasRoot)) {
  using eng::RectTransform;
  // The frost lies under everything else of the screen and lets every tap through.
  freezeOverlay_ = root().Add<eng::UiImage>();
  freezeOverlay_->name = "FreezeOverlay";
  freezeOverlay_->rect = RectTransform::Stretch();
  freezeOverlay_->coversScreen = true;
  freezeOverlay_->SetColor(palette::Rgb(150, 220, 255, 0.0f));
  auto levelPill =
      ui::MakePanel(root(), "LevelPill",
                    RectTransform::At({0.0f, 0.0f}, {60.0f, 58.0f}, {300.0f, 112.0f}, {0.0f, 0.0f}),
                    palette::kHudPill, eng::ui_style::kPill);
  levelText_ = AddControl(ui::MakeText(*levelPill, "LevelText", RectTransform::Stretch(12.0f),
                                       "Level 1", 54.0f, palette::kTitle));
  auto timerPill =
      ui::MakePanel(root(), "TimerPill",
                    RectTransform::At({0.5f, 0.0f}, {0.0f, 58.0f}, {250.0f, 112.0f}, {0.5f, 0.0f}),
                    palette::kHudPill, eng::ui_style::kPill);
  countdownText_ = AddControl(ui::MakeText(
      *timerPill, "CountdownText", RectTransform::Stretch(12.0f), "", 62.0f, palette::kTitle));
  pauseButton_ = AddControl(ui::MakeButton(
      root(), "PauseButton",
      RectTransform::At({1.0f, 0.0f}, {-60.0f, 58.0f}, {112.0f, 112.0f}, {1.0f, 0.0f}), "II",
      palette::kButtonBlue, std::move(handlers.onPause)));
  pauseButton_->SetActive(false);
  boosterRow_ = root().Add<eng::Widget>();
  boosterRow_->name = "BoosterRow";
  boosterRow_->rect = RectTransform::Stretch();
}

void LevelScreen::SetLevelText(const std::string& text) { levelText_->SetText(text); }
void LevelScreen::SetCountdownText(const std::string& text) { countdownText_->SetText(text); }
void LevelScreen::SetPauseButtonVisible(bool visible) { pauseButton_->SetActive(visible); }

}  // namespace tripile
