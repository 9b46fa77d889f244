/*
 * Assembles the game at launch: scenes first, then the manager assets, then the content that fills
 * them. RegisterManagers creates the managers and gathers most of them in a Catalog, which
 * Register passes to the steps that add pools, sounds, sprites or materials. Steps without that
 * argument do their own registering. Nothing here runs the game; it only makes things known by
 * name or type.
 */
#include "content/content.h"

#include "content/advertising/advertising.h"
#include "content/bosses/bosses.h"
#include "content/cards/cards.h"
#include "content/catalog.h"
#include "content/combat/air_support.h"
#include "content/combat/effects.h"
#include "content/combat/guns.h"
#include "content/combat/projectiles.h"
#include "content/offers/offers.h"
#include "content/rooms/rooms.h"
#include "content/scenes/bootstrap_scene.h"
#include "content/scenes/main_scene.h"
#include "content/screens/achievements_screen.h"
#include "content/screens/currency_screen.h"
#include "content/screens/daily_gift_screen.h"
#include "content/screens/deals_screen.h"
#include "content/screens/level_end_screen.h"
#include "content/screens/shop_screen.h"
#include "content/screens/wheel_screen.h"
#include "content/sounds/sounds.h"
#include "content/town/levels.h"
#include "content/train/train.h"
#include "content/train/upgrades.h"
#include "engine/scene/scenes.h"
#include "foundation/framework/system_control_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/level_manager.h"

namespace content {
namespace {

// LevelManager and SystemControlManager are registered but have no place in the catalog, so later
// steps cannot reach them through it. The path strings are the names the assets are registered
// under and must match those used to load them.
Catalog RegisterManagers() {
  AddAsset<LevelManager>("ScriptableManagers/LevelManager");
  AddAsset<SystemControlManager>("ScriptableManagers/SystemControlManager");
  return {
      .pools = AddAsset<PoolContainer>(PoolContainer::kResourcePath),
      .audio = AddAsset<AudioManager>("ScriptableManagers/AudioManager"),
      .colors = AddAsset<ColorManager>("ScriptableManagers/ColorManager"),
      .particles = AddAsset<ParticleManager>("ScriptableManagers/ParticleManager"),
      .prefabs = AddAsset<PrefabManager>("ScriptableManagers/PrefabManager"),
      .sprites = AddAsset<SpriteManager>("ScriptableManagers/SpriteManager"),
      .materials = AddAsset<MaterialManager>("ScriptableManagers/MaterialManager"),
  };
}

void RegisterSounds(Catalog& catalog) {
  // The assignment replaces the whole list, so a sound added to it earlier would be lost. The
  // click and the tick run in real time; the shot does not. The shot's wide pitch range keeps
  // rapid fire from sounding like one repeated sample.
  catalog.audio.sounds = {
      {.type = SoundType::Default, .clip = sounds::Click(), .realTime = true},
      {.type = SoundType::SpinTick, .clip = sounds::Tick(), .pitchRange = {0.95f, 1.05f}, .realTime = true},
      {.type = SoundType::Bullet, .clip = sounds::Shot(), .pitchRange = {0.8f, 1.25f}},
  };
}

}  // namespace

void Register() {
  // Must stay ahead of the main scene, because the game starts with the scene that is added first.
  engine::scenes::Add("Bootstrap", BuildBootstrapScene);
  engine::scenes::Add(std::string(ConstantUtils::MAIN_SCENE), BuildMainScene);

  // Has to come before the steps below that take the catalog, since they write into the managers
  // it names.
  Catalog catalog = RegisterManagers();
  RegisterSounds(catalog);
  RegisterLevels();

  RegisterTrain(catalog);
  RegisterUpgrades();

  RegisterGuns(catalog);
  RegisterProjectiles(catalog);
  RegisterEffects(catalog);

  RegisterAirSupport(catalog);
  RegisterBosses(catalog);

  RegisterStatisticCards();

  RegisterCurrencyIcons(catalog);
  RegisterDailyGifts();

  RegisterAdvertising();
  RegisterOffers(catalog);

  RegisterCards();

  RegisterRooms();

  RegisterAchievements();
  RegisterDeals();
  RegisterWheel();
  RegisterShop();
}

}  // namespace content
