#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::scenes {

/// Registers the next scene: the first has index 0. `build` makes its objects, `Wired`.
void Add(std::string name, std::function<void()> build);

/// Replaces the current scene at the start of the next frame. From this call on, none of the old scene's
/// hooks, handlers, routines or tweens run but its teardown. Throws when there is no such scene.
void Load(int index);
void Load(std::string_view name);

/// True from `Load` until the old scene is gone.
bool IsLoadPending();

/// Empty before the first load.
std::string CurrentName();

namespace detail {
void LoadRequested();
}

}  // namespace engine::scenes
