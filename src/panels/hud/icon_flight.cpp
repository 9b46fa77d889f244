#include "panels/hud/icon_flight.h"

#include "engine/tween/tween.h"
#include "extension/log.h"
#include "extension/scene_object_ext.h"

namespace {

namespace tween = engine::tween;
using engine::Vec3;

constexpr float kStartScale = 0.7f;
constexpr float kGrowSeconds = 0.75f;
constexpr float kFlightSeconds = 1;
constexpr float kBow = 0.5f;  ///< World units by which the path strays from the straight line.

}  // namespace

void IconFlight::Prepare(engine::Transform& icon, Vec3 start) const {
  icon.SetPosition(start);
  icon.SetLocalScale(Vec3(scale * kStartScale));
  BroventGames::SceneObjectExt::SetLayerRecursively(icon.Object(), engine::kUiLayer);
}

void IconFlight::Launch(engine::Transform& icon, Vec3 target, engine::Owner owner,
                        std::function<void()> onArrival) const {
  const Vec3 start = icon.Position();
  const Vec3 bow(dir < 0 ? -kBow : kBow, 0, 0);
  tween::Scale(icon, scale, kGrowSeconds / speed).RealTime();
  tween::Rotate(icon, Vec3(0), kGrowSeconds / speed).RealTime();
  tween::Path(icon, {start + bow - engine::kUp * kBow, (start + target) / 2.f + bow, target},
              kFlightSeconds / speed, {.type = tween::PathType::CatmullRom})
      .Ease(engine::Ease::InOutSine)
      .RealTime()
      .OnComplete(owner, [onArrival = std::move(onArrival)] {
        try {
          onArrival();
        } catch (const std::exception&) {
          BroventGames::Log::ErrorMessage("Exception occured inside money fly particle process.");
        }
      });
}
