/*
 * Starts a run with the train's guns switched off, activates the airstrike offer, and watches the
 * planes and the helicopter that it brings. CallAirSupport starts the run itself, so remote keys
 * have to be in setup before it is called. The tests then sample positions, damage and bullet
 * sounds over time, and check that planes and helicopter end independently of each other.
 */
#include <set>

#include "foundation/remote/remote_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/air_strike.h"
#include "gameplay/combat/gun_base.h"
#include "gameplay/combat/helicopter.h"
#include "gameplay/combat/rocket.h"
#include "gameplay/level/level_controller.h"
#include "support/train_test.h"

namespace {

using engine::FindComponents;
using engine::Ref;
using engine::Vec3;

/// A run in which only the air support fires.
class AirSupportTest : public TrainTest {
 protected:
  void CallAirSupport() {
    setup.prefs["Level"] = 20;
    SkipIntroductions();
    SaveTrain({0, 1, 2});
    StartRun();
    for (const auto& gun : FindComponents<GunBase>()) gun->ChangeStatus(false);
    ActionManager::OnRWOfferActivated(OfferType::Airstrike);
    Frame();
    planes = The<AirStrike>();
    helicopter = The<Helicopter>();
  }

  // Refs turn false once their object is destroyed, which is how the tests notice that either has
  // left.
  Ref<AirStrike> planes;
  Ref<Helicopter> helicopter;
};

TEST_F(AirSupportTest, ThePlanesBombTheTownFlyOnAtTheirHeightAndLeaveTheHelicopterBehind) {
  CallAirSupport();
  const auto level = ActionManager::ActiveLevelController();
  const float height = planes->planeGroup->Position().y;
  const std::size_t planeCount = planes->planeModels.size();
  EXPECT_GT(planes->planeModels.front()->Position().y, level->viewHeight);

  std::set<std::pair<float, float>> hitsOnTown;
  Until(
      [&] {
        if (!planes) return true;
        EXPECT_NEAR(planes->planeGroup->Position().y, height, 0.001);
        for (const auto& bomb : FindComponents<Rocket>()) {
          const Vec3 at = bomb->Transform().Position();
          // Collects the x, z places of rockets over the town, at any height. The set merges a
          // rocket seen again at the same place, so three planes would need at least 2 x 3 = 6
          // places.
          if (std::hypot(at.x, at.z) < level->viewRadius) hitsOnTown.emplace(at.x, at.z);
        }
        Wait(0.25);
        return false;
      },
      40);
  EXPECT_GE(hitsOnTown.size(), 2 * planeCount);
  EXPECT_TRUE(helicopter);
}

TEST_F(AirSupportTest, TheHelicopterFiresTheTrainsDamageEveryPeriodUntilItsOwnOfferEnds) {
  setup.remoteKeys = {{"helicopter_damage_multiplier", "0.5"}};
  CallAirSupport();
  float trainDamage = 0;
  for (const auto& gun : FindComponents<GunBase>()) trainDamage += gun->BulletDamage();
  EXPECT_FLOAT_EQ(helicopter->stats.Damage, trainDamage / 2);

  // One piece, wherever the helicopter is, at a bearing of -30 degrees from its post.
  const Vec3 post = ActionManager::ActiveLevelController()->HelicopterPoint()->Position();
  const Ref<Shatter> piece = ActionManager::GetShatter(post);
  // The offsets -50 and 50 x 1.732 = 86.6 give atan(-50 / 86.6) = -30 degrees, which is the yaw of
  // 330 expected below.
  piece->Transform().SetPosition({post.x - 50, 0, post.z + 50 * std::sqrt(3.f)});
  ActionManager::GetShatter.Set(piece, [piece](Vec3) { return piece; });
  Wait(1.4);
  int bullets = 0;
  ActionManager::PlayBulletSound.Add(helicopter, [&] { ++bullets; });
  // The end of another offer must not stop the firing.
  ActionManager::OnRWOfferCompleted(OfferType::Income);
  Wait(2);
  // Eight bullets per fire point in 2 s make one every 0.25 s.
  EXPECT_EQ(bullets, 8 * std::ssize(helicopter->firePoints));
  EXPECT_LT(glm::distance(helicopter->Transform().EulerAngles(), Vec3(5, 330, 0)), 0.1f);
  EXPECT_LT(helicopter->Transform().Position().y, post.y - 1);
  EXPECT_FLOAT_EQ(engine::FindComponent<BulletBase>()->GetDamage() * std::ssize(helicopter->firePoints),
                  helicopter->stats.Damage);

  ActionManager::OnRWOfferCompleted(OfferType::Airstrike);
  bullets = 0;
  Wait(1.1);
  EXPECT_EQ(bullets, 0);
  EXPECT_FALSE(helicopter);
  EXPECT_TRUE(planes);
}

}  // namespace
