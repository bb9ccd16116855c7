/*
 * Puts up the loading backdrop with its logo, progress bar and hint, and tracks how far loading
 * has come. Build makes it all once and leaves it hidden; Show and Hide only switch the root, so
 * the bar keeps its last value between showings. Calls made before Build do nothing, and Progress
 * then reads 0.
 */
#include "game/shell/screens/loading_screen.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/shell/screens/logo.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile {

LoadingScreen::~LoadingScreen() {
  // The parent holds the backdrop as a child, so it is taken out here to keep it from outliving
  // this object.
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

void LoadingScreen::Build(eng::Widget& parent) {
  using eng::RectTransform;
  root = ui::MakeBackdrop(parent, "LoadingScreen");
  // The logo a little above the middle, the bar and the hint below it, all in the reference
  // canvas so they keep their places on every shape of screen.
  auto content = root->Add<eng::Widget>();
  content->name = "LoadingContent";
  content->rect = RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, eng::Canvas::kReferenceSize);
  ui::MakeLogo(*content, "LoadingLogo", {0.5f, 0.0f}, {0.0f, 780.0f}, 128.0f);
  loadingSlider = ui::MakeProgressBar(
      *content, "LoadingSlider", RectTransform::At({0.5f, 0.0f}, {0.0f, 1330.0f}, {720.0f, 64.0f}));
  loadingSlider->SetValueWithoutNotify(0.0f);
  hint = ui::MakeText(*content, "LoadingHint",
                      RectTransform::At({0.5f, 0.0f}, {0.0f, 1460.0f}, {860.0f, 130.0f}),
                      Tr("loading.hint"), 50.0f, palette::kButtonText, true);
  hint->shadow.enabled = true;
  hint->shadow.offset = {0.0f, 3.0f};
  hint->shadow.color = {0.1f, 0.05f, 0.3f, 0.35f};
  root->SetActive(false);
}

void LoadingScreen::Show() {
  if (root) root->SetActive(true);
}

void LoadingScreen::Hide() {
  if (root) root->SetActive(false);
}

bool LoadingScreen::IsShown() const { return root && root->active; }

void LoadingScreen::SetProgress(float progress) {
  if (!loadingSlider) return;
  // NaN fails every comparison, so the clamp below could let it through to the slider; the bar
  // keeps its old value instead. Other values are cut to the range, 1.3 becoming 1.
  if (std::isnan(progress)) {
    eng::log::Warning("Loading: progress {} ignored", progress);
    return;
  }
  loadingSlider->SetValueWithoutNotify(glm::clamp(progress, 0.0f, 1.0f));
}

float LoadingScreen::Progress() const { return loadingSlider ? loadingSlider->value() : 0.0f; }

}  // namespace tripile
