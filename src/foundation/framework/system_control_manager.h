#pragma once

#include "foundation/framework/scriptable_base.h"

/// Tells the classes of screen apart.
class SystemControlManager final : public ScriptableBase {
 public:
  /// Infinite when the screen reports no dpi.
  float DeviceDiagonalSizeInInches() const;

  /// A tablet: more than 6.5 inches across, and less than twice as long as it is wide.
  bool CheckIsIpad() const;
  bool IsIpad() const { return CheckIsIpad(); }

  /// False for an upright screen of about 16:9, the "low phone"; true for any other.
  bool CheckAboveIphone8() const;
  bool AboveIphone8() const { return CheckAboveIphone8(); }
};
