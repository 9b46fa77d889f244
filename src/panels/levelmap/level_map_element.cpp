/*
 * Sets a marker's look once, from how its level compares with the stored one: lower levels take
 * the passed colour, and the equal one is enlarged.
 */
#include "panels/levelmap/level_map_element.h"

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/pref_manager.h"

void LevelMapElement::EnlargeIfCurrent(int level, float scale) {
  Transform().SetLocalScale(engine::Vec3(level == PrefManager::GetLevel() ? scale : 1));
}

void LevelMapLevelInfo::Initialize(int level) {
  levelTMP->text = std::to_string(level);
  if (level < PrefManager::GetLevel()) bgImage->color = passedElementColor;
  EnlargeIfCurrent(level, scaleMultiplier);
}
