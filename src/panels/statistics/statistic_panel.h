#pragma once

#include "engine/scene/object_template.h"
#include "panels/statistics/statistic_info_card.h"

/// The block on the win panel that shows how long the level took. A time longer than any before is the
/// record.
class StatisticPanel final : public engine::Component {
 public:
  engine::Template statisticCardPrefab;  ///< Has a `StatisticInfoCard` at its root.
  engine::Ref<engine::SceneObject> crownGO;
  engine::Ref<engine::Transform> statisticCardsParent;
  engine::Ref<engine::Text> levelTextTMP;
  engine::Ref<engine::Text> gameTimeTextTMP;

 private:
  void OnStart() override;
  void ShowTime();
  void CreateCards();
};
