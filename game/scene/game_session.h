#pragma once
// One running game: the world, the player's store, the analytics services, the HTTP client, the
// audio, the renderer, the UI canvas and the assembled scene. The window, the headless runs, the
// autoplayer, the benchmarks and the scenario tests all drive the game through this one class.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/local_ad_service.h"
#include "engine/app/world.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/events/event_channel.h"
#include "game/level/level_view.h"
#include "game/scene/game_scene.h"
#include "game/scene/services.h"

namespace eng {
class AnalyticsFile;
class KeyValueStore;
class JsonAnalytics;
class ParamAnalytics;
class HttpClient;
class AudioDevice;
class Renderer;
class PurchaseService;
}  // namespace eng

namespace tripile {

class LoadingScreen;
class AnalyticsReporter;
struct PlayerState;
class Wallet;
class Progress;
class BoosterStock;
class Settings;

struct SessionConfig {
  // Where the store, the analytics file and the log live; empty keeps everything in memory.
  std::string dataDir;
  std::uint64_t seed = 1;
  bool seeded = false;
  eng::Vec2 screen{540.0f, 960.0f};
  GameOptions game;
  // Supplied from outside when set (the window's renderer and audio, a test's fakes); otherwise
  // the session makes headless ones.
  eng::Renderer* renderer = nullptr;
  eng::AudioDevice* audio = nullptr;
  eng::HttpClient* http = nullptr;
  eng::KeyValueStore* store = nullptr;
  eng::JsonAnalytics* jsonAnalytics = nullptr;
  eng::ParamAnalytics* paramAnalytics = nullptr;
  eng::AdService* ads = nullptr;
  eng::PurchaseService* purchases = nullptr;  // the local store when not set
  // How often the local ad service has an ad ready.
  eng::AdFill adFill;
  // When set, the device clock starts pinned at this moment and moves on with game time (tools
  // and tests); otherwise it is the machine's clock.
  std::optional<eng::IsoMoment> now;
  // The texts' language group, applied after the run's shared state is reset (which sets
  // English); unset keeps English.
  std::optional<int> language;
};

class GameSession {
 public:
  explicit GameSession(SessionConfig config);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds the scene and runs its start-up; the first level is on the field afterwards.
  void Start();
  // The same in steps, for a window that draws the loading screen between them: BeginStart
  // shows it at 0, each StartStep runs one piece of the start-up and moves the bar on, and the
  // last one hides it. StartStep returns whether steps remain.
  void BeginStart();
  bool StartStep();
  float StartProgress() const;
  bool Starting() const { return nextStep_ < steps_.size(); }
  void Frame(float dt);
  // Runs frames of 1/60 s for this much game time (rounded to whole frames; none for a time that
  // is not a positive number).
  void Advance(float seconds);
  static std::int64_t FramesIn(float seconds);

  // The pointer, as the window and the autoplayer deliver it: the screens take a press first;
  // what they do not take reaches the game's pointer input.
  void PointerDown(eng::Vec2 screenPx);
  void PointerUp(eng::Vec2 screenPx);
  void PointerMove(eng::Vec2 screenPx);
  // The mouse wheel reaches the screens only.
  void PointerWheel(eng::Vec2 screenPx, float notches);
  void SetScreenSize(eng::Vec2 screenPx);
  // The keyboard, as the window and the scripts deliver it: a text box being typed in takes the
  // typed text and its editing keys (Backspace, Enter, Escape); every other key reaches the
  // game's input for the next frame. TextInput returns whether a text box took the text.
  void KeyDown(eng::Key key);
  bool TextInput(std::string_view utf8);

  // The app's pause, resume and quit callbacks: the store is flushed so nothing is lost.
  void OnPause();
  void OnResume();
  void OnQuit();

  eng::World& World() { return world_; }
  eng::DeviceClock& DeviceClock() { return deviceClock_; }
  eng::AdService& Ads() { return *ads_; }
  eng::PurchaseService& Purchases() { return *purchases_; }
  eng::KeyValueStore& Store() { return *store_; }
  eng::Canvas& Canvas() { return canvas_; }
  GameScene& Scene() { return *scene_; }
  // The level being played, read-only: where every object is, the bar, the boxes' fill, the
  // countdown, won or lost (see game/level/level_view.h).
  LevelView Level() const;
  EventChannel& Events() { return events_; }
  // What the player has: coins, boosters, progress, settings (game/state/).
  PlayerState& State() { return *state_; }
  Services& GetServices() { return *services_; }
  const SessionConfig& Config() const { return config_; }

 private:
  SessionConfig config_;
  eng::World world_;
  eng::Canvas canvas_;
  std::unique_ptr<eng::KeyValueStore> ownedStore_;
  std::unique_ptr<eng::AnalyticsFile> analyticsFile_;
  std::unique_ptr<eng::JsonAnalytics> ownedJson_;
  std::unique_ptr<eng::ParamAnalytics> ownedParams_;
  std::unique_ptr<eng::HttpClient> ownedHttp_;
  std::unique_ptr<eng::AudioDevice> ownedAudio_;
  std::unique_ptr<eng::Renderer> ownedRenderer_;
  eng::DeviceClock deviceClock_;
  // The ads draw their fill from a generator of their own, so an ad never shifts the game's
  // random draws.
  eng::Random adRandom_;
  std::unique_ptr<eng::AdService> ownedAds_;
  eng::AdService* ads_ = nullptr;
  std::unique_ptr<eng::PurchaseService> ownedPurchases_;
  eng::PurchaseService* purchases_ = nullptr;
  eng::KeyValueStore* store_ = nullptr;
  // The channel outlives everything that listens to it; the owners and the reporter come before
  // the scene, so they hear everything the scene raises.
  EventChannel events_;
  std::unique_ptr<PlayerState> state_;
  std::unique_ptr<AnalyticsReporter> reporter_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<GameScene> scene_;
  bool pointerOnScreens_ = false;
  std::unique_ptr<LoadingScreen> loading_;
  std::vector<GameScene::Step> steps_;
  std::size_t nextStep_ = 0;
  float stepsDone_ = 0.0f;
  float stepsTotal_ = 0.0f;
};

}  // namespace tripile
