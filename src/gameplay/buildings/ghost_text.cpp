/*
 * Writes an amount on a pooled text, turns it to the camera and lets it rise for half a second
 * before it goes back to its pool. The numbers on show are kept in one global list, against which
 * each newcomer looks for a free place. A number joins the list when it is placed and leaves it on
 * its return to the pool.
 */
#include "gameplay/buildings/ghost_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/framework/pool_manager.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

constexpr float kRiseTime = 0.5f;
constexpr float kLeastRise = 4;
constexpr float kMostRise = 6;
constexpr float kPopTime = 0.14f;
constexpr float kVanishTime = 0.1f;
constexpr float kLineHeight = 1.25f;  ///< In font sizes, with room for the difference in the numbers' speeds.

/// Where a number may start, in its own widths and heights from its anchor, the best first. They lie over the
/// building, since a number that started above a tall roof would rise behind the counters.
constexpr Vec2 kPlaces[] = {{0, -1.8f},     {-1.1f, -2.1f}, {1.1f, -2.1f},  {-0.6f, -3.2f}, {0.6f, -3.2f},
                            {-0.6f, -0.7f}, {0.6f, -0.7f},  {-1.7f, -3.3f}, {1.7f, -3.3f},  {0, -4.3f}};

struct Numbers {
  engine::RandomGenerator random;
  std::vector<engine::Ref<engine::Transform>> shown;
};

}  // namespace

void GhostText::OnObjectInstantiate() {
  damageNumber = Object().GetComponentInChildren<engine::Text>(engine::Inactive::Include);
}

void GhostText::OnObjectReturnToPool() {
  // A number left in the list would go on blocking places while it lies in the pool. For one that
  // found no room this erases nothing.
  std::erase(engine::Global<Numbers>().shown, engine::Ref(&damageNumber->Transform()));
}

// All its tweens carry this id, so none runs on against a destroyed object.
void GhostText::OnDestroy() { tween::Kill(HashCode()); }

void GhostText::SetColor(engine::Color color) { damageNumber->color = color; }

void GhostText::Init(const engine::Transform& targetTransform, float damage, engine::Color clr) {
  damageNumber->text = fmt::format("${:.0f}", damage);
  SetColor(clr);
  Transform().SetPosition(targetTransform.Position());
  if (const auto camera = engine::Camera::Main()) Transform().LookAt(camera->Transform().Position());
  // Comes after the text, the position and the rotation are set, since it measures the text and
  // works in this object's own space.
  ShowWhereThereIsRoom();

  // A rise of 4 to 6 units in half a second makes 8 to 12 units per second, so neighbours drift
  // apart a little. The rise also brings an unseen number back to the pool.
  tween::MoveY(Transform(), engine::Global<Numbers>().random.Range(kLeastRise, kMostRise), kRiseTime)
      .Relative()
      .Ease(engine::Ease::Linear)
      .Id(HashCode())
      .OnComplete(this, [this] { PoolManager::ReturnItemToPool(Object(), PoolType::GhostText); });
}

void GhostText::ShowWhereThereIsRoom() {
  auto& shown = engine::Global<Numbers>().shown;
  // Drops those whose objects are gone, as the loop below reads the position of each.
  std::erase(shown, nullptr);
  std::vector<Vec2> taken;
  for (const auto& other : shown) taken.emplace_back(Transform().ToLocalPoint(other->Position()));

  const Vec2 size(damageNumber->PreferredSize().x, damageNumber->fontSize * kLineHeight);
  // Both boxes are taken to have the newcomer's size, so they overlap when their centres are
  // closer than that on both axes. At a size of 2 by 1, a number at (1.5, -1.8) blocks the first
  // place at (0, -1.8), but not the second at (-2.2, -2.1).
  const auto place = std::ranges::find_if(kPlaces, [&](Vec2 candidate) {
    return std::ranges::none_of(
        taken, [&](Vec2 other) { return glm::all(glm::lessThan(glm::abs(other - candidate * size), size)); });
  });
  // Set either way, because a reused text may still be disabled from its last flight.
  damageNumber->SetEnabled(place != std::end(kPlaces));
  if (!damageNumber->Enabled()) return;

  engine::Transform& number = damageNumber->Transform();
  shown.emplace_back(number);
  number.SetLocalPosition(Vec3(*place * size, 0));
  tween::Scale(number, 1, kPopTime).From(0.4f).Ease(engine::Ease::OutBack).Id(HashCode());
  // Starts 0.4 seconds in and ends together with the rise.
  tween::Scale(number, 0.3f, kVanishTime)
      .Delay(kRiseTime - kVanishTime)
      .Ease(engine::Ease::InQuad)
      .Id(HashCode());
}
