#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

enum class SizeSetterType {
  UI,     ///< Positions are anchored positions of a rectangle.
  World,  ///< Positions are in world space.
};

/// Places and scales its object for the class of screen: a tablet, a 16:9 phone or any other phone.
class ObjectSizeSetter final : public engine::Component {
 public:
  SizeSetterType sizeSetterType = SizeSetterType::UI;

  engine::Vec3 lowPhonePos{0};
  engine::Vec3 highPhonePos{0};
  engine::Vec3 iPadPos{0};

  engine::Vec3 lowPhoneScale{1};
  engine::Vec3 highPhoneScale{1};
  engine::Vec3 iPadScale{1};

  bool setOnStart = true;
  bool setPosition = true;
  bool setScale = true;

  void SetSize();

 private:
  void OnStart() override;
  void Apply(engine::Vec3 position, engine::Vec3 scale);
};
