#include "engine/audio/audio_output.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

/// The system's sound libraries complain on standard error about every device that they try in vain.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }

  ~MutedStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  int original = dup(STDERR_FILENO);
};

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// A stopped voice hands its source over to fade: the device smooths every change of gain over a few
/// milliseconds, so a source whose gain drops to 0 falls silent softly, and is stopped once the device has
/// mixed that. Meanwhile the voice plays on a spare source.
class DeviceOutput final : public AudioOutput {
 public:
  DeviceOutput(Device device, Context context) : device(std::move(device)), context(std::move(context)) {
    alcMakeContextCurrent(this->context.get());
    alGenSources(kVoices, sources.data());
    spares.resize(kVoices);
    alGenSources(kVoices, spares.data());
    // A source is held to a gain of 1 unless told otherwise, where the library allows more.
    const ALfloat most = alIsExtensionPresent("AL_SOFT_gain_clamp_ex") ? alGetFloat(AL_GAIN_LIMIT_SOFT) : 1;
    // A mono sound in the middle of a stereo device is panned, and comes out about 4 dB below its samples on
    // each side. Played as the same sound on both sides, straight to the device's channels, it comes out as
    // the mixer reckons it.
    direct = alIsExtensionPresent("AL_SOFT_direct_channels");
    const auto prepare = [&](ALuint source) {
      alSourcef(source, AL_MAX_GAIN, most);
      if (direct) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    };
    std::ranges::for_each(sources, prepare);
    std::ranges::for_each(spares, prepare);
  }

  ~DeviceOutput() override {
    alDeleteSources(kVoices, sources.data());
    for (const Fading& fading : fadings) alDeleteSources(1, &fading.source);
    for (const ALuint source : spares) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
  }

  bool Prepare(const std::shared_ptr<const AudioClip>& clip) override {
    if (buffers.contains(clip)) return true;
    std::future<void>& making = inTheMaking[clip];
    if (!making.valid()) making = std::async(std::launch::async, [&made = *clip] { made.Samples(); });
    return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, Tone tone) override {
    Stop(voice);
    alSourcei(sources[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(sources[voice], AL_SEC_OFFSET, offset);
    Adjust(voice, tone);
    alSourcePlay(sources[voice]);
  }

  void Adjust(int voice, Tone tone) override {
    alSourcef(sources[voice], AL_GAIN, tone.gain);
    alSourcef(sources[voice], AL_PITCH, tone.pitch);
    alSourcei(sources[voice], AL_LOOPING, tone.loop);
  }

  void Stop(int voice) override {
    EndFades();
    ALint state = AL_STOPPED;
    alGetSourcei(sources[voice], AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      alSourceStop(sources[voice]);
      alSourcei(sources[voice], AL_BUFFER, 0);
      return;
    }
    alSourcef(sources[voice], AL_GAIN, 0);
    fadings.push_back({sources[voice], Clock::now() + kFadeHold});
    sources[voice] = Spare();
  }

 private:
  using Clock = std::chrono::steady_clock;

  /// Long enough for the device to have mixed the drop in gain, which it does a period at a time.
  static constexpr auto kFadeHold = std::chrono::milliseconds(60);

  struct Fading {
    ALuint source;
    Clock::time_point end;
  };

  void EndFades() {
    while (!fadings.empty() && fadings.front().end <= Clock::now()) EndOldestFade();
  }

  void EndOldestFade() {
    const ALuint source = fadings.front().source;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    spares.push_back(source);
    fadings.erase(fadings.begin());
  }

  /// There are as many spares as voices, made at the start, so that sources are never made during play. When
  /// more voices than that fade at once, the oldest fade is cut short.
  ALuint Spare() {
    if (spares.empty()) EndOldestFade();
    const ALuint source = spares.back();
    spares.pop_back();
    return source;
  }

 private:
  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto known = buffers.find(clip); known != buffers.end()) return known->second;

    // A clip that is gone may still be fading out on a voice; its buffer then stays until the next time.
    std::erase_if(buffers, [](const auto& entry) {
      if (!entry.first.expired()) return false;
      alDeleteBuffers(1, &entry.second);
      return !alIsBuffer(entry.second);
    });

    if (const auto making = inTheMaking.extract(clip)) making.mapped().get();
    const auto samples = clip->Samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (direct) {
      std::vector<float> sides(samples.size() * 2);
      for (std::size_t i = 0; i < samples.size(); ++i) sides[2 * i] = sides[2 * i + 1] = samples[i];
      alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, sides.data(),
                   static_cast<ALsizei>(sides.size() * sizeof(float)), AudioClip::kSampleRate);
    } else {
      alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                   AudioClip::kSampleRate);
    }
    return buffers[clip] = buffer;
  }

  Device device;
  Context context;
  bool direct = false;  ///< Clips go to the device's two channels as they are.
  std::array<ALuint, kVoices> sources{};
  std::vector<Fading> fadings;  ///< The oldest first.
  std::vector<ALuint> spares;
  std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;
  std::map<std::shared_ptr<const AudioClip>, std::future<void>> inTheMaking;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() {
  const MutedStandardError muted;
  Device device(alcOpenDevice(nullptr), alcCloseDevice);
  if (!device) return nullptr;
  Context context(alcCreateContext(device.get(), nullptr), alcDestroyContext);
  if (!context) return nullptr;
  return std::make_unique<DeviceOutput>(std::move(device), std::move(context));
}

}  // namespace engine
