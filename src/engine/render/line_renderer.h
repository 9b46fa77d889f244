#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A soft-edged ribbon that faces the camera. Its material tints it.
class RibbonRenderer : public Renderer {
 public:
  float startWidth = 0.2f;  ///< World units.
  float endWidth = 0.2f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  float glow = 0;  ///< At 0 it covers what is behind it; at 1 it only adds light.

  engine::Bounds Bounds() const final;
  void Submit(render::DrawList& list) const final;

 protected:
  /// `along` is 0 at the start and 1 at the end.
  struct Knot {
    Vec3 position;
    float along;
  };

  virtual std::size_t KnotCount() const = 0;
  virtual Knot KnotAt(std::size_t index) const = 0;
};

class LineRenderer final : public RibbonRenderer {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;  ///< Otherwise the points are in the object's space.

 private:
  std::size_t KnotCount() const override { return points.size(); }
  Knot KnotAt(std::size_t index) const override;
};

/// The way that its object came lately. It starts at the object, and is cleared when disabled.
class TrailRenderer final : public RibbonRenderer {
 public:
  float lifetime = 0.2f;  ///< Seconds of game time.
  float minDistance = 0.3f;

  /// Call it after moving the object by a leap.
  void Clear() { marks.clear(); }

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnDisable() override;
  void OnLateFrame() override;
  std::size_t KnotCount() const override { return marks.size() + 1; }
  Knot KnotAt(std::size_t index) const override;

  std::vector<Mark> marks;  ///< The newest first.
};

}  // namespace engine
