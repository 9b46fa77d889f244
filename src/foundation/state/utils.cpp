/*
 * Parses numbers in the invariant culture, so the device's language does not change which texts
 * count as integers, and reads the UTC clock.
 */
#include "foundation/state/utils.h"

#include "engine/engine.h"
#include "platform/culture.h"

namespace Utils {

std::vector<int> ConvertStringListToInt(std::span<const std::string> source) {
  std::vector<int> numbers;
  for (const std::string& text : source) {
    if (const auto number = platform::Culture::Invariant().TryParse<int>(text)) numbers.push_back(*number);
  }
  return numbers;
}

std::int64_t Timestamp() { return engine::UtcNow().time_since_epoch().count(); }

}  // namespace Utils
