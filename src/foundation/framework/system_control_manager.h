#pragma once

#include "foundation/framework/scriptable_base.h"

/// Tells the classes of screen apart.
class SystemControlManager final : public ScriptableBase {
 public:
  /// Infinite when the screen reports no dpi.
  static float DeviceDiagonalSizeInInches();

  /// A tablet: more than 6.5 inches across, and less than twice as long as it is wide.
  static bool CheckIsIpad();
  static bool IsIpad() { return CheckIsIpad(); }

  /// False for an upright screen of about 16:9, the "low phone"; true for any other.
  static bool CheckAboveIphone8();
  static bool AboveIphone8() { return CheckAboveIphone8(); }
};
