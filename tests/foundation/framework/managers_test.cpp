/*
 * Tests the root manager and the managers it wakes: colours and materials, level analytics,
 * screen-dependent sizes, sounds and particle effects. A test or fixture fills the manager assets
 * first and then calls BroventManager::Instance(), which wakes the root and makes the handlers of
 * ActionManager available. Sounds and effects are borrowed from pools and return after a time, so
 * these tests step the clock with Wait and compare references to see which object was reused.
 */
#include "engine/render/particle_system.h"
#include "foundation/foundation_test.h"
#include "foundation/framework/color_manager.h"
#include "foundation/framework/material_manager.h"
#include "foundation/framework/object_size_setter.h"
#include "foundation/framework/pooled_object.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"

namespace {

using engine::SceneObject;
using RootTest = FoundationTest;

TEST_F(RootTest, WakesOncePerSceneAndAnswersWhileItWakes) {
  // Both names contain the manager's type name, and the one registered first is expected from the
  // root.
  AddAsset<ColorManager>("ScriptableManagers/Night ColorManager 2");
  AddAsset<ColorManager>("ScriptableManagers/ColorManager");
  const auto materials = AddAsset<MaterialManager>("ScriptableManagers/MaterialManager");
  std::vector<engine::Ref<BroventManager>> rootsSeen;
  const engine::Template gun("Gun", [&](SceneObject& root) {
    root.AddComponent<PoolableObject>().onObjectCreated.Add(root, [&] {
      // The hook runs while the root is still waking and filling its pools. Instance must return
      // that same root instead of starting another, and the material manager must already be
      // there.
      rootsSeen.push_back(BroventManager::Instance());
      EXPECT_TRUE(BroventManager::Instance().MaterialManager());
    });
  });
  // A pool of one object makes the hook run once per scene, so the length of rootsSeen counts the
  // wakings.
  poolTable->pools = {{PoolType::Turret_1, gun, 1}};

  const engine::Ref root = &BroventManager::Instance();
  EXPECT_EQ(rootsSeen, std::vector{engine::Ref(&BroventManager::Instance())});
  EXPECT_EQ(root->ColorManager()->name, "Night ColorManager 2");
  EXPECT_FALSE(root->SpriteManager());
  EXPECT_EQ(ActionManager::MaterialManager(), materials);

  // Loading the scene again destroys the old root, so the reference kept from before turns false.
  // The second root must leave one audio handler, not one added to that of its predecessor.
  Reload();
  BroventManager::Instance();
  EXPECT_FALSE(root);
  EXPECT_EQ(rootsSeen.size(), 2u);
  EXPECT_EQ(ActionManager::PlayAudio.Count(), 1);
}

TEST_F(RootTest, ReportsThePhasesOfARunWithTheLevelOfThatMoment) {
  struct Recorder final : platform::Analytics {
    std::string names;
    void LogEvent(std::string_view name, const platform::AnalyticsParameters&) override {
      names += fmt::format("{} ", name);
    }
  };
  // The recorder is in place before the root wakes, and the reference to the owning pointer lets
  // the test read it back at the end.
  auto& analytics = platform::Current().analytics = std::make_unique<Recorder>();
  BroventManager::Instance();
  // The level changes after the root has woken, so an event that used a level remembered from that
  // moment would carry the wrong number.
  PrefManager::SetLevel(12);
  GameManager::Instance().GameStart();
  GameManager::Instance().GameFail();
  GameManager::Instance().GameWin();
  EXPECT_EQ(static_cast<Recorder&>(*analytics).names, "level_started_12 level_failed_12 level_completed_12 ");
}

TEST_F(RootTest, ObjectsAreSizedForTheClassOfScreen) {
  constexpr float kLow = 2, kHigh = 3, kTablet = 4;
  auto& setter = SceneObject::CreateRect("Panel").AddComponent<ObjectSizeSetter>();
  setter.lowPhonePos = setter.lowPhoneScale = engine::Vec3(kLow);
  setter.highPhonePos = setter.highPhoneScale = engine::Vec3(kHigh);
  setter.iPadPos = setter.iPadScale = engine::Vec3(kTablet);
  Frame();
  EXPECT_EQ(setter.Transform().LocalScale().x, kHigh);

  // From here on just the position follows the screen. The scale must keep the value it received
  // in the first frame, whatever the class.
  setter.setScale = false;
  // The last number decides between equal sizes: 1080 by 1920 is a tablet with 160 or 0 and a low
  // phone with 401. Ratios of 1.7 and 1.8, on either side of 1920 / 1080 = 1.78, already count as
  // high, and so does the same screen turned on its side.
  const std::pair<engine::ScreenInfo, float> screens[] = {
      {{2048, 1536, 264}, kTablet}, {{1080, 2400, 400}, kHigh}, {{1080, 1920, 160}, kTablet},
      {{1080, 1920, 401}, kLow},    {{1920, 1080, 401}, kHigh}, {{1080, 1920, 0}, kTablet},
      {{1000, 1700, 401}, kHigh},   {{1000, 1800, 401}, kHigh}};
  for (const auto& [info, expected] : screens) {
    screen.info = info;
    setter.SetSize();
    EXPECT_EQ(setter.RectTransform().AnchoredPosition3D(), engine::Vec3(expected))
        << info.width << info.height;
    EXPECT_EQ(setter.Transform().LocalScale().x, kHigh);
  }
}

class SoundTest : public FoundationTest {
 protected:
  SoundTest() {
    const auto clip = std::make_shared<engine::AudioClip>("Shot", 2, [](std::span<float>) {});
    // SpinTick has a row but no clip, while other types have no row at all. Both cases are tested
    // below.
    audio->sounds = {{SoundType::Bullet, clip, {0.8f, 0.9f}, 0.5f}, {SoundType::SpinTick, nullptr}};
    BroventManager::Instance();
  }

  static engine::Ref<engine::AudioSource> Shoot() {
    return ActionManager::PlayAudio(SoundType::Bullet, true, {});
  }
};

TEST_F(SoundTest, SourcesComeBackAfterTheirClipsAndAreReusedInOrder) {
  const auto first = Shoot();
  const auto second = Shoot();
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->IsPlaying());
  // The tolerance covers the whole range from 0.8 to 0.9, as the pitch is drawn at random.
  EXPECT_NEAR(first->pitch, 0.85f, 0.05f);
  EXPECT_EQ(first->volume, 0.5f);

  // The source is still out after 2.4 seconds, and both are back after 2.6.
  Wait(2.4);
  EXPECT_TRUE(first->Object().ActiveSelf());
  Wait(0.2);
  // This source has already come back by itself. If it were queued a second time, the third shot
  // below would get it again while it plays.
  audio->ReturnToPool({first, SoundType::Bullet});
  EXPECT_EQ(Shoot(), first);
  EXPECT_EQ(Shoot(), second);
  EXPECT_NE(Shoot(), first);
}

TEST_F(SoundTest, ATypeWithoutAClipIsSilent) {
  EXPECT_FALSE(ActionManager::PlayAudio(SoundType::SpinTick, true, {}));
  EXPECT_FALSE(ActionManager::GetAudioSource(SoundType::Default, false, {}, true));
  EXPECT_EQ(ActionManager::GetRandomPitchValue(SoundType::Default), 1);
}

TEST_F(SoundTest, APauseSilencesWhatPlaysButNotWhatIsAskedForDuringIt) {
  const auto idle = Shoot();
  // The gap separates the two: 2.6 seconds after the first shot it is back in the pool, while the
  // second has been out for just 1.6.
  Wait(1);
  const auto playing = Shoot();
  Wait(1.6);
  ActionManager::ChangeTimeScaleStatus(true);
  EXPECT_FALSE(playing->IsPlaying());
  // The return timer stands still during a pause; otherwise the source would have gone back long
  // before this wait ends.
  Wait(5);
  EXPECT_TRUE(playing->Object().ActiveSelf());
  EXPECT_EQ(Shoot(), idle);
  EXPECT_TRUE(idle->IsPlaying());

  // This freeze begins before the pause is lifted, so the two overlap. Both have ended when the
  // source is checked.
  TimeScaleController::Freeze(*idle);
  ActionManager::ChangeTimeScaleStatus(false);
  TimeScaleController::Unfreeze();
  Frame();
  EXPECT_TRUE(playing->Enabled());
}

class EffectTest : public FoundationTest {
 protected:
  static constexpr ParticleType kType = ParticleType::CriticalHit;

  // The template has a scale and a position of its own, to show which of them survives. It does
  // not play on waking, so an effect that plays was started by GetParticle.
  EffectTest() {
    effects->particles.emplace_back("CriticalHit", [](SceneObject& root) {
      root.Transform().SetLocalScale(engine::Vec3(2));
      root.Transform().SetLocalPosition({5, 5, 5});
      auto& system = root.AddComponent<engine::ParticleSystem>();
      system.playOnAwake = false;
      system.bursts = {{0, 4}};
    });
    BroventManager::Instance();
  }
};

TEST_F(EffectTest, PlaysWhereItIsAskedForAndComesBackAfterItsTime) {
  EXPECT_FALSE(effects->GetParticle(ParticleType::NukeExplosion));
  const auto plain = effects->GetParticle(kType);
  EXPECT_TRUE(plain->IsPlaying());
  // Without arguments the effect goes to the origin, not to the template's 5, 5, 5, but it keeps
  // the template's scale of 2.
  EXPECT_TRUE(Near(plain->Transform().Position(), {0, 0, 0}));
  EXPECT_TRUE(Near(plain->Transform().LocalScale(), {2, 2, 2}));
  // The default time lies between 2.9 and 3.1 seconds.
  Wait(2.9);
  EXPECT_TRUE(plain->Object().ActiveSelf());
  Wait(0.2);
  EXPECT_FALSE(plain->Object().ActiveSelf());

  const auto brick = std::make_shared<engine::Material>("Brick", engine::Color::Hex(0xAA3311));
  brick->emission = engine::Color::Hex(0x110000);
  const auto tinted = effects->GetParticle(kType, {1, 2, 3}, {3, 3, 3}, {0, 90, 0}, {}, 1, brick);
  EXPECT_EQ(tinted, plain);
  // A quarter turn about the vertical axis points forward along x, and the scale of 3 stretches
  // it: 1 + 3 = 4, with 2 and 3 unchanged.
  EXPECT_TRUE(Near(tinted->Transform().ToWorldPoint(engine::kForward), {4, 2, 3}));
  EXPECT_TRUE(tinted->OwnMaterial().color == brick->color &&
              tinted->OwnMaterial().emission == brick->emission);
  Frame();
  // A reused effect emits its burst of four anew and carries no particles over from its first use.
  EXPECT_EQ(tinted->ParticleCount(), 4);
}

TEST_F(EffectTest, AnEffectReturnedTwiceIsHandedOutOnce) {
  const auto first = effects->GetParticle(kType, {}, {}, {}, {}, 0.5f);
  Wait(1);
  // The timer returned it after half a second, so this second return must not put it in the queue
  // twice.
  effects->ReturnToPool({first->Object(), kType});
  EXPECT_EQ(effects->GetParticle(kType), first);
  EXPECT_NE(effects->GetParticle(kType), first);
}

TEST_F(EffectTest, AnEffectThatDiesWithItsParentIsReplaced) {
  SceneObject& piece = SceneObject::Create("Piece");
  effects->GetParticle(kType, {}, {}, {}, piece.Transform(), 0.5f);
  // The effect is a child of the piece and dies with it before its half second is over. The return
  // that follows finds no object, and the next request must still get a live one.
  engine::Destroy(piece);
  Wait(1);
  EXPECT_TRUE(effects->GetParticle(kType));
}

}  // namespace
