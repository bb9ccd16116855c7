/*
 * Guides the player through the first level's picks and later through one booster at a time. The
 * widgets are built while the scene wakes and starts, and stay hidden until StartTutorial reads
 * the stored progress and chooses a stage, an introduction or nothing. In the first stage each
 * object sent to the bar moves the step on, until the last one stores completion. An introduction
 * instead holds the level and restricts the boosters. Both stages share the root widget and the
 * pulse routine, so a new start first stops the old routines.
 */
#include "game/shell/tutorial.h"

#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/render/camera.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/style.h"
#include "game/collect/booster_manager.h"
#include "game/data/store_keys.h"
#include "game/play/level_scope.h"
#include "game/level/level_controller.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/scene/world_layout.h"
#include "game/shell/booster_pictures.h"
#include "game/shell/screens/level_screen.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"
#include "game/shell/ui_manager.h"
#include "game/state/progress.h"

namespace tripile {
namespace {
constexpr float kMarkerSize = 190.0f;
}

Tutorial::Tutorial(Services& services) : services_(services) {}

Tutorial::~Tutorial() {
  // The canvas tree holds the root too, so releasing our pointer alone would leave it there. The
  // dimmer and the step markers are its children and go with it.
  if (root_ && root_->parent()) root_->parent()->RemoveChild(*root_);
}

void Tutorial::Inject(const eng::Container& c) {
  level = c.Resolve<LevelController>();
  // The first level's steps move on with each object the bar takes.
  picked_ = services_.events.Subscribe<events::ObjectSentToBar>([this](const auto&) {
    // Picks on other levels must not move the step, hence the check on level index 0.
    if (services_.progress.CurrentLevel() == 0) AdvanceTutorial();
  });
  camera = c.ResolveId<eng::Camera>("mainCamera");
  levelScope = c.Resolve<LevelScope>();
  boosters = c.Resolve<BoosterManager>();
  uiManager = c.Resolve<UIManager>();
  // An introduction belongs to its level: a level left before the booster was used takes its
  // dimmer and its block with it (the next start of that level shows it again).
  if (levelScope)
    levelScope->AtEnd([this] {
      if (!activeTutorial) return;
      activeTutorial = false;
      HideTutorial();
    });
}

void Tutorial::Awake() {
  root_ = services_.canvas.Add<eng::Widget>();
  root_->name = "Tutorial";
  root_->rect = eng::RectTransform::Stretch();
  root_->SetActive(false);
  bg = ui::MakePanel(*root_, "TutorialDim", eng::RectTransform::Stretch(), palette::kDim, 0.0f,
                     false);
  bg->blocksPointer = true;
  bg->coversScreen = true;
  bg->SetActive(false);
}

void Tutorial::Start() {
  if (!uiManager) return;
  LevelScreen& screen = uiManager->levelScreen();
  helperM = screen.root().Add<eng::Widget>();
  helperM->name = "BoosterHelper";
  helperM->rect = eng::RectTransform::Stretch();
  helperM->SetActive(false);
  // In booster order: the same index picks the text, the button slot, the picture, the hand and
  // the card.
  static const char* const kTexts[] = {"helper.magnet", "helper.undo", "helper.mix",
                                       "helper.freeze"};
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The hand stands on the top of its booster's button, fingertip down.
    eng::RectTransform slot = LevelScreen::BoosterSlot(i);
    auto group = helperM->Add<eng::Widget>();
    group->name = "BoosterHelper" + std::to_string(i);
    group->rect = eng::RectTransform::Stretch();
    eng::RectTransform hand = slot;
    hand.sizeDelta = {110.0f, 150.0f};
    // Smaller y is higher on the canvas, so this lifts the hand by the button's size less 30
    // units.
    hand.anchoredPosition.y -= LevelScreen::kBoosterSize - 30.0f;
    // The hand has to stay the group's first child, because StartIntroduction pulses the front
    // child.
    ui::MakePointingHand(*group, "BoosterHelperHand" + std::to_string(i), hand);
    group->SetActive(false);
    helpers[k] = group;

    // The card above the bar: the booster's picture and what it does.
    auto card = ui::MakePanel(
        *helperM, "BoosterHelperCard" + std::to_string(i),
        eng::RectTransform::At({0.5f, 1.0f}, {0.0f, -420.0f}, {860.0f, 300.0f}, {0.5f, 1.0f}),
        palette::kPanel, 48.0f);
    auto badge = ui::MakePanel(
        *card, "BoosterHelperBadge" + std::to_string(i),
        eng::RectTransform::At({0.0f, 0.5f}, {40.0f, 0.0f}, {220.0f, 220.0f}, {0.0f, 0.5f}),
        palette::kButtonBlue, 40.0f);
    ui::MakeBoosterPicture(*badge, "BoosterHelperPicture" + std::to_string(i),
                           eng::RectTransform::Stretch(30.0f), i);
    ui::MakeText(
        *card, "BoosterHelperText" + std::to_string(i),
        eng::RectTransform::At({1.0f, 0.5f}, {-36.0f, 0.0f}, {540.0f, 240.0f}, {1.0f, 0.5f}),
        Tr(kTexts[i]), 50.0f, palette::kText);
    card->SetActive(false);
    images[k] = card;
  }
}

// Takes the markers out of the tree as well as the list; clearing the list alone would leave the
// old rings under the root.
void Tutorial::ClearMarkers() {
  for (auto& m : stepMarkers) root_->RemoveChild(*m);
  stepMarkers.clear();
}

// Appends one hidden ring per point, at most kSteps, and shows the first. The list must be empty
// beforehand, since markers and points are paired by index; StartTutorial clears it first.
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
    // Only the height is replaced; x and y stay those of the drop point.
    p.z = layout::kFloorZ - 0.7f;
    const eng::Vec2 canvas = services_.canvas.ScreenToCanvas(camera->WorldToScreen(p, screen));
    stepMarkers[i]->SetAnchoredPosition(canvas);
  }
}

void Tutorial::LateUpdate(float /*dt*/) {
  // The camera may move (the fit to tall screens, a resized window).
  if (root_ && root_->active) PlaceMarkers();
}

void Tutorial::StartTutorial() {
  // Pulse routines loop forever, so one left from an earlier start would go on scaling its old
  // target beside the new one.
  StopAllRoutines();
  activeTutorial = false;
  // Releases a hold that an earlier introduction may have left on the level, before deciding
  // whether this level needs one.
  if (level) level->EndIntroduction();
  if (keys::Get(services_.store, keys::kTutorialDone) != 1) {
    if (bg) bg->SetActive(false);
    if (helperM) helperM->SetActive(false);
    // A first level started again before its last step begins the stage afresh.
    ClearMarkers();
    step = 0;
    root_->SetActive(true);
    CreateStepMarkers();
    if (!stepMarkers.empty()) levelScope->Start(*this, PulseRoutine(stepMarkers.front()));
    return;
  }
  const int level = keys::Get(services_.store, keys::kCurrentLevel);
  const int helper = keys::Get(services_.store, keys::kIntroductionsDone);
  // Both the level and the count of finished introductions must match. Level index 4 with a count
  // of 1 introduces booster 1; with a count of 0 it shows nothing.
  for (const Introduction& intro : kIntroductions)
    if (intro.level == level && intro.helper == helper) {
      StartIntroduction(intro);
      return;
    }
  HideTutorial();
}

void Tutorial::StartIntroduction(const Introduction& intro) {
  activeTutorial = true;
  // Undo needs a move to take back: one object goes to the bar at the end of this frame.
  if (intro.booster == 1 && level) level->NudgeRandomObject();
  if (boosters) boosters->AllowOnlyBooster(intro.booster);
  for (auto& image : images)
    if (image) image->SetActive(false);
  if (auto& image = images[static_cast<std::size_t>(intro.booster)]) image->SetActive(true);
  root_->SetActive(true);
  if (bg) bg->SetActive(true);
  // Rings left from the first stage are children of the root just made active, so they would show
  // again unless hidden here.
  for (auto& m : stepMarkers) m->SetActive(false);
  // One group at most may be active, as IntroductionShown reports the first active one it finds.
  for (auto& h : helpers)
    if (h) h->SetActive(false);
  if (helperM) helperM->SetActive(true);
  // Groups are picked by `helper` and cards by `booster`. The two numbers are equal in every entry
  // of kIntroductions, and a new entry must keep them so for hand and card to match.
  auto& group = helpers[static_cast<std::size_t>(intro.helper)];
  if (level) level->HoldForIntroduction();
  if (group && !group->children().empty()) {
    group->SetActive(true);
    levelScope->Start(*this, PulseRoutine(group->children().front()));
  }
}

// Besides the flag, the panel must really be visible: ActiveInHierarchy also fails when a parent
// of the panel is hidden.
int Tutorial::IntroductionShown() const {
  if (!activeTutorial || !helperM || !helperM->ActiveInHierarchy()) return -1;
  for (std::size_t i = 0; i < helpers.size(); ++i)
    if (helpers[i] && helpers[i]->active) return static_cast<int>(i);
  return -1;
}

// Shrinks the target to 0.8 for 0.2 out of every 0.7 seconds and never ends by itself. The pointer
// is taken by value so that the coroutine keeps the widget alive across its waits.
eng::Routine Tutorial::PulseRoutine(std::shared_ptr<eng::Widget> target) {
  while (true) {
    co_await eng::Wait{0.5f};
    target->SetScale(eng::Vec2{0.8f, 0.8f});
    co_await eng::Wait{0.2f};
    target->SetScale(eng::Vec2{1.0f, 1.0f});
  }
}

// Moves the first stage on by one pick. The event carries the step just completed, counted from 0,
// so it is raised before the increment. With nine markers, the ninth pick raises 8, makes the step
// 9, stores completion and hides everything. With fewer points the stage ends after the last
// existing marker.
void Tutorial::AdvanceTutorial() {
  // The stage has nine steps; a pick after the last one has no marker and changes nothing.
  if (step >= static_cast<int>(stepMarkers.size())) return;
  services_.events.Raise(events::TutorialStepShown{step});
  step += 1;
  // Stops the pulse of the marker about to be hidden; the next marker gets a routine of its own
  // below.
  StopAllRoutines();
  stepMarkers[static_cast<std::size_t>(step - 1)]->SetActive(false);
  if (step < kSteps && step < static_cast<int>(stepMarkers.size())) {
    stepMarkers[static_cast<std::size_t>(step)]->SetActive(true);
    levelScope->Start(*this, PulseRoutine(stepMarkers[static_cast<std::size_t>(step)]));
  } else {
    keys::Set(services_.store, keys::kTutorialDone, 1);
    HideTutorial();
  }
}

// Only hides widgets: the step, the activeTutorial flag and running routines stay as they are. The
// null checks matter because Start builds no panel or cards when there is no UI manager.
void Tutorial::HideTutorial() {
  for (auto& image : images)
    if (image) image->SetActive(false);
  if (bg) bg->SetActive(false);
  if (helperM) helperM->SetActive(false);
  if (root_) root_->SetActive(false);
}

bool Tutorial::MarkerShown(int i) const {
  // A marker keeps its own active flag while the root is hidden, so both are checked.
  return i >= 0 && i < static_cast<int>(stepMarkers.size()) &&
         stepMarkers[static_cast<std::size_t>(i)]->active && root_->active;
}

}  // namespace tripile
