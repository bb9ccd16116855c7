#pragma once
// The tutorial in two stages. The first level: nine scripted picks, each pointed out by a pulsing
// marker over the object to pick; its progress lives in "Tuta". Then on level indexes 1, 4, 9 and
// 14 it introduces one booster each, in order ("Helper" counts the ones done): the field is
// dimmed and takes no taps, only that booster can be used, and a pulsing hand points at it beside
// a card that tells what it does. The booster's use ends the introduction (BoosterManager).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/events/event_channel.h"

namespace eng {
class Container;
class Widget;
struct Camera;
}  // namespace eng

namespace tripile {

class LevelController;
class LevelScope;
class BoosterManager;
class UIManager;
struct Services;

class Tutorial : public eng::Behaviour {
 public:
  static constexpr int kSteps = 9;

  explicit Tutorial(Services& services);
  ~Tutorial() override;
  void Inject(const eng::Container& c);

  LevelController* level = nullptr;
  const eng::Camera* camera = nullptr;
  LevelScope* levelScope = nullptr;
  BoosterManager* boosters = nullptr;
  UIManager* uiManager = nullptr;
  std::vector<eng::Vec3> tutorPoints;  // where the markers stand, in step order
  std::vector<std::shared_ptr<eng::Widget>> stepMarkers;
  int step = 0;
  bool activeTutorial = false;

  // The introductions: level index, the "Helper" value it needs, and the booster it shows.
  struct Introduction {
    int level;
    int helper;
    int booster;
  };
  static constexpr std::array<Introduction, 4> kIntroductions{
      {{1, 0, 0}, {4, 1, 1}, {9, 2, 2}, {14, 3, 3}}};
  // Their panel, in the level screen over the booster row: a pointer group per booster (its
  // first child the pointing hand) and an explanatory card per booster.
  std::shared_ptr<eng::Widget> helperM;
  std::array<std::shared_ptr<eng::Widget>, 4> helpers;
  std::array<std::shared_ptr<eng::Widget>, 4> images;
  // The dimmer over the field during an introduction; takes the field's taps.
  std::shared_ptr<eng::Widget> bg;

  void Awake() override;
  // Builds the introductions' panel in the level screen (the screens exist by now).
  void Start() override;
  void LateUpdate(float dt) override;
  void StartTutorial();
  void AdvanceTutorial();
  void HideTutorial();
  void CreateStepMarkers();
  eng::Routine PulseRoutine(std::shared_ptr<eng::Widget> target);

  bool MarkerShown(int i) const;
  // The booster whose introduction shows now, or -1.
  int IntroductionShown() const;

 private:
  void ClearMarkers();
  void PlaceMarkers();
  Services& services_;
  void StartIntroduction(const Introduction& intro);
  std::shared_ptr<eng::Widget> root_;
  Subscription picked_;
};

}  // namespace tripile
