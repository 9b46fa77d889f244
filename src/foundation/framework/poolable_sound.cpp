#include "foundation/framework/poolable_sound.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"

namespace BroventGames {

void PoolableSound::Init(const AudioContainer& item) {
  currentSoundContainer = item;
  source = Object().GetComponent<engine::AudioSource>();
  if (!item.realTime) ActionManager::ChangeTimeScaleStatus.Add(this, &PoolableSound::OnChangeTimeScaleStatus);
}

void PoolableSound::OnChangeTimeScaleStatus(bool) { source->SetEnabled(engine::time::Scale() != 0); }

void PoolableSound::OnFrame() {
  // Play also resumes without a word on the hub, when a freeze outlasts the last pause request.
  if (source && !source->Enabled() && engine::time::Scale() != 0) source->SetEnabled(true);
}

}  // namespace BroventGames
