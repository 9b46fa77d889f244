#include "foundation/remote/remote_manager.h"

#include "foundation/foundation_test.h"
#include "foundation/state/pref_manager.h"

namespace {

using RemoteManagerTest = FoundationTest;

TEST_F(RemoteManagerTest, TheBuiltInListsAllParse) {
  const RemoteManager& remote = RemoteManager::Instance();
  EXPECT_EQ(remote.GetButtonActivationLevel(UIButtonType::Spin), 4);
  EXPECT_EQ(remote.GetOfferRemoteData(OfferType::AutoTap),
            (OfferRemoteData{OfferType::AutoTap, 45, 45, 1, true}));
  EXPECT_FALSE(remote.GetOfferRemoteData(OfferType::None));
  EXPECT_EQ(remote.OfferActivationFunnel().size(), 4u);
  EXPECT_EQ(remote.IncrementButtonFunnel().size(), 3u);
  EXPECT_EQ(remote.InventoryFunnel().size(), 12u);
  EXPECT_EQ(remote.LevelDifficultyFunnel().at(29), (LevelDifficultyElement{30000, 30}));
  EXPECT_EQ(remote.SpinPanelFunnel(), (std::vector{25, 50, 100, 250, 500}));
  EXPECT_FALSE(log.Contains("unusable"));

  EXPECT_EQ(remote.RWOfferActivationTime(), 90);
  PrefManager::SetActivationKey("first_rw_offer_activated");
  EXPECT_EQ(remote.RWOfferActivationTime(), 80);
}

TEST_F(RemoteManagerTest, WagonStepsAddUp) {
  const RemoteManager& remote = RemoteManager::Instance();
  for (const auto& [buttonLevel, step] :
       {std::pair<int, AddWagonRemoteFunnel>{0, {1, 0}}, {20, {1, 20}}, {21, {2, 40}}, {120, {6, 120}}}) {
    EXPECT_EQ(remote.GetWagonRemoteData(buttonLevel), step) << buttonLevel;
  }
  PrefManager::SetIncrementButtonLevel(IncrementButtonType::AddWagon, 121);
  EXPECT_FALSE(remote.GetWagonRemoteData(IncrementButtonType::AddWagon));
}

TEST_F(RemoteManagerTest, ValuesAreReadOnceInEachScene) {
  EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 15);
  SetRemote({{"max_wagon_count", "9"}, {"spin_panel_money_funnel", "1-2"}});
  EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 15);
  Reload();
  EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 9);
  EXPECT_EQ(RemoteManager::Instance().SpinPanelFunnel(), (std::vector{1, 2}));
}

TEST_F(RemoteManagerTest, NumbersThatWouldBreakTheGameAreRefused) {
  SetRemote({{"merge_count", "1"},
             {"rw_offer_first_activation_time", "0"},
             {"camera_rotate_speed", "NaN"},
             {"brick_fly_percent", "1e9"},
             {"brick_earn_divider", "0"}});
  const RemoteManager& remote = RemoteManager::Instance();
  EXPECT_EQ(remote.MergeCount(), 2);
  EXPECT_EQ(remote.RWOfferActivationTime(), 90);
  EXPECT_EQ(remote.CameraRotateSpeed(), 80);
  EXPECT_EQ(remote.BrickFlyPercent(), 0.2f);
  EXPECT_EQ(remote.BrickEarnDivider(), 0) << "which means that no bricks are earned";
  EXPECT_TRUE(log.Contains("merge_count"));
}

}  // namespace
