#include "foundation/framework/system_control_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace {

constexpr float kLargestPhoneInches = 6.5f;
constexpr float kLowPhoneMinRatio = 1.7f;
constexpr float kLowPhoneMaxRatio = 1.8f;

}  // namespace

float SystemControlManager::DeviceDiagonalSizeInInches() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  return std::hypot(screen.width / screen.dpi, screen.height / screen.dpi);
}

bool SystemControlManager::CheckIsIpad() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const auto [shortSide, longSide] = std::minmax(screen.width, screen.height);
  return DeviceDiagonalSizeInInches() > kLargestPhoneInches && longSide < 2 * shortSide;
}

bool SystemControlManager::CheckAboveIphone8() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const double ratio = static_cast<double>(screen.height) / screen.width;
  return !(ratio > kLowPhoneMinRatio && ratio < kLowPhoneMaxRatio);
}
