/*
 * Keeps the list of scenes and switches between them in two steps. `Load` stores a copy of the
 * scene as the request and retires the old objects; `LoadRequested` later destroys them and builds
 * the new scene.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine::scenes {
namespace {

struct Scene {
  std::string name;
  std::function<void()> build;
};

struct SceneList {
  std::vector<Scene> scenes;
  std::optional<Scene> requested;
  std::string current;
};

SceneList& List() { return Global<SceneList>(); }

}  // namespace

void Add(std::string name, std::function<void()> build) {
  List().scenes.push_back({std::move(name), std::move(build)});
}

void Load(int index) {
  // `at` throws before anything is retired; -1 becomes a huge index and throws too.
  List().requested = List().scenes.at(static_cast<std::size_t>(index));
  World::Get().RetireScene();
}

void Load(std::string_view name) {
  const auto found = std::ranges::find(List().scenes, name, &Scene::name);
  if (found == List().scenes.end()) throw std::out_of_range(fmt::format("No scene is named {}", name));
  Load(static_cast<int>(found - List().scenes.begin()));
}

bool IsLoadPending() { return List().requested.has_value(); }

std::string CurrentName() { return List().current; }

void detail::LoadRequested() {
  if (!IsLoadPending()) return;
  World::Get().DestroyScene();
  // Taken after the teardown, whose hooks may still replace the request, and before the build,
  // which may make a new one.
  const Scene scene = *std::exchange(List().requested, std::nullopt);
  List().current = scene.name;
  Guarded(scene.name, [&] { World::Get().Wire(scene.build); });
}

}  // namespace engine::scenes
