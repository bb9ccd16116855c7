#pragma once
// Turns a written score (content/music.h) into a seamless stereo loop: each part is played by
// its instrument through a Band, the last bar rings on into the first, and the whole is
// mastered to a fixed peak. A score that cannot be read in places gives warnings and leaves
// those notes out.
#include "content/music.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace tripile {

// The loop's length: its bars at its tempo.
float SongSeconds(const content::SongScore& song);

// Plays every part of the score into one stereo loop, reverb included, at the levels written
// and before mastering.
eng::synth::Mix PerformSong(const content::SongScore& song);

// Renders the whole score, mastered, with its loudest sample at `peakDb` dBFS.
eng::AudioClip RenderSong(const content::SongScore& song, float peakDb);

}  // namespace tripile
