/*
 * Creates its audio sources once, as child objects, and answers each `PlayCollapseSound` with the
 * first idle one.
 */
#include "gameplay/buildings/collapse_sound_controller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"

void CollapseSoundController::OnCreate() {
  for (int i = 0; i < copies; ++i) {
    auto& source = engine::SceneObject::Create("Crumble", Transform()).AddComponent<engine::AudioSource>();
    source.clip = clip;
    sources.emplace_back(source);
  }
  ActionManager::PlayCollapseSound.Add(this, &CollapseSoundController::Crumble);
}

void CollapseSoundController::Crumble(int pieces) {
  const auto sounding =
      std::ranges::count_if(sources, [](const auto& source) { return source->IsPlaying(); });
  const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
  // With every source busy the collapse adds no sound, rather than cutting one short.
  if (idle == sources.end()) return;
  const float size = std::min(1.f, static_cast<float>(pieces) / static_cast<float>(piecesForLoudest));
  engine::AudioSource& source = **idle;
  // With the defaults, 20 pieces give a size of 0.5 and a volume of 0.925, or 0.4625 while one
  // other crumble sounds.
  source.volume = (quietest + (loudest - quietest) * size) / static_cast<float>(1 + sounding);
  source.pitch = pitches.Range(1 - pitchSpread, 1 + pitchSpread);
  source.Play();
}
