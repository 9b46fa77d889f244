/*
 * Adds the parts of combat that belong to the scene rather than to a gun: listeners and sound
 * controllers on the systems object, and the tap bar among the run controls. The tap bar reports
 * through two events, onTap for the badge's pulse and onTownTap for the feedback with its sound.
 */
#include "content/screens/combat_screen.h"

#include "content/combat/arsenal.h"
#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "content/scenes/layout.h"
#include "content/scenes/stage.h"
#include "content/sounds/sounds.h"
#include "engine/tween/tween.h"
#include "foundation/framework/prefab_manager.h"
#include "gameplay/buildings/collapse_sound_controller.h"
#include "gameplay/combat/bullet_sound_controller.h"
#include "gameplay/combat/item_listener.h"
#include "gameplay/hud/auto_tap_bar.h"
#include "gameplay/hud/tap_feedback.h"

namespace content {
namespace {

constexpr float kTapVolume = 0.6f;

void AddTapBar(SceneObject& parent) {
  SceneObject& root = Node(parent, "TapBar", layout::kTapBar);
  auto& tapBar = root.AddComponent<AutoTapBar>();
  Bar(root, "Bar", palette::kOrange, {});
  Label(root, "Hint", "Tap to speed up!", 32, {{0, 2}, {460, 48}});

  SceneObject& badge = Picture(root, "Badge", sprites::RoundButton(), {{-16, 2}, {76, 76}, anchor::kLeft},
                               palette::kAdvertisement)
                           .Object();
  Picture(badge, "Icon", engine::Sprite::Icon("⚡"), {{0, 3}, {52, 52}});
  tapBar.onTap.Add(badge, [&badge] {
    // Quick taps can come within the 0.2 seconds of a pulse. Ending the earlier tween by its id
    // lets the new one start from 1.35 again, without two of them setting the scale at once.
    engine::tween::Kill(badge.HashCode());
    engine::tween::Scale(badge.Transform(), 1, 0.2f).From(1.35f).Id(badge.HashCode());
  });

  SceneObject& feel = Node(root, "TapFeedback");
  auto& feedback = feel.AddComponent<TapFeedback>();
  feedback.sound = feel.AddComponent<engine::AudioSource>();
  feedback.sound->clip = sounds::Tap();
  feedback.sound->volume = kTapVolume;
  tapBar.onTownTap.Add(&feedback, &TapFeedback::Show);
}

}  // namespace

void AddCombat(Stage& stage) {
  stage.systems.AddComponent<ItemListener>().prefabManager =
      engine::resources::Load<PrefabManager>("ScriptableManagers/PrefabManager");
  // The pause between shot sounds is set in the arsenal, so it is tuned there along with the guns.
  stage.systems.AddComponent<BulletSoundController>().minPlayCooldown = TheArsenal().shotSoundCooldown;
  stage.systems.AddComponent<CollapseSoundController>().clip = sounds::Crumble();
  // Below the run controls, the bar shares their CanvasGroup and stays hidden until the run
  // starts.
  AddTapBar(stage.runControls);
}

}  // namespace content
