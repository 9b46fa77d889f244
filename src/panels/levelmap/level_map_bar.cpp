/*
 * Builds the bar once at start: it fills the part for the levels already passed in the group, adds
 * a marker for each level type `ActionManager` returns, and stays hidden until `GameStart` pops it
 * in.
 */
#include "panels/levelmap/level_map_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"
#include "foundation/ui/pop_in.h"

namespace {

constexpr float kPopInSeconds = 0.3f;

}  // namespace

void LevelMapBar::OnStart() {
  CreateElements();
  GameManager::Instance().GameStart.Add(this, &LevelMapBar::Show);
  Object().SetActive(false);
}

void LevelMapBar::CreateElements() {
  // With stored level 6 and groups of 4, five levels are passed, one of them in this group, so
  // markers start at 5 - 1 + 1 = 5. A stored level below 1 counts as 1, and a group length of 0
  // skips the remainder, which would divide by zero.
  const int earlierLevels = std::max(PrefManager::GetLevel(), 1) - 1;
  const int passedInGroup = mapLevelCount == 0 ? earlierLevels : earlierLevels % mapLevelCount;
  fillImage->fillAmount = fillAmountPerLevel * static_cast<float>(passedInGroup);

  int level = earlierLevels - passedInGroup + 1;
  for (const LevelType type : ActionManager::GetLevelTypes(level, mapLevelCount)) {
    const engine::Template marker = EnumUtils::GetElement(elementsContainer, type).elementPrefab;
    createdElements.push_back(marker.Instantiate(Transform()).GetComponent<LevelMapElement>());
    createdElements.back()->Initialize(level);
    level = SaturatingAdd(level, 1);
  }
}

void LevelMapBar::Show() {
  Object().SetActive(true);
  PopIn(Object(), Transform().LocalScale(), kPopInSeconds);
}
