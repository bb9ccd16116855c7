#include "game/shell/screens/level_screen.h"

#include "engine/ui/style.h"
#include "game/scene/palette.h"

namespace tripile {
namespace {

std::shared_ptr<eng::Widget> MakeRoot(eng::Widget& canvasRoot) {
  auto root = canvasRoot.Add<eng::Widget>();
  root->name = "LevelScreen";
  root->rect = eng::RectTransform::Stretch();
  return root;
}

}  // namespace

LevelScreen::LevelScreen(eng::Widget& canvasRoot, Handlers handlers) : View(MakeRoot(canvasRoot)) {
  using eng::RectTransform;
  auto levelPill = ui::MakePanel(root(), "LevelPill",
                                 RectTransform::At({0.0f, 0.0f}, {60.0f, 58.0f}, {300.0f, 112.0f},
                                                   {0.0f, 0.0f}),
                                 palette::kHudPill, eng::ui_style::kPill);
  levelText_ = AddControl(ui::MakeText(*levelPill, "LevelText", RectTransform::Stretch(12.0f),
                                       "Level 1", 54.0f, palette::kTitle));
  auto timerPill = ui::MakePanel(root(), "TimerPill",
                                 RectTransform::At({0.5f, 0.0f}, {0.0f, 58.0f}, {250.0f, 112.0f},
                                                   {0.5f, 0.0f}),
                                 palette::kHudPill, eng::ui_style::kPill);
  countdownText_ = AddControl(ui::MakeText(*timerPill, "CountdownText",
                                           RectTransform::Stretch(12.0f), "", 62.0f,
                                           palette::kTitle));
  pauseButton_ = AddControl(ui::MakeButton(root(), "PauseButton",
                                           RectTransform::At({1.0f, 0.0f}, {-60.0f, 58.0f},
                                                             {112.0f, 112.0f}, {1.0f, 0.0f}),
                                           "II", palette::kButtonBlue,
                                           std::move(handlers.onPause)));
  pauseButton_->SetActive(false);
}

void LevelScreen::SetLevelText(const std::string& text) { levelText_->SetText(text); }
void LevelScreen::SetCountdownText(const std::string& text) { countdownText_->SetText(text); }
void LevelScreen::SetPauseButtonVisible(bool visible) { pauseButton_->SetActive(visible); }

}  // namespace tripile
