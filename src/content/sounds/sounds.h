#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

/// Every sound of the game. Each clip is made once in a launch, and its samples when it is first heard. Those
/// that are heard most hold several takes.
namespace content::sounds {

using Clip = std::shared_ptr<const engine::AudioClip>;

Clip Click();
Clip Tick();
Clip Shot();
Clip Explosion();
/// What a building makes as it falls apart.
Clip Crumble();
/// A finger on the town.
Clip Tap();
Clip Chime();
Clip Fanfare();

// The two music loops.
Clip Lullaby();
Clip Stroll();

}  // namespace content::sounds
