#pragma once

/// A collection room, as far as the Play button cares.
class ILockableRoom {
 public:
  virtual bool IsLockedRoom() const = 0;

 protected:
  ~ILockableRoom() = default;
};
