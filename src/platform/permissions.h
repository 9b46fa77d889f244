#pragma once

#include <string_view>

namespace platform {

inline constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

/// What the player has allowed. This base is a device that has no such permissions to give.
class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsGranted(std::string_view /*permission*/) const { return false; }

  /// Asks the player, without waiting for the answer.
  virtual void Request(std::string_view /*permission*/) {}
};

}  // namespace platform
