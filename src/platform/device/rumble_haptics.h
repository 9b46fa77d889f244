#pragma once

#include <memory>

#include "platform/haptics.h"

namespace platform {

/// The device's vibration motor; where there is none, haptics that do nothing.
std::unique_ptr<Haptics> OpenDeviceHaptics();

}  // namespace platform
