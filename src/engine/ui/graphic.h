#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

namespace ui {

class Brush;

/// The material that makes a graphic monochrome.
std::shared_ptr<Material> GreyMaterial();

}  // namespace ui

/// Something that a canvas draws. Its fields may be changed at any time.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool raycastTarget = true;           ///< Whether its rectangle catches the pointer, even when transparent.
  std::shared_ptr<Material> material;  ///< Null, or `ui::GreyMaterial()`.

  bool IsGrey() const;

  /// Lays down its shapes in its own space.
  virtual void Draw(ui::Brush& brush) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
