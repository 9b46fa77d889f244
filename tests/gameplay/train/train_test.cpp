/*
 * Launches the game with a chosen saved train and checks what the player would see of it:
 * coupling, merging, guns, rails, offers and saving. Most steps go through the static hooks of
 * `ActionManager`: a test sets a hook or calls an event, lets frames pass, then reads the train,
 * the save or a list filled by its own handlers. Saved levels, preferences and remote keys have to
 * be in place before a launch, while hooks are set after it. Frames advance only when a test asks
 * for them, so effects can be interrupted at a chosen moment.
 */
#include "support/train_test.h"

#include <cmath>
#include <string>

#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/combat/gun_base.h"
#include "gameplay/rails/hexagonal_path_data.h"
#include "gameplay/rails/rail_system.h"
#include "gameplay/train/locomotive_direction_button.h"
#include "gameplay/train/tween_container.h"
#include "gameplay/train/wagon_particle_controller.h"
#include "support/rail_builder.h"

namespace {

using engine::Owner;
using engine::Vec3;
using enum IncrementButtonType;

class TrainRunTest : public TrainTest {
 protected:
  /// The train circles in the menu, where no gun fires.
  void LaunchWith(const Levels& levels) {
    // The save must be written first, because the launch builds the train from it.
    SaveTrain(levels);
    Relaunch();
  }

  // Starts again from whatever is saved at that moment, which is how tests prove that a merge or a
  // new train was stored and not just shown.
  void Relaunch() {
    SkipIntroductions();
    Launch();
    Frame();
  }

  static void Complete(IncrementButtonType type) { ActionManager::IncrementButtonProcessCompleted(type); }

  /// `slack` is in seconds of path time.
  static void ExpectCoupled(double slack = 1e-4) {
    // Each wagon is measured against the car directly ahead, so the locomotive leads the first
    // wagon and the loop then hands that role down the train.
    const WagonBase* leader = &Train();
    for (const auto& wagon : Train().ConnectedWagons()) {
      // `wagonOffset` is a time in seconds and the speed is in units per second, so the product is
      // the distance between two cars.
      const float spacing = leader->wagonOffset * Train().wagonFollowSpeed;
      const Vec3 gap = leader->Transform().Position() - wagon->Transform().Position();
      // Only the part of the gap along the wagon's heading counts. In a bend the straight line
      // between two cars is shorter than the path between them, hence the tolerance of a fifth.
      EXPECT_NEAR(glm::dot(gap, wagon->Transform().Forward()), spacing, spacing * 0.2f);
      // The path is a loop, so times on both sides of its seam must compare as close. With a
      // duration of 20, a difference of 19.99995 becomes -0.00005, which passes.
      EXPECT_NEAR(std::remainder(leader->GetWagonPathTime(1) - wagon->PathTween().Position(),
                                 wagon->PathTween().Duration()),
                  0, slack);
      leader = wagon.Get();
    }
    // One tween for each wagon and one for the locomotive. A merged wagon that kept its tween
    // would show up here.
    EXPECT_EQ(std::ssize(The<TweenContainer>().ExistTweensInfo()), Train().ConnectedWagonCount() + 1);
  }

  /// Units per second; negative when it runs backwards.
  float SpeedOf(const WagonBase& car) {
    // Measuring costs a frame: the whole game moves on, so two calls in a row do not see the same
    // moment.
    const Vec3 before = car.Transform().Position();
    Frame();
    return glm::dot(car.Transform().Position() - before, car.Transform().Forward()) /
           static_cast<float>(kFrame);
  }

  // Looks at the first renderer of the first item only, as a sample for the whole wagon.
  static bool IsGolden(const Wagon& wagon) {
    const FlashEffectItem& item = wagon.flashableItems.front();
    return item.rends.front()->SharedMaterials() == item.goldenMats;
  }
};

TEST_F(TrainRunTest, StaysCoupledAtAnySpeedAndInBothDirections) {
  LaunchWith({0, 1, 2});
  const float plain = Train().wagonFollowSpeed;
  const engine::SceneObject& smoke = *The<WagonParticleController>().particleGO;
  EXPECT_NEAR(SpeedOf(Train()), plain, 0.2f);
  ExpectCoupled();

  // This 0.5 and the tap amount of 2 are expected to add up to 2.5 times the plain speed, the
  // factor used in the checks below.
  ActionManager::SpeedValue.Set(Owner::Nobody(), [] { return 0.5f; });
  ActionManager::OnTapAmountChange(2);
  // Half a lap's time at 2.5 times the speed is 1.25 laps, so the cars cross the seam of the loop
  // at least once.
  Wait(Train().PathTween().Duration() / 2);
  ExpectCoupled();

  ActionManager::ChangeTrainDirection();
  // The wagon joins while the train runs backwards. It gets index 3, and its own speed is then
  // measured in both directions.
  ActionManager::AddWagon();
  Wait(2);
  EXPECT_NEAR(SpeedOf(WagonAt(3)), -2.5f * plain, 0.5f);
  EXPECT_FALSE(smoke.ActiveSelf());
  ExpectCoupled();

  ActionManager::ChangeTrainDirection();
  EXPECT_NEAR(SpeedOf(WagonAt(3)), 2.5f * plain, 0.5f);
  EXPECT_TRUE(smoke.ActiveSelf());
  EXPECT_EQ(ActionManager::GetTargetWagon(Train().Transform().Position()).Get(), &WagonAt(0));
}

TEST_F(TrainRunTest, AMergePromotesTheForemostAndTheRestRollUpWithoutALeap) {
  LaunchWith({1, 0, 1, 3, 4, 4, 5});
  // References are taken before the merge, since indices shift afterwards: what was wagon 3 is
  // then found at index 2.
  Wagon& survivor = WagonAt(0);
  Wagon& consumed = WagonAt(2);
  Wagon& last = WagonAt(6);
  const auto oldMesh = survivor.body->mesh;

  Complete(Merge);
  // The pair of 1s merges before the pair of 4s, and the result stays in the place of the
  // foremost. The 4s wait for the second merge.
  EXPECT_EQ(WagonLevels(), (Levels{2, 0, 3, 4, 4, 5}));
  EXPECT_NE(survivor.body->mesh, oldMesh);
  // A gun's number is one above the level of its wagon, so level 2 carries `Turret_3`.
  EXPECT_EQ(survivor.ConnectedGun()->GunType(), PoolType::Turret_3);
  EXPECT_EQ(survivor.ConnectedGun()->BulletDamage(), survivor.WagonData().wagonBulletDamage);

  for (int frame = 0; frame < 100; ++frame) {
    // Taken ahead of the second merge, so that a jump made inside the merge call itself would also
    // count as movement.
    const Vec3 before = last.Transform().Position();
    if (frame == 20) {
      // At frame 20 the consumed wagon is still in the air, so the second merge starts while the
      // first is being shown.
      EXPECT_GT(consumed.Transform().Position().y, 10);
      Complete(Merge);
    }
    Frame();
    const float moved = glm::distance(before, last.Transform().Position());
    // The lower bound catches a train that halts to close the gap, the upper one a wagon that
    // jumps into it.
    ASSERT_GT(moved, 0.05f) << frame;
    ASSERT_LT(moved, 0.5f) << frame;
  }
  EXPECT_FALSE(consumed.Object().ActiveSelf());
  EXPECT_EQ(survivor.Transform().LocalScale(), Vec3(1));
  ExpectCoupled();

  Relaunch();
  EXPECT_EQ(WagonLevels(), (Levels{2, 0, 3, 5, 5}));
}

TEST_F(TrainRunTest, MergesFollowTheCountTheLimitAndTheBonus) {
  struct Case {
    const char* mergeCount;
    bool bonus;
    Levels before, after;
  };
  // Level 6 is the top, so {6, 6, 5, 5} skips the 6s and merges the 5s. A bonus turns two 3s into
  // 5 (3 + 1 + 1), but two 4s also end at 5. With a count of three, {1, 0, 1, 0, 0} uses up the 0s
  // and puts a 1 where the first of them stood, while two 0s are too few and stay.
  for (const Case& each : std::vector<Case>{{"2", false, {0, 0, 0}, {1, 0}},
                                            {"2", false, {6, 6, 5, 5}, {6, 6, 6}},
                                            {"2", true, {3, 3}, {5}},
                                            {"2", true, {4, 4}, {5}},
                                            {"3", false, {1, 0, 1, 0, 0}, {1, 1, 1}},
                                            {"3", false, {0, 0}, {0, 0}}}) {
    setup.remoteKeys = {{"merge_count", each.mergeCount}};
    LaunchWith(each.before);
    ActionManager::HasExtraMergeLevel.Set(Owner::Nobody(), [bonus = each.bonus] { return bonus; });
    Complete(Merge);
    EXPECT_EQ(WagonLevels(), each.after);
  }
}

TEST_F(TrainRunTest, AHurriedPlayerLeavesNoWagonMisshapenOrGolden) {
  LaunchWith({0, 0});
  ActionManager::OnRWOfferActivated(OfferType::GoldenGun);
  EXPECT_TRUE(IsGolden(WagonAt(1)));
  // Three frames are too short for an effect to finish, so each purchase and merge cuts into the
  // one before.
  for (int round = 0; round < 6; ++round) {
    Complete(AddWagon);
    Frames(3);
    Complete(Merge);
    Frames(3);
  }
  Wait(1.5);
  ActionManager::OnRWOfferCompleted(OfferType::GoldenGun);
  // Ten purchases without a frame between them, after the offer has ended: none may still come out
  // golden.
  for (int i = 0; i < 10; ++i) Complete(AddWagon);
  Wait(1);
  for (const auto& wagon : Train().ConnectedWagons()) {
    EXPECT_FALSE(IsGolden(*wagon));
    EXPECT_NEAR(wagon->Transform().Scale().x, 1, 1e-4f);
    EXPECT_NEAR(wagon->ConnectedGun()->Transform().Scale().x, 1, 1e-4f);
  }
  ExpectCoupled();

  // A wagon bought during an offer never heard its activation, so it has to learn of it from this
  // hook.
  ActionManager::ActiveOffers.Set(Owner::Nobody(), [] { return std::vector{OfferType::GoldenGun}; });
  Complete(AddWagon);
  EXPECT_TRUE(IsGolden(*Train().ConnectedWagons().back()));
}

TEST_F(TrainRunTest, AnOddSaveStillGivesATrain) {
  SaveTrain({99, -1, -7});
  // Order follows the saved index and not the place in the list: with index 5 the wagon of level
  // 99 moves behind the other two.
  SaveSystemController::GetAllPurchasedTrains().front()->wagonSaveData.front()->UpdateWagonIndex(5);
  setup.prefs["rail_index"] = 7;
  Relaunch();
  ASSERT_EQ(WagonLevels(), (Levels{-1, -7, 99}));
  // Level -1 stands for a wagon without a gun. Other levels out of range are brought to the
  // nearest gun: -7 gets the first and 99 the seventh.
  EXPECT_FALSE(WagonAt(0).ConnectedGun());
  EXPECT_EQ(WagonAt(1).ConnectedGun()->GunType(), PoolType::Turret_1);
  EXPECT_EQ(WagonAt(2).ConnectedGun()->GunType(), PoolType::Turret_7);

  SaveSystemController::GetAllPurchasedTrains().clear();
  // Without this write the emptied list would exist in memory only, and the next launch would read
  // the old trains.
  SaveSystemController::WriteData();
  Relaunch();
  EXPECT_EQ(WagonLevels(), Levels{0});
}

TEST_F(TrainRunTest, AWagonWithoutALevelTakesNoGunFromItsFormerLife) {
  setup.remoteKeys = {{"add_wagon_level_funnel", "0.100"}};
  LaunchWith({0, 0, 1, 2});
  ActionManager::HasExtraWagon.Set(Owner::Nobody(), [] { return false; });
  const Wagon& consumed = WagonAt(1);
  Complete(Merge);
  // Gives the merged wagon time to return to the pool, from which the next purchase must take it.
  Wait(1);
  Complete(AddWagon);
  ASSERT_EQ(WagonLevels(), (Levels{1, 1, 2, -1}));
  // A precondition for the last check: on any other object, a missing gun would say nothing about
  // what is left from before.
  ASSERT_EQ(&WagonAt(3), &consumed) << "the pool gives back the merged wagon";
  EXPECT_FALSE(WagonAt(3).ConnectedGun());
}

TEST_F(TrainRunTest, AZoneLocksTheGunThatEntersIt) {
  LaunchWith({0});
  // Locking comes first, as unlocking shows an effect only on a gun that is locked.
  for (const GunLockType type : {GunLockType::LockTheGun, GunLockType::UnlockTheGun}) {
    engine::SceneObject& zone = engine::SceneObject::Create("Zone");
    zone.Transform().SetPosition(Train().Transform().Position() + engine::kUp);
    zone.AddComponent<engine::BoxCollider>().SetTrigger(true);
    zone.AddComponent<GunLockTrigger>().gunLockType = type;
    // The zone stands where the locomotive is now, and the first wagon reaches that spot
    // `wagonOffset` seconds later.
    Wait(Train().wagonOffset);
    EXPECT_EQ(WagonAt(0).ConnectedGun()->CanShot(), type == GunLockType::UnlockTheGun);
  }
}

TEST_F(TrainRunTest, MovesToTheNextRailAfterItsPassAndWinsAfterTheLast) {
  LaunchWith({0, 1});
  engine::DestroyNow(engine::Ref<engine::Component>(The<RailSystem>()));
  const std::vector<Vec3> second{{0, 0, 0}, {0, 0, 60}};
  // Shared, because handlers registered for `Nobody` are not tied to this test's local variables
  // and may outlive them.
  const auto heard = std::make_shared<std::vector<std::string>>();
  engine::Wired([&] {
    engine::SceneObject& system = engine::SceneObject::Create("TwoRails");
    system.AddComponent<RailSystem>().onInitialized.Add(Owner::Nobody(),
                                                        [heard] { heard->push_back("initialized"); });
    // The first rail repeats the path that the train is already on, so a change of path can only
    // mean the second rail.
    BuildRail(system.Transform(), Train().wagonPathData->path);
    BuildRail(system.Transform(), second);
  });
  Frame();
  ActionManager::RailCompleted.Add(Owner::Nobody(), [heard] { heard->push_back("completed"); });
  ActionManager::GameEnd.Add(Owner::Nobody(), [heard](bool won) { heard->push_back(won ? "won" : "lost"); });

  ActionManager::EnemySpawnProcessCompleted();
  // The index is saved as soon as the enemies are done, but the train finishes its pass first: a
  // second later it is still on the old path.
  EXPECT_EQ(PrefManager::RailIndex(), 1);
  Wait(1);
  EXPECT_NE(Train().wagonPathData->path, second);
  Until([&] { return Train().wagonPathData->path == second; }, 60);
  // The wagon reaches the end of the old path after the locomotive, so it needs this time to
  // change over too.
  Wait(2);
  EXPECT_EQ(WagonAt(1).wagonPathData, Train().wagonPathData);
  ExpectCoupled(2 * kFrame);  // A wagon changes over before its leader has moved in that frame.

  ActionManager::EnemySpawnProcessCompleted();
  EXPECT_EQ(*heard, (std::vector<std::string>{"initialized", "completed", "completed", "won"}));
  EXPECT_EQ(PrefManager::RailIndex(), 0);
}

TEST_F(TrainRunTest, ABonusWagonCountsAsBoughtAndAMergeThatCannotBeDoesNotCount) {
  LaunchWith({3});
  const auto counted = std::make_shared<std::vector<AchievementType>>();
  const auto bonuses = std::make_shared<std::vector<IncrementButtonType>>();
  const auto statuses = std::make_shared<int>(0);
  ActionManager::UpdateAchievementData.Add(
      Owner::Nobody(), [counted](AchievementType type, float) { counted->push_back(type); });
  ActionManager::BonusIncrementProcess.Add(Owner::Nobody(),
                                           [bonuses](IncrementButtonType type) { bonuses->push_back(type); });
  ActionManager::MergeStatusChanged.Add(Owner::Nobody(), [statuses](bool) { ++*statuses; });
  ActionManager::HasExtraWagon.Set(Owner::Nobody(), [] { return true; });
  ActionManager::HasExtraMergeLevel.Set(Owner::Nobody(), [] { return false; });

  // The lone wagon of level 3 has no partner, so this merge does nothing. The single `AddWagon`
  // brings two wagons, the bought one and the bonus.
  for (const auto type : {Merge, Speed, Income, AddWagon}) Complete(type);
  EXPECT_EQ(WagonLevels(), (Levels{3, 0, 0}));
  EXPECT_EQ(WagonAt(1).SaveData()->wagonIndex, 2) << "one past the number of wagons that it found";
  EXPECT_EQ(*bonuses, std::vector{AddWagon});
  EXPECT_EQ(*statuses, 4) << "once for each completion, the bonus wagon included";

  Complete(Merge);
  EXPECT_EQ(WagonLevels(), (Levels{3, 1}));
  // Two purchases and one merge: the first merge, which found no pair, left no entry.
  EXPECT_EQ(*counted,
            (std::vector{AchievementType::BuyWagon, AchievementType::BuyWagon, AchievementType::Merge}));
}

TEST_F(TrainRunTest, ASecondTrainIsSavedAndTheFirstStaysTheActiveOne) {
  LaunchWith({2});
  EXPECT_EQ(ActionManager::AddNewLocomotive()->ConnectedWagonCount(), 1);
  Relaunch();
  EXPECT_EQ(engine::FindComponents<Locomotive>().size(), 2u);
  // Two locomotives exist, and the levels are still those of the first.
  EXPECT_EQ(WagonLevels(), Levels{2});
}

TEST_F(TrainRunTest, ADirectionButtonReversesIt) {
  LaunchWith({0});
  engine::SceneObject& object = engine::SceneObject::Create("Reverse");
  auto& button = object.AddComponent<engine::Button>();
  // Added after the `Button` on the same object, whose click it answers.
  object.AddComponent<LocomotiveDirectionButton>();
  EXPECT_GT(SpeedOf(Train()), 0);
  button.clicked();
  EXPECT_LT(SpeedOf(Train()), 0);
}

TEST_F(TrainRunTest, RepeatedHitEffectsLeaveAWagonAsItWas) {
  LaunchWith({0});
  Wagon& wagon = WagonAt(0);
  const FlashEffectItem& looks = wagon.flashableItems.front();
  // Each hit lands while the last effect may still be running. An effect that took the swollen
  // size or the flash material for the normal look would leave the wagon that way.
  for (int hit = 0; hit < 3; ++hit) {
    wagon.DamageEffect();
    wagon.FlashEffect();
    Wait(0.15);
    EXPECT_GT(wagon.wagonModelParent->LocalScale().x, 1.05f);
    EXPECT_EQ(looks.rends.front()->SharedMaterials(), looks.flashMats);
  }
  wagon.Die();
  // The materials are back at once on death, whereas the size has 0.6 seconds to settle.
  EXPECT_EQ(looks.rends.front()->SharedMaterials(), looks.defaultMats);
  Wait(0.6);
  EXPECT_EQ(wagon.wagonModelParent->LocalScale(), Vec3(1));
}

}  // namespace
