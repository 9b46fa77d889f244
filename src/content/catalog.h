#pragma once

#include <memory>
#include <string>

#include "foundation/framework/audio_manager.h"
#include "foundation/framework/color_manager.h"
#include "foundation/framework/material_manager.h"
#include "foundation/framework/particle_manager.h"
#include "foundation/framework/pool_container.h"
#include "foundation/framework/prefab_manager.h"
#include "foundation/framework/sprite_manager.h"

namespace content {

/// The assets that several families of content add to. Each family has a `Register...(Catalog&)`, which runs
/// at the launch and so should only name templates and files, not build or paint them.
struct Catalog {
  PoolContainer& pools;
  AudioManager& audio;
  ColorManager& colors;
  ParticleManager& particles;
  PrefabManager& prefabs;
  SpriteManager& sprites;
  MaterialManager& materials;

  void AddPool(PoolType type, engine::Template objectTemplate, int size) {
    pools.pools.push_back({type, std::move(objectTemplate), size});
  }
};

/// Registers an asset under a resource path, and hands it out to be filled in.
template <class T>
T& AddAsset(std::string path, T value = {}) {
  const auto asset = std::make_shared<T>(std::move(value));
  engine::resources::Add(std::move(path), [asset] { return asset; });
  return *asset;
}

}  // namespace content
