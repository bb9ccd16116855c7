#include "game/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/controls_view.h"
#include "game/collect/booster_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/level_view.h"
#include "game/level/pointer_input.h"
#include "game/level/spawner.h"
#include "game/play/layers.h"
#include "game/play/selectable_object.h"
#include "game/rewards/chest_manager.h"
#include "game/scene/game_session.h"
#include "game/shell/tutorial.h"
#include "game/scene/world_layout.h"
#include "game/shell/ui_manager.h"

namespace tripile {

std::string LevelResult::ToJson() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["source"] = source;
  j["result"] = result;
  j["pace"] = pace;
  j["taps"] = taps;
  j["boosters"] = boosters;
  j["timeUsed"] = std::round(static_cast<double>(timeUsed) * 10.0) / 10.0;
  j["countdownUsed"] = std::round(static_cast<double>(countdownUsed) * 10.0) / 10.0;
  j["timeLimit"] = timeLimit;
  if (!stall.empty()) j["stall"] = stall;
  return j.dump();
}

float HickHymanSeconds(int choices) {
  // Choice reaction time: a base of 0.35 s plus 0.15 s per bit of choice.
  constexpr float kBase = 0.35f;
  constexpr float kPerBit = 0.15f;
  return kBase + kPerBit * std::log2(static_cast<float>(std::max(choices, 0)) + 1.0f);
}

float FittsSeconds(float distance, float width) {
  // Pointing with a finger on a phone: 0.1 s to start and 0.1 s per bit of difficulty, which
  // keeps a tap across the tray within about 0.1 to 0.4 s.
  constexpr float kBase = 0.1f;
  constexpr float kPerBit = 0.1f;
  const float w = std::max(width, 1.0f);
  return kBase + kPerBit * std::log2(std::max(distance, 0.0f) / w + 1.0f);
}

Autoplayer::Autoplayer(GameSession& session)
    : session_(session), random_(session.Config().seed ^ 0x6175746f706c6179ull) {}

void Autoplayer::Tap(eng::Vec2 p, int holdFrames) {
  session_.PointerDown(p);
  Step();
  for (int i = 1; i < holdFrames; ++i) Step();
  session_.PointerUp(p);
  Step();
}

void Autoplayer::Step() {
  if (session_.Scene().Get<CountdownPresenter>()->IsRunning())
    countdownRan_ += eng::World::kFixedStep;
  session_.Frame(eng::World::kFixedStep);
}

int Autoplayer::TapsToJudge() const { return std::max(9, levelObjects_ / 4); }

std::optional<float> Autoplayer::ProjectedCountdown() {
  if (taps_ < TapsToJudge()) return std::nullopt;
  // Each object left takes a tap at the pace of the taps so far.
  const float perTap = countdownRan_ / static_cast<float>(taps_);
  const auto left = session_.Level().Rules().Field().size();
  return countdownRan_ + perTap * static_cast<float>(left);
}

namespace {

// The collectable object a ray through this screen point meets first, if any.
const eng::SceneObject* TopObjectAt(GameSession& session, eng::Vec2 p) {
  const GameScene& scene = session.Scene();
  const eng::Ray ray = scene.camera.ScreenPointToRay(p, session.World().input.ScreenSize());
  const auto hit = session.World().physics.RaycastNearest(
      ray.origin, ray.direction,
      [](const eng::SceneObject& o) { return o.tag == tags::kSelectableObject; });
  return hit ? hit->object : nullptr;
}

eng::Vec2 CentreOnScreen(GameSession& session, const SelectableObject& o) {
  return session.Scene().camera.WorldToScreen(o.gameObject()->Position(),
                                              session.World().input.ScreenSize());
}

// Why the objects left on the field cannot be taken, in one line.
std::string DescribeStall(GameSession& session, const LevelResult& r, float seconds) {
  const LevelView level = session.Level();
  const std::vector<SelectableObject*> field = level.Field();
  std::string s = fmt::format(
      "level {} stalled after {} taps: nothing left the field for {:.0f} s, "
      "{} object(s) left:",
      r.level, r.taps, seconds, field.size());
  constexpr std::size_t kShown = 4;
  for (std::size_t i = 0; i < field.size() && i < kShown; ++i) {
    const SelectableObject& o = *field[i];
    const eng::Vec3 p = o.gameObject()->Position();
    const bool inTray = std::abs(p.x) < layout::kTrayHalfWidth && p.y > layout::kTrayBottomY &&
                        p.y < layout::kTrayTopY && p.z < layout::kFloorZ;
    const char* why = !inTray                                   ? "out of the tray"
                      : o.gameObject()->layer != layers::kField ? "not on the field's layer"
                      : level.InCell(o)                         ? "marked as in the bar"
                      : !TapPointOf(session, o)                 ? "hidden from every tap"
                                                                : "tappable but not taken";
    s += fmt::format("{} {} #{} at ({:.1f}, {:.1f}, {:.1f}) {}", i == 0 ? "" : ";", o.objectType,
                     o.id, p.x, p.y, p.z, why);
  }
  if (field.size() > kShown) s += fmt::format("; and {} more", field.size() - kShown);
  // What holds the field: the touch block and who set it.
  s += fmt::format(" (touches {}{}{}; {} of 7 cells taken)",
                   level.TouchBlocked() ? "blocked" : "free",
                   level.MagnetRunning() ? ", a magnet runs" : "", level.Failed() ? ", failed" : "",
                   level.Bar().LastIndex() + 1);
  return s;
}

}  // namespace

std::optional<eng::Vec2> TapPointOf(GameSession& session, const SelectableObject& o) {
  const eng::Vec3 centre = o.gameObject()->Position();
  const float r = 0.35f * o.gameObject()->LossyScale().x;
  const eng::Vec3 offsets[] = {{0, 0, 0}, {r, 0, 0},   {-r, 0, 0}, {0, r, 0}, {0, -r, 0},
                               {r, r, 0}, {-r, -r, 0}, {r, -r, 0}, {-r, r, 0}};
  const eng::Vec2 screen = session.World().input.ScreenSize();
  for (const eng::Vec3& d : offsets) {
    const eng::Vec2 p = session.Scene().camera.WorldToScreen(centre + d, screen);
    if (TopObjectAt(session, p) == o.gameObject()) return p;
  }
  return std::nullopt;
}

std::optional<eng::Vec2> Autoplayer::ChooseTap() {
  GameScene& scene = session_.Scene();
  const LevelView view = session_.Level();
  const rules::BarRules& bar = view.Bar();
  const std::vector<SelectableObject*> field = view.Field();
  if (view.TouchBlocked() || field.empty()) return std::nullopt;
  const int level = keys::Get(session_.Store(), keys::kCurrentLevel);
  auto accepts = [&](const SelectableObject& o) { return bar.CanAccept(view.IdOf(o)); };

  // What is on top of the pile: one ray through each resting object's centre shows which
  // object a tap there would meet (a ring's centre shows what lies below it).
  std::map<const SelectableObject*, eng::Vec2> points;
  auto resting = [&](const SelectableObject& o) {
    if (o.gameObject()->layer != layers::kField || view.InCell(o)) return false;
    return !(o.body && o.body->IsKinematic());
  };
  for (SelectableObject* o : field) {
    if (!resting(*o)) continue;
    const eng::Vec2 p = CentreOnScreen(session_, *o);
    if (const eng::SceneObject* top = TopObjectAt(session_, p))
      if (auto* so = top->GetBehaviour<SelectableObject>(); so && resting(*so) && !points.count(so))
        points[so] = p;
  }
  auto tappable = [&](const SelectableObject& o) {
    if (points.count(&o)) return true;
    if (!resting(o)) return false;
    auto p = TapPointOf(session_, o);
    if (p) points[&o] = *p;
    return p.has_value();
  };

  if (level == 0) {
    for (SelectableObject* o : field)
      if (o->itemCounter == scene.Get<PointerInput>()->NextInOrder() && tappable(*o))
        return points[o];
    return std::nullopt;
  }

  // What the bar holds, counting objects on their way in.
  int occupied = bar.LastIndex() + 1;
  std::map<std::string, int> inBar;
  for (const auto& [type, stack] : bar.Stacks()) inBar[type] = static_cast<int>(stack.size());
  const int pendingTriples = (bar.Triple(rules::TripleList::kFirst).empty() ? 0 : 1) +
                             (bar.Triple(rules::TripleList::kSecond).empty() ? 0 : 1);
  const int free = rules::BarRules::kCellCount - occupied;

  // In field order: the map of points is ordered by address, which differs from run to run.
  std::map<std::string, std::vector<SelectableObject*>> visible;
  for (SelectableObject* o : field)
    if (points.count(o)) visible[o->objectType].push_back(o);
  // A type that needs one more and shows nothing at its centres gets a closer look.
  for (const auto& [type, count] : inBar) {
    if (count == 0 || visible.count(type)) continue;
    for (SelectableObject* o : field)
      if (o->objectType == type && tappable(*o)) {
        visible[type].push_back(o);
        break;
      }
  }
  // Few in sight (the last ones, rings lying flat): look at each of them closely.
  if (visible.size() < 2)
    for (SelectableObject* o : field)
      if (!points.count(o) && tappable(*o)) visible[o->objectType].push_back(o);
  if (visible.empty()) return std::nullopt;

  // A person now and then starts a type with a single one in sight, which will sit in the bar
  // a while; only with room enough left that it cannot block the bar on its own.
  if (pace == Pace::kHuman && free >= 5 && random_.Range(0.0f, 1.0f) < slipChance) {
    for (const auto& [type, objs] : visible)
      if ((!inBar.count(type) || inBar[type] == 0) && objs.size() == 1 && accepts(*objs.front()))
        return points[objs.front()];
  }

  // Completing a pair first, then growing a single, then starting the type with the most in
  // sight; never a tap that would fill the bar with nothing to clear.
  const std::string* choice = nullptr;
  auto choose = [&] {
    int bestScore = -1;
    for (const auto& [type, objs] : visible) {
      const int have = inBar.count(type) ? inBar[type] : 0;
      if (have == 2 && accepts(*objs.front())) {
        choice = &type;
        break;
      }
      const int needAfter = 3 - have;  // cells this type will take before it clears
      if (free - pendingTriples * 0 < needAfter) continue;
      const int spare = free - needAfter;
      int score = have * 100 + std::min<int>(static_cast<int>(objs.size()), 3) * 10;
      if (have == 0 && spare < 2 && objs.size() < 3) continue;
      if (have == 0 && static_cast<int>(objs.size()) >= 3) score += 5;
      if (score > bestScore && accepts(*objs.front())) {
        bestScore = score;
        choice = &type;
      }
    }
  };
  choose();
  if (!choice) {
    // Nothing fits among what shows at the centres: a person looks closer at every object
    // before giving up (a triple of a type that lies half hidden may still fit the bar).
    bool more = false;
    for (SelectableObject* o : field) {
      if (points.count(o) || !tappable(*o)) continue;
      auto& list = visible[o->objectType];
      if (std::find(list.begin(), list.end(), o) == list.end()) {
        list.push_back(o);
        more = true;
      }
    }
    if (more) choose();
  }
  if (!choice) return std::nullopt;
  return points[visible[*choice].front()];
}

LevelResult Autoplayer::PlayCurrentLevel(float maxSeconds) {
  GameScene& scene = session_.Scene();
  LevelResult r;
  r.level = scene.Get<Spawner>()->CurrentLevel();
  r.source = scene.Get<Spawner>()->EntriesSource();
  r.pace = pace == Pace::kHuman ? "human" : "fast";
  r.timeLimit = session_.Level().LevelTime();
  if (maxSeconds <= 0.0f) maxSeconds = static_cast<float>(r.timeLimit) + 90.0f;
  const double start = session_.World().clock.Time();
  countdownRan_ = 0.0f;
  levelObjects_ = static_cast<int>(session_.Level().Rules().Field().size());
  taps_ = 0;
  tapsAtSpend_ = 0;
  inVainSince_.reset();
  auto end = [&](const char* result) {
    r.result = result;
    r.timeUsed = static_cast<float>(session_.World().clock.Time() - start);
    r.countdownUsed = countdownRan_;
    return r;
  };
  // Let the pile settle before the first tap, as a person would look first.
  for (int i = static_cast<int>(std::lround(0.8f / eng::World::kFixedStep)); i > 0; --i) Step();
  // At the human pace the wait before the next tap is the time to choose among what is on
  // screen; the finger's move comes once the target is known.
  auto nextWait = [&] {
    return pace == Pace::kHuman ? HickHymanSeconds(ObjectsOnScreen()) : tapInterval;
  };
  float wait = nextWait();
  float sinceTap = pace == Pace::kHuman ? 0.0f : wait;
  lastTap_.reset();
  std::size_t fieldBefore = session_.Level().Rules().Field().size();
  double lastProgress = session_.World().clock.Time();
  while (session_.World().clock.Time() - start < maxSeconds) {
    const std::size_t field = session_.Level().Rules().Field().size();
    if (field != fieldBefore) {
      fieldBefore = field;
      lastProgress = session_.World().clock.Time();
    } else if (session_.World().clock.Time() - lastProgress >= stallSeconds &&
               !scene.Get<UIManager>()->RescueShown()) {
      r.stall = DescribeStall(session_, r, stallSeconds);
      eng::log::Warning("Autoplayer: {}", r.stall);
      return end("stalled");
    }
    if (session_.Level().Rules().Field().empty()) return end("won");
    if (scene.Get<UIManager>()->RescueShown()) return end("lost");
    if (sinceTap >= wait) {
      if (CompleteIntroduction() || MaybeUseBooster()) {
        ++r.boosters;
        inVainSince_.reset();
        sinceTap = 0.0f;
        wait = nextWait();
        continue;
      }
      if (auto p = ChooseTap()) {
        if (pace == Pace::kHuman)
          HumanTap(*p);
        else
          Tap(*p);
        ++r.taps;
        ++taps_;
        inVainSince_.reset();
        sinceTap = 0.0f;
        wait = nextWait();
        continue;
      }
      // Nothing to tap yet (the bar is busy, the pile still moving): look again shortly. Only
      // a search with the field open to taps counts toward being stuck.
      const LevelView level = session_.Level();
      if (level.TouchBlocked() || level.MagnetRunning())
        inVainSince_.reset();
      else if (!inVainSince_)
        inVainSince_ = session_.World().clock.Time();
      sinceTap = wait - 0.1f;
    }
    Step();
    sinceTap += eng::World::kFixedStep;
  }
  return end("timeout");
}

int Autoplayer::ObjectsOnScreen() {
  int n = 0;
  const LevelView level = session_.Level();
  for (const SelectableObject* o : level.Field())
    if (o->gameObject()->layer == layers::kField && !level.InCell(*o)) ++n;
  return n;
}

void Autoplayer::HumanTap(eng::Vec2 p) {
  // The target's size on screen: about a tenth of the screen's width for an object of the
  // tray, which is what a finger aims at.
  const float width = 0.1f * session_.World().input.ScreenSize().x;
  const float distance = lastTap_ ? glm::distance(*lastTap_, p) : 0.5f * width * 4.0f;
  const float move = FittsSeconds(distance, width);
  for (float t = 0.0f; t < move; t += eng::World::kFixedStep) Step();
  Tap(p);
  lastTap_ = p;
}

namespace {
const char* const kBoosterControls[] = {"BoosterMagnet", "BoosterUndo", "BoosterMix",
                                        "BoosterFreeze"};
}  // namespace

bool Autoplayer::CompleteIntroduction() {
  const int shown = session_.Scene().Get<Tutorial>()->IntroductionShown();
  if (shown < 0) return false;
  return PressWhenShown(kBoosterControls[shown], 1.0f);
}

bool Autoplayer::MaybeUseBooster() {
  if (!useBoosters) return false;
  GameScene& scene = session_.Scene();
  const LevelView level = session_.Level();
  const rules::BarRules& bar = level.Bar();
  const std::vector<SelectableObject*> field = level.Field();
  const BoosterManager& boosters = *scene.Get<BoosterManager>();
  if (level.MagnetRunning() || field.empty()) return false;
  auto ready = [&](int i) {
    const Booster& b = *boosters.boosters[static_cast<std::size_t>(i)];
    return b.usable && b.stock > 0;
  };
  auto press = [&](int i) {
    const auto c = eng::FindControlOnScreen(session_.Canvas(), kBoosterControls[i]);
    if (!c || !c->enabled) return false;
    Tap(c->centreOnScreen);
    return true;
  };
  // Nothing lands or leaves meanwhile: the bar as it stands is what the player sees.
  const bool settled = !bar.TriplesWaiting() && bar.RemovalsUnderWay() == 0;
  for (const SelectableObject* o : field)
    if (o->gameObject()->layer == layers::kFlying) return false;
  const int occupied = bar.LastIndex() + 1;
  const bool frozen = boosters.RunningFreezes() > 0;
  const bool counting = scene.Get<CountdownPresenter>()->IsRunning() && level.LevelTime() > 0;
  const float secondsLeft = static_cast<float>(level.SecondsLeft());
  const auto projected = ProjectedCountdown();
  // Little time left for what is left on the field. At a person's pace its own pace so far
  // tells; at the quick one a tap takes about a quarter of a second.
  const bool timeShort =
      pace == Pace::kHuman && projected
          ? secondsLeft < *projected - countdownRan_
          : secondsLeft < 0.5f * static_cast<float>(field.size()) && secondsLeft <= 20;
  if (ready(3) && !frozen && counting && timeShort) return press(3);
  if (!settled) return false;
  if (occupied >= rules::BarRules::kCellCount - 2 && ready(0)) return press(0);
  // A lone newest object whose type shows no partner on top of the pile: take it back (one
  // with a partner in sight is about to be joined).
  if (occupied >= rules::BarRules::kCellCount - 3 && ready(1) && !level.Rules().Landed().empty()) {
    const SelectableObject* last = level.Object(level.Rules().Landed().back());
    const auto it = bar.Stacks().find(last->objectType);
    const bool partnerInSight =
        std::any_of(field.begin(), field.end(), [&](const SelectableObject* o) {
          return o->objectType == last->objectType && TapPointOf(session_, *o).has_value();
        });
    if (it != bar.Stacks().end() && it->second.size() == 1 && !partnerInSight) return press(1);
  }
  // Nothing in sight could be taken for a while, the field open to taps: a mix turns up what
  // lies below.
  if (ready(2) && inVainSince_ &&
      session_.World().clock.Time() - *inVainSince_ >= static_cast<double>(stuckSeconds))
    return press(2);
  // The third star needs more than half the countdown left at the win. When the pace so far
  // says the field would take more, a player spends the booster that saves more of the
  // countdown, if either saves a good part of a freeze's ten seconds: the magnet a tap for each
  // object it pulls, less its run (0.5 s and 0.2 s an object, the countdown running); the
  // freeze its ten seconds, or what the field still needs. Then it plays on a while before it
  // judges again.
  if (projected && counting && taps_ - tapsAtSpend_ >= TapsToJudge() &&
      *projected >= 0.5f * static_cast<float>(level.LevelTime())) {
    // Every candidate of the magnet has the same, fewest objects on the field.
    const auto candidates = level.Rules().MagnetCandidates();
    const auto pull = static_cast<float>(
        std::count_if(field.begin(), field.end(), [&](const SelectableObject* o) {
          return !candidates.empty() && o->objectType == candidates.front();
        }));
    const float perTap = countdownRan_ / static_cast<float>(taps_);
    const float magnetSaves = ready(0) ? pull * perTap - (0.5f + 0.2f * pull) : 0.0f;
    const float freezeSaves =
        ready(3) && !frozen ? std::min(10.0f, *projected - countdownRan_) : 0.0f;
    constexpr float kWorthABooster = 5.0f;
    const int pick = magnetSaves >= freezeSaves ? 0 : 3;
    if (std::max(magnetSaves, freezeSaves) >= kWorthABooster && press(pick)) {
      tapsAtSpend_ = taps_;
      return true;
    }
  }
  return false;
}

bool Autoplayer::PressWhenShown(std::string_view id, float maxSeconds) {
  // A person waits for a popping card to stand still before pressing its button: the control
  // must be where it was a frame ago.
  const int frames = static_cast<int>(maxSeconds / eng::World::kFixedStep) + 1;
  std::optional<eng::Vec2> last;
  for (int i = 0; i < frames + 60; ++i) {
    const auto c = eng::FindControlOnScreen(session_.Canvas(), id);
    if (c && c->enabled) {
      if (last && glm::distance(*last, c->centreOnScreen) < 0.5f) {
        Tap(c->centreOnScreen);
        return true;
      }
      last = c->centreOnScreen;
    } else {
      last.reset();
      if (i >= frames) return false;
    }
    Step();
  }
  return false;
}

namespace {

bool OnScreen(GameSession& s, std::string_view id) {
  auto c = eng::FindControlOnScreen(s.Canvas(), id);
  return c && c->enabled;
}

bool AdShowing(GameSession& s) {
  return s.Ads().Interstitial().IsShowing() || s.Ads().Rewarded().IsShowing();
}

}  // namespace

bool Autoplayer::GetIntoLevel(float maxSeconds) {
  UIManager& ui = *session_.Scene().Get<UIManager>();
  const int frames = static_cast<int>(maxSeconds / eng::World::kFixedStep) + 1;
  for (int i = 0; i < frames; ++i) {
    if (!ui.MenuShown() && ui.OpenPopups().empty() && !ui.IsFading() && !AdShowing(session_) &&
        !session_.Level().Rules().Field().empty())
      return true;
    // What lies on top is dealt with first: an ad, the rewards (the award popup, the daily
    // reward, the level chest: tapped once to open, then left once its reward is seen), the
    // offers, the lives, then play.
    const bool canBuyLife = keys::Get(session_.Store(), keys::kMoney) >= UIManager::kLifePrice;
    const ChestManager* chest = session_.Scene().Get<ChestManager>();
    const bool chestClosed = chest && chest->IsOpen() && chest->tapToOpen->active;
    for (const char* id :
         {"AdClose", "AwardContinue", "DailyTake", "ChestClose", chestClosed ? "ChestTap" : "",
          "SpecialOfferClose", "ShopClose", "SettingsClose", "QuestsClose",
          canBuyLife ? "NoLivesBuyOne" : "", "PlayButton"}) {
      if (*id && OnScreen(session_, id)) {
        PressWhenShown(id, 0.0f);
        break;
      }
    }
    session_.Frame(eng::World::kFixedStep);
  }
  return false;
}

Autoplayer::RunSummary Autoplayer::PlayLevels(int first, int last, std::ostream& out,
                                              int attempts) {
  RunSummary sum;
  UIManager& ui = *session_.Scene().Get<UIManager>();
  int level = first;
  int tries = 0;
  while (level <= last) {
    // Long enough for a life to come back when none is left and no coins can buy one.
    if (!GetIntoLevel(700.0f)) {
      out << "stuck: no level could be started from the screen \"" << ui.ScreenName() << "\"";
      for (const std::string& p : ui.OpenPopups()) out << " under \"" << p << "\"";
      if (ui.IsFading()) out << " (in the middle of a fade)";
      out << "\n";
      break;
    }
    LevelResult r = PlayCurrentLevel();
    ++sum.played;
    ++tries;
    out << r.ToJson() << std::endl;
    if (r.result == "won") {
      ++sum.won;
      tries = 0;
      if (level == last) break;
      ++level;
      // The victory popup: next after the first win, continue (to the menu) after the second,
      // then "no thanks" once it shows, which goes on to the next level.
      if (!PressWhenShown("VictoryNext", 4.0f) && !PressWhenShown("VictoryContinue", 0.0f) &&
          !PressWhenShown("VictoryNoThanks", 6.0f))
        PressWhenShown("VictoryMenu", 1.0f);
      continue;
    }
    // A stalled level has no way on that a player could see; the run ends with its line.
    if (r.result == "stalled" || tries >= attempts) break;
    // Lost: give up the rescue, then retry from the lose popup (which costs a life).
    PressWhenShown("RescueGiveUp", 4.0f);
    if (!PressWhenShown("LoseRetry", 4.0f)) PressWhenShown("LoseHome", 1.0f);
    // Too few lives for a replay: buy one when coins allow, else go home and wait for one.
    if (OnScreen(session_, "AddLivesBuyOne")) {
      if (keys::Get(session_.Store(), keys::kMoney) >= UIManager::kLifePrice) {
        PressWhenShown("AddLivesBuyOne", 0.0f);
        PressWhenShown("LoseRetry", 2.0f);
      } else {
        PressWhenShown("AddLivesClose", 0.0f);
        PressWhenShown("LoseHome", 2.0f);
      }
    }
  }
  return sum;
}

}  // namespace tripile
