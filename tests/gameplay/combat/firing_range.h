/*
 * Launches the game with fixed remote values and builds rows of destructible pieces away from the
 * town. A test adds any keys of its own to setup, calls Open, and then uses Row, Grant and Take;
 * the controller of the latest row stays in building.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/gift_data.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/shatter.h"
#include "support/game_test.h"

/// The real game, waiting in its menu, with room for buildings of a test's own far from the town.
class FiringRange : public GameTest {
 protected:
  using Pieces = std::vector<engine::Ref<Shatter>>;

  static constexpr engine::Vec3 kSite{100, 0.5f, 0};
  // This and kMoney have to agree with the "100,5" that Open sets, since tests expect pieces of
  // 100 health that pay 5.
  static constexpr float kHealth = 100;
  static constexpr int kMoney = 5;

  void Open(int debrisSeconds = 2) {
    SkipIntroductions();
    // The keys are put in place before Launch, so that the game starts with them.
    setup.remoteKeys.emplace_back("level_difficulty_funnel", "100,5");
    setup.remoteKeys.emplace_back("shatter_destroy_wait_time", std::to_string(debrisSeconds));
    setup.remoteKeys.emplace_back("default_card_drop_rate", "0");
    Launch();
    Frames(2);
  }

  /// A row of pieces along x, each joined to the next. The first is the root.
  Pieces Row(int count, engine::Vec3 from = kSite, engine::Vec3 step = engine::kRight) {
    Pieces pieces;
    engine::Wired([&] {
      auto& site = engine::SceneObject::Create("Row");
      site.Transform().SetPosition(from);
      for (int i = 0; i < count; ++i) {
        auto& object = engine::SceneObject::Create("Piece", site.Transform());
        object.Transform().SetLocalPosition(step * static_cast<float>(i));
        object.AddComponent<engine::BoxCollider>();
        auto& piece = object.AddComponent<Shatter>();
        piece.isRootShatter = i == 0;
        if (i > 0) {
          // Links run both ways, so neighbours can be followed from either side: three pieces are
          // joined 0-1 and 1-2.
          piece.neighbours.push_back(pieces.back());
          pieces.back()->neighbours.emplace_back(piece);
        }
        pieces.emplace_back(piece);
      }
      building = site.AddComponent<BuildingController>();
      building->ghostTextTR = site.Transform();
      // Comes last, once the pieces exist as children of the site and are linked.
      building->SetShatterGroups();
    });
    Frame();
    return pieces;
  }

  // Values of the same card add up, and a negative one takes a grant back.
  static void Grant(InventoryElementType card, float value) {
    ActionManager::OnInventoryGiftEarned(std::array{InventoryGiftData{card, value}});
  }

  // The pooled object must carry a T, since the result of GetComponent is dereferenced directly.
  template <class T>
  static T& Take(PoolType type, engine::Vec3 position) {
    return *PoolManager::GetItemFromPool(type, position)->GetComponent<T>();
  }

  engine::Ref<BuildingController> building;  ///< The latest row.
};
