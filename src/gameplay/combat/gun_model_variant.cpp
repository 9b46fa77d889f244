/*
 * Looks up the mesh list of a colour and hands its meshes to the filters by index.
 */
#include "gameplay/combat/gun_model_variant.h"

#include <algorithm>

#include <fmt/format.h>

#include "extension/log.h"

void GunModelVariant::SetModelVariant(GunColor color) {
  const auto holder = std::ranges::find(gunModelVariantContainer, color, &GunModelVariantHolder::color);
  for (std::size_t i = 0; i < modelMeshFilters.size(); ++i) {
    // Reports once and stops: with three filters and two meshes, the first two filters have
    // already changed.
    if (holder == gunModelVariantContainer.end() || i >= holder->modelMeshes.size()) {
      return BroventGames::Log::Message(fmt::format("{0} mesh data not found!", engine::EnumName(color)));
    }
    modelMeshFilters[i]->mesh = holder->modelMeshes[i];
  }
}
