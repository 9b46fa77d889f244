/*
 * Lends out audio sources from a free list keyed by sound type, and makes a new one only when none
 * of that type is idle. Both ways of playing go through `GetAudio`, which finds the authored
 * sound, readies a source and, if asked, sets the timer that brings it back through
 * `ReturnToPool`. `Initialize` must run first, since the holder under which sources wait is made
 * there.
 */
#include "foundation/framework/audio_manager.h"

#include "engine/core/random.h"
#include "foundation/framework/poolable_sound.h"
#include "foundation/framework/run.h"
#include "foundation/state/action_manager.h"

namespace BroventGames {
namespace {

using engine::AudioSource;
using engine::Ref;

/// Seconds for which a source is left alone after its clip's length, which a low pitch stretches.
constexpr float kReturnMargin = 0.5f;

}  // namespace

void AudioManager::Initialize() {
  ScriptableBase::Initialize();
  // This comes before the handlers are added because it makes the holder that owns them.
  audioPool.Reset("AudioPool");
  // Owned by the holder, so that they end with the scene whose sources they hand out.
  const engine::Owner owner = audioPool.Holder();
  ActionManager::GetAudioSource.Add(owner, std::bind_front(&AudioManager::GetAudio, this));
  ActionManager::PlayAudio.Add(owner, std::bind_front(&AudioManager::PlayAudioDelegate, this));
  ActionManager::GetRandomPitchValue.Set(owner, std::bind_front(&AudioManager::GetRandomPitchValue, this));
}

void AudioManager::PlayAudio(SoundType type, bool playOnAwake, Ref<engine::Transform> parent) {
  if (const auto source = GetAudio(type, playOnAwake, parent)) source->Play();
}

Ref<AudioSource> AudioManager::PlayAudioDelegate(SoundType soundType, bool returnToPool,
                                                 Ref<engine::Transform> parent) {
  const auto source = GetAudio(soundType, false, parent, returnToPool);
  if (!source) return {};
  // The pitch is set on each play, as a pooled source still has the one from its last use.
  source->pitch = GetRandomPitchValue(soundType);
  source->Play();
  return source;
}

Ref<AudioSource> AudioManager::GetAudio(SoundType type, bool playOnAwake, Ref<engine::Transform> parent,
                                        bool returnPoolOnComplete) {
  const AudioContainer* sound = GetAudioData(type);
  if (!sound || !sound->clip) return {};
  AudioSource& source = TakeSource(*sound);
  source.Transform().SetParent(parent ? parent : audioPool.Holder());
  source.playOnAwake = playOnAwake;
  // A pause has disabled the free sources too, but what is asked for during one must sound.
  source.SetEnabled(true);
  source.Object().SetActive(true);
  if (returnPoolOnComplete) {
    // A 2 second clip is taken back after 2.5 seconds, which is as long as it lasts at pitch 0.8.
    // The timer ignores `loop`, so a looping sound that should go on needs `returnPoolOnComplete`
    // false.
    const auto after = sound->realTime ? Run::AfterRealtime : Run::After;
    after(sound->clip->Length() + kReturnMargin,
          {this, [this, entry = AudioPool{source, type}] { ReturnToPool(entry); }});
  }
  return source;
}

AudioSource& AudioManager::TakeSource(const AudioContainer& sound) {
  // An idle source was set up for this same type when it was made, so its clip, volume and loop
  // flag are not set again. A later change to the entry in `sounds` therefore reaches new sources
  // only. A new source needs the clip, which `GetAudio` has checked.
  if (const auto idle = audioPool.Take(sound.type)) return *idle->GetComponent<AudioSource>();
  engine::SceneObject& object = engine::SceneObject::Create(sound.clip->Name());
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = sound.clip;
  source.volume = sound.clipVolume;
  source.loop = sound.loop;
  object.AddComponent<PoolableSound>().Init(sound);
  return source;
}

void AudioManager::ReturnToPool(AudioPool entry) {
  // The source may have been destroyed with its parent while the timer ran, and its object can't
  // be asked for then.
  if (entry.sound) audioPool.Return(entry.audioType, entry.sound->Object());
}

float AudioManager::GetRandomPitchValue(SoundType type) const {
  const AudioContainer* sound = GetAudioData(type);
  return sound ? engine::random::Range(sound->pitchRange.x, sound->pitchRange.y) : 1;
}

const AudioContainer* AudioManager::GetAudioData(SoundType type) const {
  const auto found = std::ranges::find(sounds, type, &AudioContainer::type);
  // Points into `sounds`, so it holds only until that vector changes.
  return found == sounds.end() ? nullptr : &*found;
}

}  // namespace BroventGames
