/*
 * Passes every request on to the shared mixer, which knows what is playing; the component itself
 * holds only the settings.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {

using audio::detail::Mixer;

void AudioSource::Play() {
  if (clip && IsActiveAndEnabled()) Mixer::Get().Play(*this);
}

void AudioSource::Stop() { Mixer::Get().Stop(*this); }

bool AudioSource::IsPlaying() const { return Mixer::Get().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace engine
