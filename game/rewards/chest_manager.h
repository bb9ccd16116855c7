#pragma once
// The level chest: every ten levels won, the chest scene opens over the game. It stands a closed
// chest in front of the sky (the game's screens and world are hidden meanwhile); a tap opens its
// lid (100 degrees about the lid's z axis over 0.5 s), then the foreground dims to black at half
// alpha over 0.5 s; each further tap runs the two again. The first opening grants the chest's
// reward and shows it in the award popup; once that is continued, a button closes the scene
// (CloseChestScene), which shows the game again.
//
// When: the screen flow reports each graded win (OnLevelWon); a win that brings "CurrentLevel"
// to 10, 20, 30 ... makes the chest due, and the screen flow opens it (OpenLevelChest) on the
// next arrival at the menu, where the progress ring has just come round. A chest due but not yet
// opened lasts for the run.
#include <array>
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/rewards/reward_type.h"

namespace eng {
class Button;
class Container;
class SceneObject;
class Text;
class UiImage;
class Widget;
struct Camera;
}  // namespace eng

namespace tripile {

class AwardManager;
class BoosterManager;
class QuestManager;
struct Services;
namespace ui {
class TapArea;
}

class ChestManager : public eng::Behaviour {
 public:
  static constexpr float kLidSeconds = 0.5f;
  static constexpr float kLidDegrees = 100.0f;
  static constexpr float kDimSeconds = 0.5f;
  static constexpr float kDimAlpha = 0.5f;
  static constexpr int kLevelsPerChest = 10;
  // What the chest gives.
  static constexpr std::array<Award, 2> kChestAwards{
      {{RewardType::Magnets, 1}, {RewardType::Coins, 150}}};

  explicit ChestManager(Services& services);
  ~ChestManager() override;
  void Inject(const eng::Container& c);

  QuestManager* questManager = nullptr;
  AwardManager* awardManager = nullptr;
  BoosterManager* boosterManager = nullptr;
  eng::Camera* mainCamera = nullptr;

  // The chest scene: its screen under `layer` and its 3D chest, both hidden.
  void Build(eng::Widget& layer);

  // The chest (its first child's first child is the lid), the tap hint, the dimming image.
  eng::SceneObject* chest = nullptr;
  std::shared_ptr<eng::Widget> tapToOpen;
  std::shared_ptr<eng::UiImage> forground;
  std::shared_ptr<eng::Button> closeButton;
  std::shared_ptr<eng::Widget> header;
  std::shared_ptr<eng::Widget> root;

  // A graded win; "CurrentLevel" is already the next level's index.
  void OnLevelWon(int currentLevel);
  bool IsDue() const { return due_; }
  // Opens the chest scene over the game, the chest closed.
  void Open();
  // The pointer went down in the chest scene.
  void OnPress();
  // Leaves the chest scene and shows the game again.
  void CloseChestScene();
  bool IsOpen() const;
  bool Granted() const { return granted_; }

  eng::SceneObject* Lid() const;
  float LidAngle() const { return lidAngle_; }

 private:
  void SetLidAngle(float degrees);
  void PlaceChest();
  void Grant();

  Services& services_;
  std::shared_ptr<ui::TapArea> tapArea_;
  eng::Tween lid_;
  eng::Tween dim_;
  float lidAngle_ = 0.0f;
  bool due_ = false;
  bool granted_ = false;
};

}  // namespace tripile
