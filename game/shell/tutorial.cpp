#include "game/shell/tutorial.h"

#include "engine/analytics/param_analytics.h"
#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/render/camera.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/style.h"
#include "game/data/store_keys.h"
#include "game/play/level_scope.h"
#include "game/play/main_game_manager.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/scene/world_layout.h"

namespace tripile {
namespace {
constexpr float kMarkerSize = 190.0f;
}

Tutorial::Tutorial(Services& services) : services_(services) {}

Tutorial::~Tutorial() {
  if (root_ && root_->parent()) root_->parent()->RemoveChild(*root_);
}

void Tutorial::Inject(const eng::Container& c) {
  gameManager = c.Resolve<MainGameManager>();
  camera = c.ResolveId<eng::Camera>("mainCamera");
  levelScope = c.Resolve<LevelScope>();
}

void Tutorial::Awake() {
  root_ = services_.canvas.Add<eng::Widget>();
  root_->name = "Tutorial";
  root_->rect = eng::RectTransform::Stretch();
  root_->SetActive(false);
}

void Tutorial::ClearMarkers() {
  for (auto& m : stepMarkers) root_->RemoveChild(*m);
  stepMarkers.clear();
}

void Tutorial::CreateStepMarkers() {
  for (std::size_t i = 0; i < tutorPoints.size() && i < kSteps; ++i) {
    auto ring = root_->Add<eng::UiImage>();
    ring->name = "StepMarker" + std::to_string(i);
    ring->rect = eng::RectTransform::At({0.0f, 0.0f}, {0.0f, 0.0f}, {kMarkerSize, kMarkerSize});
    ring->cornerRadius = eng::ui_style::kPill;
    ring->SetColor({1.0f, 1.0f, 1.0f, 0.18f});
    ring->outline.width = 12.0f;
    ring->outline.color = palette::kMarker;
    ring->shadow.enabled = true;
    auto dot = ring->Add<eng::UiImage>();
    dot->rect = eng::RectTransform::At({0.5f, 0.0f}, {0.0f, -34.0f}, {46.0f, 46.0f});
    dot->cornerRadius = eng::ui_style::kPill;
    dot->SetColor(palette::kMarker);
    dot->shadow.enabled = true;
    ring->SetActive(false);
    stepMarkers.push_back(ring);
  }
  PlaceMarkers();
  if (!stepMarkers.empty()) stepMarkers.front()->SetActive(true);
}

void Tutorial::PlaceMarkers() {
  if (!camera) return;
  const eng::Vec2 screen = services_.canvas.screenSize();
  for (std::size_t i = 0; i < stepMarkers.size() && i < tutorPoints.size(); ++i) {
    // The objects settle on the floor below their drop points.
    eng::Vec3 p = tutorPoints[i];
    p.z = layout::kFloorZ - 0.7f;
    const eng::Vec2 canvas =
        services_.canvas.ScreenToCanvas(camera->WorldToScreen(p, screen));
    stepMarkers[i]->SetAnchoredPosition(canvas);
  }
}

void Tutorial::LateUpdate(float /*dt*/) {
  // The camera may move (the fit to tall screens, a resized window).
  if (root_ && root_->active) PlaceMarkers();
}

void Tutorial::StartTutorial() {
  StopAllRoutines();
  if (keys::Get(services_.store, keys::kTuta) != 1) {
    // A first level started again before its last step begins the stage afresh.
    ClearMarkers();
    step = 0;
    root_->SetActive(true);
    CreateStepMarkers();
    if (!stepMarkers.empty()) levelScope->Start(*this, PulseRoutine(stepMarkers.front()));
    return;
  }
  HideTutorial();
}

eng::Routine Tutorial::PulseRoutine(std::shared_ptr<eng::Widget> target) {
  while (true) {
    co_await eng::Wait{0.5f};
    target->SetScale(eng::Vec2{0.8f, 0.8f});
    co_await eng::Wait{0.2f};
    target->SetScale(eng::Vec2{1.0f, 1.0f});
  }
}

void Tutorial::AdvanceTutorial() {
  // The stage has nine steps; a pick after the last one has no marker and changes nothing.
  if (step >= static_cast<int>(stepMarkers.size())) return;
  services_.paramAnalytics.LogEvent("Tutorial", {{"Item_id", std::int64_t{step}}});
  step += 1;
  StopAllRoutines();
  stepMarkers[static_cast<std::size_t>(step - 1)]->SetActive(false);
  if (step < kSteps && step < static_cast<int>(stepMarkers.size())) {
    stepMarkers[static_cast<std::size_t>(step)]->SetActive(true);
    levelScope->Start(*this, PulseRoutine(stepMarkers[static_cast<std::size_t>(step)]));
  } else {
    keys::Set(services_.store, keys::kTuta, 1);
    HideTutorial();
  }
}

void Tutorial::HideTutorial() {
  if (root_) root_->SetActive(false);
}

bool Tutorial::MarkerShown(int i) const {
  return i >= 0 && i < static_cast<int>(stepMarkers.size()) &&
         stepMarkers[static_cast<std::size_t>(i)]->active && root_->active;
}

}  // namespace tripile
