/*
 * Keeps the enabled cameras in drawing order and converts points between world, viewport and
 * screen. `HalfExtentAt` underlies both the projection matrix and the point conversions, which
 * keeps the two in agreement. Screen points are viewport points multiplied by the screen's size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

struct Cameras {
  std::vector<Camera*> enabled;
};

Vec3 ScreenScale() {
  const ScreenInfo screen = CurrentScreen();
  // At least one pixel each way, so that divisions by the size stay finite. The 1 in z leaves
  // distances unscaled.
  return {std::max(1, screen.width), std::max(1, screen.height), 1};
}

}  // namespace

Ref<Camera> Camera::Main() {
  const auto& cameras = AllEnabled();
  return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::AllEnabled() {
  auto& cameras = Global<Cameras>().enabled;
  // `depth` can be changed at any time, so the order is checked at each call. Cameras of equal
  // depth stay in the order in which they were enabled.
  if (!std::ranges::is_sorted(cameras, {}, &Camera::depth)) {
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
  }
  return cameras;
}

void Camera::OnEnable() { Global<Cameras>().enabled.push_back(this); }
void Camera::OnDisable() { std::erase(Global<Cameras>().enabled, this); }

float Camera::Aspect() const {
  const Vec3 size = ScreenScale();
  return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance) const {
  // A 60 degree view at distance 10 has a half height of 10 * tan(30°), about 5.77. An
  // orthographic view is the same at any distance.
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
  const Quat inverse = glm::conjugate(Transform().Rotation());
  // The conjugate undoes a unit rotation. The translation is rotated as well, because it applies
  // after the rotation.
  return Compose(inverse * -Transform().Position(), inverse, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtentAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = Transform().ToLocalDirection(point - Transform().Position());
  const Vec2 half = HalfExtentAt(local.z);
  // In perspective the extent is zero at the camera's own depth, so the middle stands in for a
  // division by zero. Behind the camera it is negative and the point comes out mirrored; callers
  // can tell by z.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z);
  return Transform().Position() + Transform().ToWorldDirection(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * ScreenScale(); }
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / ScreenScale()); }

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec3 origin = ScreenToWorldPoint({pixel, nearClip});
  // Going through a point on each clip plane serves both projections: orthographic rays come out
  // parallel, perspective ones spread.
  return {origin, Normalized(ScreenToWorldPoint({pixel, farClip}) - origin)};
}

}  // namespace engine
