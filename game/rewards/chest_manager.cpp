/*
 * Runs the level chest from due to closed. OnLevelWon only sets a flag; Open, called from outside,
 * hides the game, places the chest before the camera and waits for a press. OnPress chains two
 * tweens, lid then dim, and the end of the dim calls Grant, which credits the awards and opens the
 * award popup. Continuing that popup brings up the close button, and CloseChestScene shows the
 * game again. Build must run before Open.
 */
#include "game/rewards/chest_manager.h"

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/collect/booster_manager.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/chest_model.h"
#include "game/rewards/grant.h"
#include "game/rewards/quest_manager.h"
#include "game/scene/services.h"
#include "game/shell/popups/chest_layer.h"
#include "game/shell/tap_area.h"

namespace tripile {
namespace {

// Where the chest stands in the camera's view: a little above the middle, turned to show its
// front, its left side and its top.
constexpr eng::Vec3 kInView{0.0f, -1.0f, 30.0f};
constexpr float kTiltDegrees = -22.0f;
constexpr float kTurnDegrees = 28.0f;
constexpr float kScale = 1.15f;

}  // namespace

ChestManager::ChestManager(Services& services) : services_(services) {}

ChestManager::~ChestManager() {
  lid_.Kill();
  dim_.Kill();
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

void ChestManager::Inject(const eng::Container& c) {
  questManager = c.Resolve<QuestManager>();
  awardManager = c.Resolve<AwardManager>();
  boosterManager = c.Resolve<BoosterManager>();
  mainCamera = c.ResolveId<eng::Camera>("mainCamera");
}

void ChestManager::Build(eng::Widget& layer) {
  ChestLayerParts parts = BuildChestLayer(layer);
  root = parts.root;
  tapArea_ = parts.tapArea;
  forground = parts.forground;
  tapToOpen = parts.tapToOpen;
  header = parts.header;
  closeButton = parts.closeButton;
  tapArea_->onPress = [this] { OnPress(); };
  closeButton->onClick.push_back([this] { CloseChestScene(); });
  chest = &BuildChestModel(services_);
}

eng::SceneObject* ChestManager::Lid() const {
  eng::SceneObject* hinge = chest ? chest->Child(0) : nullptr;
  return hinge ? hinge->Child(0) : nullptr;
}

// Level 0 is excluded because 0 % 10 is 0 too; 20 makes a chest due, 21 does not. The flag is no
// count: wins at 10 and 20 with no opening between them give one chest.
void ChestManager::OnLevelWon(int currentLevel) {
  if (currentLevel > 0 && currentLevel % kLevelsPerChest == 0) due_ = true;
}

bool ChestManager::IsOpen() const { return root && root->active; }

void ChestManager::PlaceChest() {
  if (!chest) return;
  eng::Vec3 position{0.0f, 0.0f, 0.0f};
  eng::Quat rotation{1, 0, 0, 0};
  if (mainCamera) {
    position = mainCamera->position + mainCamera->rotation * kInView;
    rotation = mainCamera->rotation;
  }
  chest->SetPosition(position);
  // Read right to left: the chest turns 28 degrees about its own y axis, then tilts by -22 about
  // the view's x axis, then takes the camera's rotation.
  chest->SetRotation(rotation * eng::EulerDegrees(kTiltDegrees, 0.0f, 0.0f) *
                     eng::EulerDegrees(0.0f, kTurnDegrees, 0.0f));
  chest->SetLocalScale(eng::Vec3{kScale});
}

void ChestManager::Open() {
  if (!root || !chest) {
    eng::log::Warning("The level chest was asked for before it was built");
    return;
  }
  // Cleared after the built check, so an unbuilt chest stays due, and before the open check, so a
  // repeated call leaves nothing due.
  due_ = false;
  if (IsOpen()) return;
  lid_.Kill();
  dim_.Kill();
  granted_ = false;
  eng::log::Info("The level chest opens");
  if (questManager) questManager->SetGameSceneObjectsVisible(false);
  PlaceChest();
  SetLidAngle(0.0f);
  chest->SetActive(true);
  forground->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  tapToOpen->SetActive(true);
  header->SetActive(true);
  closeButton->SetActive(false);
  root->SetActive(true);
}

void ChestManager::SetLidAngle(float degrees) {
  lidAngle_ = degrees;
  if (eng::SceneObject* lid = Lid()) lid->SetLocalRotation(eng::EulerDegrees(0.0f, 0.0f, degrees));
}

void ChestManager::OnPress() {
  if (!IsOpen()) return;
  tapToOpen->SetActive(false);
  header->SetActive(false);
  lid_.Kill();
  dim_.Kill();
  eng::SceneObject* lid = Lid();
  if (!lid) return;
  // A press in mid-run restarts the lid's 0.5 s from its current angle, so Grant comes 1.0 s after
  // the last press; once open, the lid runs from 100 to 100 and the dim still waits for it.
  lid_ = services_.world.tweens
             .Float(
                 lid->Weak(), [this] { return lidAngle_; }, [this](float a) { SetLidAngle(a); },
                 kLidDegrees, kLidSeconds)
             .OnComplete([this] {
               eng::UiImage* f = forground.get();
               dim_ = services_.world.tweens
                          .Colour(
                              std::weak_ptr<eng::UiImage>(forground), [f] { return f->color(); },
                              [f](eng::Color c) { f->SetColor(c); },
                              eng::Color{0.0f, 0.0f, 0.0f, kDimAlpha}, kDimSeconds)
                          .OnComplete([this] { Grant(); });
             });
}

void ChestManager::Grant() {
  // Further presses end here again, and granted_ stays set until the next Open, so one opening
  // credits once.
  if (granted_) return;
  granted_ = true;
  // Credited as it is shown, from the same values.
  GrantAwards(services_, boosterManager, kChestAwards);
  if (!awardManager) {
    closeButton->SetActive(true);
    return;
  }
  awardManager->ShowAwardPopup(kChestAwards[0], kChestAwards[1]);
  awardManager->OnContinue([this] {
    // The scene may have been closed while the popup was up.
    if (IsOpen()) closeButton->SetActive(true);
  });
}

void ChestManager::CloseChestScene() {
  lid_.Kill();
  dim_.Kill();
  if (root) root->SetActive(false);
  if (chest) chest->SetActive(false);
  if (questManager) questManager->SetGameSceneObjectsVisible(true);
}

}  // namespace tripile
