#pragma once

#include <memory>

#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

struct HexagonalPathData;

/// A car of the train. Each runs an endless tween of its own along the same path, a fixed time behind the car
/// in front; they all play at one speed, and so look coupled.
class WagonBase : public engine::Component {
 public:
  engine::Ref<engine::Transform> topPoint;  ///< What enemies aim at.
  float wagonOffset = 0;                    ///< Seconds of path time by which the next car follows.
  std::shared_ptr<HexagonalPathData> wagonPathData;

  virtual bool IsDead() const = 0;

  engine::Tween PathTween() const { return pathTween; }
  void SetPathTween(engine::Tween tween) { pathTween = tween; }

  /// Seconds into this car's pass at which the car that many places behind it is; it may be negative.
  double GetWagonPathTime(int wagonIndex) const { return pathTween.Position() - wagonOffset * wagonIndex; }

 protected:
  /// Replaces the path tween by one that is that many seconds into a pass, and announces it on the hub.
  void StartPathAt(double seconds);

 private:
  engine::Tween pathTween;
};
