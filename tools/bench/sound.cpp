/*
 * Records a level's menu and battle to a wave file, then measures the two stretches of it apart.
 * RecordBattle plays through a TimedDriver and notes the sound clock at the end of each stretch.
 * After quitting it reads the file back with ReadWave, cuts it with Wave::Between and turns each
 * part into numbers with Figures. The cuts fit because the game is stepped at real time while
 * recording, so seconds since the device was opened are also seconds into the file.
 */
#include "bench/sound.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "bench/battle.h"
#include "bench/timed_driver.h"
#include "engine/audio/loudness.h"

namespace bench {
namespace {

namespace loudness = engine::audio::loudness;
using platform::Json;

constexpr double kMenuSeconds = 8;
/// Of the menu, not counted: the music is still coming in.
constexpr double kMenuSettling = 1;
/// Of the battle, not counted: the music is fading out, and the first shots are a period away.
constexpr double kBattleSettling = 1;

constexpr std::uint16_t kIntegerFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;

/// A wave file's samples, one list per channel.
struct Wave {
  int sampleRate = 0;
  std::vector<std::vector<float>> channels;

  double Seconds() const {
    return channels.empty() ? 0 : static_cast<double>(channels[0].size()) / sampleRate;
  }

  /// From `from` to `to` seconds into it, within what there is.
  loudness::Recording Between(double from, double to) const {
    // Times become sample indices by cutting off the fraction, and are held within the channel. At
    // 48000 Hz, 1 to 8 seconds takes samples 48000 up to, but not including, 384000. `from` must
    // not come after `to`, because the length is an unsigned difference.
    loudness::Recording part{.sampleRate = sampleRate};
    for (const std::vector<float>& channel : channels) {
      const auto at = [&](double seconds) {
        return std::clamp(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), std::size_t{0},
                          channel.size());
      };
      part.channels.push_back(std::span(channel).subspan(at(from), at(to) - at(from)));
    }
    return part;
  }
};

template <class T>
T Read(std::span<const char> bytes, std::size_t at) {
  // Checked before the copy, so a header or sample cut off by the end of the file throws instead
  // of reading past the buffer.
  if (at + sizeof(T) > bytes.size()) throw playtest::Failure("The recording ends too soon");
  T value;
  // Copied rather than cast, since `at` need not be aligned for T. Wave files are little-endian,
  // hence the assertion on the machine's own order below.
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  static_assert(std::endian::native == std::endian::little);
  return value;
}

/// 16-bit and 32-bit integers and 32-bit floats, as the library writes them. A file that was not finished
/// holds no length, and counts to its end.
Wave ReadWave(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
  // A file that could not be opened gives no bytes, and so ends up here too.
  if (bytes.size() < 12 || std::string_view(bytes.data(), 4) != "RIFF" ||
      std::string_view(bytes.data() + 8, 4) != "WAVE") {
    throw playtest::Failure(fmt::format("{} is not a wave file", file.string()));
  }
  std::uint16_t format = 0, channels = 0, bits = 0;
  Wave wave;
  // Walks the chunks, each a four-letter name, a 32-bit length and a body. Unknown ones are
  // skipped. The format has to come before the data: until it is read, `bits` is 0 and the data is
  // refused.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view name(bytes.data() + at, 4);
    const auto declared = Read<std::uint32_t>(bytes, at + 4);
    const std::size_t body = at + 8;
    // A length that runs past the end of the file is cut to what is there.
    const std::size_t size = std::min<std::size_t>(declared, bytes.size() - body);
    if (name == "fmt ") {
      format = Read<std::uint16_t>(bytes, body);
      channels = Read<std::uint16_t>(bytes, body + 2);
      wave.sampleRate = static_cast<int>(Read<std::uint32_t>(bytes, body + 4));
      bits = Read<std::uint16_t>(bytes, body + 14);
      // The extensible format keeps the real one in the first two bytes of its subformat, 24 bytes
      // into the body.
      if (format == kExtensibleFormat) format = Read<std::uint16_t>(bytes, body + 24);
    } else if (name == "data") {
      const std::size_t width = bits / 8;
      const bool known =
          (format == kFloatFormat && bits == 32) || (format == kIntegerFormat && (bits == 16 || bits == 32));
      if (!known || channels == 0) throw playtest::Failure("The recording's samples are of an unknown kind");
      // The division drops a last frame that is incomplete: in stereo floats a frame takes 8
      // bytes, so 1003 bytes hold 125 frames.
      const std::size_t frames = (declared == 0 ? bytes.size() - body : size) / (width * channels);
      wave.channels.assign(channels, std::vector<float>(frames));
      for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
          // Channels alternate within a frame. In stereo floats, channel 1 of frame 3 starts (3 *
          // 2 + 1) * 4 = 28 bytes into the body.
          const std::size_t from = body + (frame * channels + channel) * width;
          float& sample = wave.channels[channel][frame];
          if (format == kFloatFormat) {
            sample = Read<float>(bytes, from);
          } else if (bits == 16) {
            // Full scale becomes -1 to just under 1: -32768 gives -1, and 16384 gives 0.5.
            sample = static_cast<float>(Read<std::int16_t>(bytes, from)) / 32768.f;
          } else {
            sample = static_cast<float>(Read<std::int32_t>(bytes, from) / 2147483648.0);
          }
        }
      }
      return wave;
    }
    // Chunks start at even offsets, so a body of 5 bytes is followed by one of padding.
    at = body + size + size % 2;
  }
  throw playtest::Failure("The recording holds no samples");
}

// Halves go away from zero. With one digit, -14.26 becomes -143 tenths, which is -14.3.
double Rounded(double value, int digits) {
  const double scale = std::pow(10, digits);
  return std::round(value * scale) / scale;
}

// The shares are fractions in order of rising frequency, so 0.1234 is given as 12.34 percent.
Json::Object Figures(const loudness::Recording& recording) {
  const auto shares = loudness::BandShares(recording);
  const auto percent = [](double share) { return Rounded(share * 100, 2); };
  return {
      {"loudnessLufs", Rounded(loudness::Integrated(recording), 1)},
      {"peakDbfs", Rounded(loudness::PeakDbfs(recording), 1)},
      {"bandsPercent", Json::Object{{"below200Hz", percent(shares[0])},
                                    {"200To800Hz", percent(shares[1])},
                                    {"800HzTo4kHz", percent(shares[2])},
                                    {"above4kHz", percent(shares[3])}}},
  };
}

}  // namespace

Json RecordBattle(int level, const std::filesystem::path& file) {
  TimedDriver driver;
  driver.draws = false;
  driver.recording = file;
  OpenBattle(driver, level);
  driver.Wait(kMenuSeconds);
  const double menuEnd = driver.SoundSeconds();
  FightBattle(driver);
  const double battleEnd = driver.SoundSeconds();
  // Frames in which the mixer's budget was below 1, as a fraction: 30 of 600 give 0.05, reported
  // as 5 percent. Without drawing, each frame adds its cost at once, so none is still pending
  // here.
  const double turnedDown = static_cast<double>(std::ranges::count_if(
                                driver.costs, [](const FrameCost& cost) { return cost.mixBudget < 1; })) /
                            static_cast<double>(driver.costs.size());
  const float deepest = std::ranges::min(driver.costs, {}, &FrameCost::mixBudget).mixBudget;
  driver.Quit();

  // Read after quitting, because the library finishes the file when its device closes.
  const Wave wave = ReadWave(file);
  Json::Object battle = Figures(wave.Between(menuEnd + kBattleSettling, battleEnd));
  battle.emplace_back("framesTurnedDownPercent", Rounded(turnedDown * 100, 1));
  // The budget is a linear gain, so 0.5 comes out as -6 dB and an untouched 1 as 0.
  battle.emplace_back("deepestTurnDownDb", Rounded(20 * std::log10(deepest), 1));
  return Json::Object{
      {"level", level},
      {"recordedSeconds", Rounded(wave.Seconds(), 2)},
      {"gameSeconds", Rounded(battleEnd, 2)},
      {"menu", Figures(wave.Between(kMenuSettling, menuEnd))},
      {"battle", std::move(battle)},
  };
}

}  // namespace bench
