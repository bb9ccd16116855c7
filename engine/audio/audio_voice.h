#pragma once
// A voice plays one clip at a time and says whether it plays. Voices come from an AudioDevice.
#include "engine/audio/audio_clip.h"

namespace eng {

class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Starts the clip from its beginning, cutting off whatever this voice played. A looping clip
  // plays until Stop; the empty clip plays nothing.
  virtual void Play(const AudioClip& clip, bool loop = false) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // 0 (silent) to 1 (as recorded); values outside are clamped.
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
  // The clip given to the last Play; the empty clip before the first.
  virtual const AudioClip& Clip() const = 0;
};

}  // namespace eng
