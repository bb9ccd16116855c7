#pragma once
// The testers' panel: a jump to any level by its number, and one button for each grant that
// costs nothing here: 100 coins, one of each booster, a life, and no more ads. It is for tests,
// not for players: with --dev it opens at start and F12 opens and closes it; without, the key
// does nothing and the panel stays hidden. Its two log lines are Russian texts, kept exactly as
// they stand.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Container;
class InputField;
class Widget;
}  // namespace eng

namespace tripile {

class UIManager;
class LivesManager;
struct Services;

class DevPanel : public eng::Behaviour, public ui::PlainPopup {
 public:
  static constexpr eng::Key kToggleKey = eng::Key::F12;
  static constexpr int kMoneyGrant = 100;
  // The highest level number the panel takes: the level indices of --level (0 to 1000000). A
  // level far beyond every level there is would let the win's count and the shown number pass
  // the 32-bit edge.
  static constexpr int kMaxLevelNumber = 1000001;
  static constexpr std::string_view kNotAnInteger = "Введенное значение не является целым числом!";
  static constexpr std::string_view kEntered = "Введенное значение: ";

  explicit DevPanel(Services& services);
  void Inject(const eng::Container& c);

  // The screen flow and the lives; set by Inject.
  UIManager* uiManager = nullptr;
  LivesManager* livesManager = nullptr;
  // --dev: the panel opens at start and the key opens and closes it. A scene setting.
  bool devMode = false;

  // Builds the panel in the screen flow's popup layer (hidden); opens it with --dev.
  void Awake() override;
  void Start() override;
  // The key, with --dev.
  void Update(float dt) override;

  // Creates the panel under `parent`, hidden.
  void Build(eng::Widget& parent);
  // Also lets go of the keyboard when the level box has it.
  void Hide() override;

  // The button handlers.
  void SubmitLevel();
  void AddMoney();
  void AddMagnet();
  void AddUndo();
  void AddMix();
  void AddFreeze();
  void AddLife();
  void RemoveAds();

  // The level number typed: a whole number in decimal digits with an optional sign, spaces
  // around it allowed, from 1 to kMaxLevelNumber. Anything else is no level number.
  static std::optional<int> ParseLevelNumber(std::string_view text);

  std::shared_ptr<eng::InputField> inputField;
  std::shared_ptr<eng::Button> submitButton;

 private:
  void AddBooster(std::size_t index);
};

}  // namespace tripile
