/*
 * Wires one run of the game together and drives it. For each service the constructor takes the one
 * the config supplies or makes and owns a local one, then builds the player's state, the reporter,
 * the service bundle and the scene in that order, since later ones are built from earlier ones.
 * Start-up then runs as weighted steps, and after it Frame moves everything on. Store writes are
 * committed after each start-up step and each frame, and flushed on pause, on quit and at
 * destruction.
 */
#include "game/scene/game_session.h"

#include <cmath>
#include <filesystem>

#include "engine/analytics/analytics_file.h"
#include "engine/analytics/local_analytics.h"
#include "engine/analytics/memory_analytics.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_escape.h"
#include "engine/net/http_client.h"
#include "engine/purchase/local_purchase_service.h"
#include "engine/render/renderer.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "content/packs.h"
#include "game/level/level_controller.h"
#include "game/rewards/packs_manager.h"
#include "game/scene/game_scene.h"
#include "game/shell/screens/loading_screen.h"
#include "game/shell/audio_manager.h"
#include "game/shell/lives_manager.h"
#include "game/shell/texts.h"
#include "game/shell/analytics_reporter.h"
#include "game/state/player_state.h"

namespace tripile {

GameSession::GameSession(SessionConfig config) : config_(std::move(config)) {
  // The texts' language: English unless the config asks for another.
  ResetLanguage();
  // The language has to be settled here, because the ad card's texts further down are looked up
  // with Tr and handed over as finished strings.
  if (config_.language) SetLanguageGroup(*config_.language);
  if (config_.seeded) world_.random.Seed(config_.seed);
  const bool inMemory = config_.dataDir.empty();
  if (!inMemory) {
    // With an error code the call reports a failure instead of throwing, so the session logs it
    // and goes on; the store has its own fallback below.
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    if (ec)
      eng::log::Error("Cannot create the data folder {}: {}",
                      eng::EscapeAndShorten(config_.dataDir, eng::kLongQuote), ec.message());
  }

  store_ = config_.store;
  if (!store_) {
    if (inMemory) {
      ownedStore_ = std::make_unique<eng::MemoryStore>();
    } else {
      ownedStore_ = eng::SqliteStore::Open(
          (std::filesystem::path(config_.dataDir) / "prefs.sqlite3").string());
      if (!ownedStore_) {
        eng::log::Error("The store cannot be opened; this run keeps its progress in memory");
        ownedStore_ = std::make_unique<eng::MemoryStore>(true);
      }
    }
    store_ = ownedStore_.get();
  }

  eng::JsonAnalytics* json = config_.jsonAnalytics;
  eng::ParamAnalytics* params = config_.paramAnalytics;
  // The two services can be supplied separately. On disk, the local ones share one analytics file,
  // which is made as soon as either is missing.
  if (!json || !params) {
    if (inMemory) {
      if (!json) json = (ownedJson_ = std::make_unique<eng::MemoryJsonAnalytics>()).get();
      if (!params) params = (ownedParams_ = std::make_unique<eng::MemoryParamAnalytics>()).get();
    } else {
      analyticsFile_ = std::make_unique<eng::AnalyticsFile>(config_.dataDir);
      if (!json)
        json = (ownedJson_ = std::make_unique<eng::LocalJsonAnalytics>(*analyticsFile_)).get();
      if (!params)
        params = (ownedParams_ = std::make_unique<eng::LocalParamAnalytics>(*analyticsFile_)).get();
    }
  }

  eng::HttpClient* http = config_.http;
  if (!http) http = (ownedHttp_ = eng::MakeHttpClient()).get();
  world_.http = http;
  eng::AudioDevice* audio = config_.audio;
  if (!audio) audio = (ownedAudio_ = std::make_unique<eng::NullAudioDevice>()).get();
  eng::Renderer* renderer = config_.renderer;
  if (!renderer) renderer = (ownedRenderer_ = std::make_unique<eng::NullRenderer>()).get();

  if (config_.now) deviceClock_.Pin(*config_.now, eng::DeviceClock::PinMode::WithGameTime);
  // The XOR gives the ads a different sequence from the game's although both start from the same
  // seed. This seeding happens even when config_.seeded is false, while world_.random is seeded
  // only when it is true.
  adRandom_.Seed(config_.seed ^ 0x5eedad5ULL);
  ads_ = config_.ads;
  if (!ads_) {
    eng::LocalAdSettings adSettings;
    adSettings.fill = config_.adFill;
    eng::AdCardTexts texts;
    texts.title = Tr("ad.title");
    texts.interstitialMessage = Tr("ad.break");
    texts.rewardedMessage = Tr("ad.watch");
    texts.rewardEarned = Tr("ad.earned");
    texts.close = Tr("ad.close");
    ads_ = (ownedAds_ = std::make_unique<eng::LocalAdService>(canvas_, adRandom_, adSettings,
                                                              std::move(texts)))
               .get();
  }

  purchases_ = config_.purchases;
  if (!purchases_)
    purchases_ =
        (ownedPurchases_ = std::make_unique<eng::LocalPurchaseService>(content::PackProducts()))
            .get();

  SetScreenSize(config_.screen);
  // The service bundle below takes the wallet, progress, boosters and settings out of state_, so
  // the state must exist before it and outlive it.
  state_ = std::make_unique<PlayerState>(*store_, events_);
  reporter_ = std::make_unique<AnalyticsReporter>(events_, *json, *params);
  services_ = std::make_unique<Services>(
      Services{world_, *store_, *json, *params, world_.random, canvas_, *http, *audio, *renderer,
               deviceClock_, *ads_, *purchases_, events_, state_->wallet, state_->progress,
               state_->boosters, state_->settings});
  scene_ = std::make_unique<GameScene>(*services_, config_.game);
}

GameSession::~GameSession() {
  // The flush runs while the scene still stands; the scene then goes before the services, state
  // and event channel it was built on.
  if (store_) store_->Flush();
  scene_.reset();
}

// Get returns null until the controller is registered, so call this only once start-up has got
// that far.
LevelView GameSession::Level() const { return scene_->Get<LevelController>()->View(); }

void GameSession::Start() {
  BeginStart();
  while (StartStep()) {
  }
}

void GameSession::BeginStart() {
  loading_ = std::make_unique<LoadingScreen>();
  loading_->Build(*canvas_.root());
  loading_->Show();
  loading_->SetProgress(0.0f);
  steps_ = scene_->Steps();
  nextStep_ = 0;
  stepsDone_ = 0.0f;
  stepsTotal_ = 0.0f;
  // The bar shows finished weight over this total: steps weighing 1 and 3 put it at 0.25 after the
  // first and at 1 after the second.
  for (const GameScene::Step& s : steps_) stepsTotal_ += s.weight;
}

// Returns false both from the call that runs the last step and from any later call, so a caller
// can simply loop until false. The index moves on before the step runs, so Starting() is already
// false while the last step is working.
bool GameSession::StartStep() {
  if (nextStep_ >= steps_.size()) return false;
  GameScene::Step& step = steps_[nextStep_++];
  step.run();
  store_->Commit();
  stepsDone_ += step.weight;
  if (loading_) loading_->SetProgress(StartProgress());
  if (nextStep_ < steps_.size()) return true;
  // The loading screen goes; the screens of the game are under it already.
  if (loading_) {
    loading_->Hide();
    // The root is taken off its parent before the screen object goes, so the canvas does not go on
    // holding it.
    if (loading_->root && loading_->root->parent())
      loading_->root->parent()->RemoveChild(*loading_->root);
    loading_.reset();
  }
  // nextStep_ keeps its value while the list empties, so the check at the top still turns further
  // calls away.
  steps_.clear();
  return false;
}

float GameSession::StartProgress() const {
  // A total of zero, as before BeginStart, counts as finished and avoids dividing by zero.
  return stepsTotal_ > 0.0f ? stepsDone_ / stepsTotal_ : 1.0f;
}

void GameSession::Frame(float dt) {
  // The silent device is moved on by game time here; for any other device the cast gives null and
  // nothing is done.
  if (auto* audio = dynamic_cast<eng::NullAudioDevice*>(&services_->audio)) audio->Advance(dt);
  services_->paramAnalytics.Pump();
  // The clock, ads and purchases move on before the world, so what the world's frame reads from
  // them already belongs to this frame.
  deviceClock_.Tick(dt);
  ads_->Update(dt);
  purchases_->Update(dt);
  world_.Frame(dt);
  // What the frame changed is written as one whole: a crash keeps all of a moment or none of it.
  store_->Commit();
}

std::int64_t GameSession::FramesIn(float seconds) {
  // Counted in 64 bits: 35 791 394 s of game time or more is more frames than an int holds, and
  // a count that wrapped round to a negative one ran no frame at all.
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
  // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s is 0.6 of a frame and gives 1, 0.005 s is
  // 0.3 and gives 0.
  return std::llround(seconds / eng::World::kFixedStep);
}

// Rounding happens per call, so short calls do not add up: ten calls of 0.005 s run no frame,
// while one of 0.05 s runs three.
void GameSession::Advance(float seconds) {
  const std::int64_t frames = FramesIn(seconds);
  for (std::int64_t i = 0; i < frames; ++i) Frame(eng::World::kFixedStep);
}

void GameSession::PointerDown(eng::Vec2 p) {
  pointerOnScreens_ = canvas_.PointerDown(p);
  if (!pointerOnScreens_) world_.input.PressPointer(p);
}

void GameSession::PointerUp(eng::Vec2 p) {
  canvas_.PointerUp(p);
  // A release always reaches the pointer input: an object lifted before a screen opened is
  // still sent on its way.
  world_.input.ReleasePointer(p);
  pointerOnScreens_ = false;
}

void GameSession::PointerMove(eng::Vec2 p) {
  // Unlike a press, a move goes to both sides whichever of them took the press.
  canvas_.PointerMove(p);
  world_.input.MovePointer(p);
}

void GameSession::KeyDown(eng::Key key) {
  if (canvas_.WantsTextInput()) {
    // Keys other than these three map to nothing and go on to the game's input even while a box is
    // being typed in. An editing key goes there too if the canvas does not take it.
    const auto editing = [key]() -> std::optional<eng::UiKey> {
      switch (key) {
        case eng::Key::Backspace:
          return eng::UiKey::Backspace;
        case eng::Key::Enter:
          return eng::UiKey::Enter;
        case eng::Key::Escape:
          return eng::UiKey::Escape;
        default:
          return std::nullopt;
      }
    }();
    if (editing && canvas_.KeyDown(*editing)) return;
  }
  world_.input.PressKey(key);
}

bool GameSession::TextInput(std::string_view utf8) { return canvas_.TextInput(utf8); }
void GameSession::PointerWheel(eng::Vec2 p, float notches) { canvas_.Wheel(p, notches); }

void GameSession::SetScreenSize(eng::Vec2 s) {
  // Both take pointer positions in screen pixels, so they must be given the same size together.
  canvas_.SetScreenSize(s);
  world_.input.SetScreenSize(s);
}

// Going to the background: the countdown stops with game time (no frames come), the music and
// sounds hold, the lives are saved with the moment they were left at, and the store is flushed.
void GameSession::OnPause() {
  // Managers not registered yet come back null and are skipped, so a pause during start-up still
  // reaches the flush.
  if (auto* a = scene_->Get<AudioManager>()) a->PauseAll();
  if (auto* l = scene_->Get<LivesManager>()) l->OnPause();
  // Last, so that the flush takes in what the lives have just saved.
  store_->Flush();
}

// Back again: the lives and the packs' cooldowns catch up on the time away.
void GameSession::OnResume() {
  if (auto* l = scene_->Get<LivesManager>()) l->OnResume();
  if (auto* p = scene_->Get<PacksManager>()) p->OnResume();
  if (auto* a = scene_->Get<AudioManager>()) a->ResumeAll();
}

void GameSession::OnQuit() {
  if (auto* l = scene_->Get<LivesManager>()) l->OnQuit();
  // Follows the lives' own quit handling so that its writes are included.
  store_->Flush();
}

}  // namespace tripile
