#pragma once
// The player's two switches, music and sounds, stored under "Music" and "Sounds" (0, also a
// missing key, means on; 1 means off). The one owner of both: the audio asks it before every
// sound and every music change, the settings panel shows and flips it, and a flip is heard as
// MusicSwitched or SoundsSwitched.
namespace eng {
class KeyValueStore;
}

namespace tripile {

class EventChannel;

class Settings {
 public:
  Settings(eng::KeyValueStore& store, EventChannel& events);

  bool MusicOn() const;
  bool SoundsOn() const;
  // Turning music on starts nothing: the next track does. Turning sounds off lets the sounds
  // already playing finish.
  void SetMusic(bool on);
  void SetSounds(bool on);

 private:
  eng::KeyValueStore& store_;
  EventChannel& events_;
};

}  // namespace tripile
