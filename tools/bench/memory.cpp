/*
 * Reads this process's memory figures from the Linux status file, word by word, and throws where a
 * field is missing.
 */
#include "bench/memory.h"

#include <fstream>
#include <string>

#include "playtest/sight.h"

namespace bench {
namespace {

double StatusMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The number after the field is in kilobytes: 51200 gives 50.
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw playtest::Failure("This system does not tell how much memory is in use");
}

}  // namespace

double ResidentMb() { return StatusMb("VmRSS:"); }
double PeakResidentMb() { return StatusMb("VmHWM:"); }

}  // namespace bench
