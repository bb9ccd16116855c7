#pragma once
// The menu (the screen flow's `MenuScene`): the logo; the big round play button with the next
// level's number (`currentLevelText`) inside the progress ring of the current ten levels
// (`filledCircle`); the lives and their countdown, the coin balance (`moneyText`) and the
// settings button along the top; the no-ads offer (`NoAds`), the shop and the starter-pack offer
// (`StarterPack`) along the bottom. The screen flow (UIManager) shows and hides it, sets the
// handlers and the per-frame sources, and decides where each button leads.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace eng {
class Button;
class Text;
class UiImage;
class Widget;
}  // namespace eng

namespace tripile {

class SettingsPanel;
struct Services;

class MenuScreen : public eng::Behaviour {
 public:
  static constexpr float kRingSeconds = 1.0f;

  // `settingsPanel` is what the settings button opens; it may be null (the button then does
  // nothing).
  MenuScreen(Services& services, SettingsPanel* settingsPanel);
  ~MenuScreen() override;

  // Creates the screen under `parent`, hidden.
  void Build(eng::Widget& parent);
  void Show();
  void Hide();
  bool IsShown() const;

  // Refreshes the coins and the lives from their sources while the menu is shown.
  void Update(float dt) override;

  // `currentLevelText`: the number of the next level, the stored index plus 1.
  void SetLevelNumber(int n);
  // The ring's fill for level number n: (n mod 10) x 0.082 + 0.09, from 0.09 to 0.828. A
  // negative n counts as 0.
  static float ProgressRingTarget(int n);
  // Animates the ring from where it is to ProgressRingTarget(n) over 1 s; a later call takes
  // over from an earlier one still running.
  void AnimateProgressRing(int n);
  float ProgressFill() const;

  // Hide the offer once its key ("NoAds", "StarterPack") is 1; otherwise leave it as it is.
  void RefreshNoAdsOffer();
  void RefreshStarterPackOffer();

  // Read every frame while the menu is shown; unset ones leave their text as it is.
  std::function<int()> coins;               // the balance, the Wallet's
  std::function<std::string()> livesCount;  // the count, or "∞"
  std::function<std::string()> livesTimer;  // "Full", "mm:ss" or "hh:mm:ss"

  // Set by the screen flow.
  std::function<void()> onPlay;
  std::function<void()> onShop;
  std::function<void()> onNoAds;
  std::function<void()> onStarterPack;
  std::function<void()> onQuests;
  // Read while the menu is shown: a quest can be claimed (the quests button wears a badge).
  std::function<bool()> questsClaimable;

  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::Button> playButton;
  std::shared_ptr<eng::Button> noAdsButton;
  std::shared_ptr<eng::Button> starterPackButton;
  std::shared_ptr<eng::Button> shopButton;
  std::shared_ptr<eng::Button> settingsButton;
  std::shared_ptr<eng::Button> questsButton;
  std::shared_ptr<eng::Widget> questsBadge;
  std::shared_ptr<eng::UiImage> filledCircle;
  std::shared_ptr<eng::Text> currentLevelText;
  std::shared_ptr<eng::Text> moneyText;
  std::shared_ptr<eng::Text> livesText;
  std::shared_ptr<eng::Text> livesTimerText;

 private:
  void BuildTopBar(eng::Widget& screen);
  void BuildRing(eng::Widget& content);
  void BuildBottomRow(eng::Widget& screen);
  void BuildQuestsButton(eng::Widget& content);
  void Refresh();
  static void Run(const std::function<void()>& handler);

  Services& services_;
  SettingsPanel* settingsPanel_;
  eng::Tween ringTween_;
};

}  // namespace tripile
