#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

/// Every sound of the game. A clip's samples are made when it is first heard.
namespace content::sounds {

using Clip = std::shared_ptr<const engine::AudioClip>;

Clip Click();
Clip Tick();
Clip Shot();
Clip Explosion();
Clip Chime();
Clip Fanfare();

// The two music loops.
Clip Lullaby();
Clip Stroll();

}  // namespace content::sounds
