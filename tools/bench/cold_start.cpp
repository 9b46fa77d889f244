/*
 * Times a start from outside: the parent runs its own executable again with `kStartOnly` and waits
 * for the first byte that `StartAndReport` prints.
 */
#include "bench/cold_start.h"

#include <cstdio>
#include <memory>

#include <fmt/format.h>
#include <unistd.h>

#include "bench/samples.h"
#include "bench/timed_driver.h"

namespace bench {
namespace {

constexpr int kStarts = 5;

double TimeOneStart() {
  const std::string command = fmt::format("exec /proc/{}/exe {}", getpid(), kStartOnly);
  const Stopwatch watch;
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  // The time is read before `output` closes and waits for the child, so the child's shutdown does
  // not count.
  if (!output || std::fgetc(output.get()) == EOF) throw playtest::Failure("A fresh process did not start");
  return watch.Milliseconds();
}

}  // namespace

void StartAndReport() {
  TimedDriver driver;
  driver.BootWithSound();
  driver.FinishPicture();
  fmt::print("\n");
  // Into a pipe the line would otherwise stay buffered until exit.
  std::fflush(stdout);
}

double ColdStartMs() {
  std::vector<double> times(kStarts);
  std::ranges::generate(times, TimeOneStart);
  return Median(times);
}

}  // namespace bench
