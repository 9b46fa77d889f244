#pragma once

#include <vector>

#include "foundation/state/level_map_element_container.h"
#include "panels/levelmap/level_map_element.h"

/// The markers of the current group of levels, on a bar that is filled up to the stored one. It shows when
/// the run starts.
class LevelMapBar final : public engine::Component {
 public:
  std::vector<LevelMapElementContainer>
      elementsContainer;  ///< Templates with a `LevelMapElement` at their root.
  engine::Ref<engine::Image> fillImage;
  int mapLevelCount = 4;  ///< Levels in a group.
  float fillAmountPerLevel = 0;

  const std::vector<engine::Ref<LevelMapElement>>& CreatedElements() const { return createdElements; }

 private:
  void OnStart() override;
  void CreateElements();
  void Show();

  std::vector<engine::Ref<LevelMapElement>> createdElements;
};
