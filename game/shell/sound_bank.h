#pragma once
// The game's sound effects and music, synthesised at start-up so that no asset files are
// needed. All in one bright, soft style: short, gentle attacks, peaks at about -3 dBFS.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tripile {

// Sound numbers as the game passes them to AudioManager::PlaySound.
namespace sound {
inline constexpr int kVictory = 0;     // the victory popup opens
inline constexpr int kTap = 1;         // a tapped object starts its flight into the bar
inline constexpr int kEnterLevel = 2;  // the menu is left for a level
inline constexpr int kPurchase = 3;    // a bundle is bought with coins
inline constexpr int kIntoBox = 4;     // one object of a triple flies to its box
inline constexpr int kClick = 5;       // spare
inline constexpr int kUndo = 6;        // the Undo booster is used
inline constexpr int kSoftClick = 7;   // spare
inline constexpr int kFreeze = 8;      // the Freeze booster is used
inline constexpr int kCount = 9;
}  // namespace sound

inline constexpr int kMusicTrackCount = 2;

struct SoundBank {
  std::vector<eng::AudioClip> sounds;  // by sound number, kCount of them, mono
  std::vector<eng::AudioClip> music;   // kMusicTrackCount seamless stereo loops
};

// Every effect and every track; the tracks after the first render on helper threads of their
// own meanwhile.
SoundBank SynthesiseSoundBank();
// The bank of this run, synthesised on first use; safe to first call from any one thread while
// the main thread does other work (the window starts it early), as it only computes samples.
const SoundBank& SharedSoundBank();
// The effects alone, synthesised on first use (what a silent device needs: a few milliseconds
// against the music's hundreds). The bank's effects are these same clips.
const std::vector<eng::AudioClip>& SharedSoundEffects();
// One clip each; an unknown number gives the empty clip.
eng::AudioClip SynthesiseSound(int number);
eng::AudioClip SynthesiseMusic(int track);

}  // namespace tripile
