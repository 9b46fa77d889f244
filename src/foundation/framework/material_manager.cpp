/*
 * Looks up materials in two steps, first the container for an item type and then the list for a
 * material type, and gives back copies of both.
 */
#include "foundation/framework/material_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "extension/log.h"

std::vector<engine::MaterialPtr> MaterialContainer::GetMaterials(MaterialInfoType materialType) const {
  const auto found = std::ranges::find(materialData, materialType, &MaterialData::materialType);
  return found == materialData.end() ? std::vector<engine::MaterialPtr>() : found->mats;
}

MaterialContainer MaterialManager::GetMaterialContainer(ItemType itemType) const {
  const auto found = std::ranges::find(materialContainer, itemType, &MaterialContainer::itemType);
  if (found != materialContainer.end()) return *found;
  // A miss still yields a usable container: it has no entries, so `GetMaterials` on it returns an
  // empty list.
  BroventGames::Log::ErrorMessage(fmt::format("material data not found for {0}", engine::EnumName(itemType)));
  return {};
}
