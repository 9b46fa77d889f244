#include "gameplay/train/wagon_base.h"

#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "gameplay/rails/hexagonal_path_data.h"
#include "gameplay/rails/path_utils.h"

void WagonBase::StartPathAt(double seconds) {
  pathTween.Kill();
  Transform().SetPosition(wagonPathData->path.front());
  pathTween = EnumUtils::StartPath(Transform(), wagonPathData->path, wagonPathData->pathTime);
  // Many passes in, so that there is room to follow behind the start and to run backwards.
  pathTween.GoTo(seconds + pathTween.Duration() * GameUtils::PATH_LOOP_MULTIPLIER);
  ActionManager::AddTween(pathTween, Object());
}
