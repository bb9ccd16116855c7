#include "game/state/settings.h"

#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"

namespace tripile {
namespace {
constexpr int kOn = 0;
constexpr int kOff = 1;
}  // namespace

Settings::Settings(eng::KeyValueStore& store, EventChannel& events)
    : store_(store), events_(events) {
  // Both switches are written as the player left them, so the store says what the game plays
  // with even where a key was never set.
  keys::Set(store_, keys::kMusic, MusicOn() ? kOn : kOff);
  keys::Set(store_, keys::kSounds, SoundsOn() ? kOn : kOff);
}

bool Settings::MusicOn() const { return keys::Get(store_, keys::kMusic) == kOn; }
bool Settings::SoundsOn() const { return keys::Get(store_, keys::kSounds) == kOn; }

void Settings::SetMusic(bool on) {
  keys::Set(store_, keys::kMusic, on ? kOn : kOff);
  events_.Raise(events::MusicSwitched{on});
}

void Settings::SetSounds(bool on) {
  keys::Set(store_, keys::kSounds, on ? kOn : kOff);
  events_.Raise(events::SoundsSwitched{on});
}

}  // namespace tripile
