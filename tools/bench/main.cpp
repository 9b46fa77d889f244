/*
 * Turns the command line into one benchmark run and prints its figures as a single JSON object.
 * `Main` picks the level, then either records the battle's sound or calls `Measure`, which gathers
 * figures from a drawn battle with reloads, a scene of plain boxes, fresh processes and undrawn
 * battles. Each part uses drivers of its own, but all except the cold starts share this process,
 * so the order matters for the memory figures.
 */
#include <cstdlib>
#include <numeric>

#include <fmt/os.h>

#include "bench/battle.h"
#include "bench/cold_start.h"
#include "bench/floor.h"
#include "bench/memory.h"
#include "bench/samples.h"
#include "bench/sound.h"
#include "bench/timed_driver.h"
#include "content/town/level_file.h"
#include "engine/scene/scenes.h"
#include "foundation/state/game_manager.h"
#include "playtest/state.h"

namespace bench {
namespace {

using platform::Json;

constexpr int kReloads = 100;
constexpr int kUndrawnBattles = 3;

/// After each reload, so that all that a scene sets up over its first frames is there.
constexpr int kFramesBetweenReloads = 12;

// Keeps two decimals: 16.6667 becomes 1667 / 100 = 16.67.
double Rounded(double value) { return std::round(value * 100) / 100; }

Json Spread(const std::vector<double>& samples) {
  return Json::Object{{"p50", Rounded(Median(samples))}, {"p99", Rounded(Percentile(samples, 0.99))}};
}

void WriteCosts(const std::vector<FrameCost>& costs, const std::string& path) {
  auto file = fmt::output_file(path);
  file.print("frameMs,logicMs,drawCalls,triangles\n");
  for (const FrameCost& cost : costs) {
    file.print("{:.2f},{:.2f},{},{}\n", cost.frameMs, cost.logicMs, cost.drawCalls, cost.triangles);
  }
}

void CheckFaults(const TimedDriver& driver) {
  // Throwing here ends `Measure` before anything is printed, so a battle in which the game counted
  // errors yields no figures.
  if (driver.Faults() > 0)
    throw playtest::Failure(fmt::format("Errors counted by the game: {}", driver.Faults()));
}

/// From the request to the end of the new scene's first drawn frame.
double Reload(TimedDriver& driver) {
  const Stopwatch watch;
  engine::FindComponent<GameManager>()->RestartLevel();
  driver.Frame();
  // Read before the settling frames below, which are not part of the reload's time.
  const double milliseconds = watch.Milliseconds();
  driver.Frames(kFramesBetweenReloads);
  return milliseconds;
}

// The spreads are rounded already; the plain numbers are rounded only in `Measure`.
struct DrawnRun {
  int pieces = 0;
  Json frameMs;
  Json logicMs;
  int drawCalls = 0;
  double reloadMs = 0;
  double rssGrowthMb = 0;
};

DrawnRun PlayAndReload(int level, const std::string& costsFile) {
  TimedDriver driver;
  OpenBattle(driver, level);
  // The pieces are counted before the fight, while the town is still whole. `FloorMs` later gets
  // the same number of boxes, so that the two frame times can be compared.
  DrawnRun run{.pieces = playtest::PiecesLeft()};
  FightBattle(driver);
  // The costs are read and written out before the reloads, whose frames go through the same driver
  // and would mix with the battle's.
  run.frameMs = Spread(driver.Samples(&FrameCost::frameMs));
  run.logicMs = Spread(driver.Samples(&FrameCost::logicMs));
  // Finds the frame with the most draw calls and takes its count, so this is a peak and not a
  // median.
  run.drawCalls = std::ranges::max(driver.costs, {}, &FrameCost::drawCalls).drawCalls;
  if (!costsFile.empty()) WriteCosts(driver.costs, costsFile);

  // One reload goes unmeasured, so that whatever memory the first one adds is already in `before`.
  // The growth then covers just the hundred that follow.
  Reload(driver);
  const double before = ResidentMb();
  std::vector<double> reloads(kReloads);
  std::ranges::generate(reloads, [&] { return Reload(driver); });
  run.reloadMs = Median(reloads);
  run.rssGrowthMb = ResidentMb() - before;
  CheckFaults(driver);
  return run;
}

/// The automatic player's own thinking counts too. Undrawn, a battle takes only about a second, in which a
/// hiccup of the machine would show; the median of a few does not.
double SimSpeed(int level) {
  std::vector<double> speeds;
  for (int battle = 0; battle < kUndrawnBattles; ++battle) {
    TimedDriver driver;
    driver.draws = false;
    OpenBattle(driver, level);
    const double start = driver.Elapsed();
    const Stopwatch watch;
    FightBattle(driver);
    CheckFaults(driver);
    // Game seconds per real second: 30 seconds played in 1500 ms give 30 * 1000 / 1500 = 20.
    speeds.push_back((driver.Elapsed() - start) * 1000 / watch.Milliseconds());
  }
  return Median(speeds);
}

Json Measure(int level, const std::string& costsFile) {
  const DrawnRun run = PlayAndReload(level, costsFile);
  // Taken before the box scene and the undrawn battles run in this process, as a peak never falls
  // again and theirs could raise it.
  const double peakRssMb = PeakResidentMb();
  return Json::Object{
      {"pieces", run.pieces},
      {"frameMs", run.frameMs},
      {"logicMs", run.logicMs},
      {"floorMs", Rounded(FloorMs(run.pieces))},
      {"drawCalls", run.drawCalls},
      {"coldStartMs", Rounded(ColdStartMs())},
      {"reloadMs", Rounded(run.reloadMs)},
      {"peakRssMb", Rounded(peakRssMb)},
      {"rssGrowthMb", Rounded(run.rssGrowthMb)},
      {"simSpeed", Rounded(SimSpeed(level))},
  };
}

int Main(std::span<const std::string> arguments) {
  // Comes before the options are parsed, because the processes that `ColdStartMs` starts pass this
  // operand and should do nothing beyond starting.
  if (arguments.size() == 1 && arguments.front() == kStartOnly) {
    StartAndReport();
    return EXIT_SUCCESS;
  }

  std::optional<int> level;
  std::string costsFile;
  std::optional<std::string> soundFile;
  const std::vector<app::Option> options{
      {"--level", "N", "play that level instead of the largest",
       [&](const std::string& text) { level = app::ParseNumber(text, 1, content::town::LevelFileCount()); }},
      {"--frames", "FILE.csv", "also write what each frame of the battle cost",
       [&](const std::string& text) { costsFile = text; }},
      {"--sound", "FILE.wav",
       "instead of timing it, play the battle at real time, record its sound through the sound library's own "
       "wave output, and measure that",
       [&](const std::string& text) { soundFile = text; }},
  };
  if (app::ParseCommandLine(arguments, options).wantsHelp) {
    fmt::print("Usage: ./run bench [OPTIONS]\nMeasures the game and prints one JSON object.\n\n{}",
               app::DescribeOptions(options));
    return EXIT_SUCCESS;
  }
  // Finding the largest level boots the game and loads every level file, so it is done only when
  // no level was given.
  const int played = level ? *level : LargestLevel();
  fmt::print("{}\n", (soundFile ? RecordBattle(played, *soundFile) : Measure(played, costsFile)).Dump());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return app::RunProgram(argc, argv, bench::Main); }
