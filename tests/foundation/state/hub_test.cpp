/*
 * Checks the static hub of events and queries, and how pauses and freezes that pass through it
 * share one time scale. Stop requests are counted, a freeze lies on top of that count, and a
 * PauseHold sends a request only when its own state changes. The scale returns to 1 when no freeze
 * and no request is left.
 */
#include "engine/core/time.h"
#include "foundation/foundation_test.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pause_hold.h"

namespace {

using engine::time::Scale;
using HubTest = FoundationTest;

// Collects the names of the members that currently have a listener or an answer, relying on each
// member's conversion to bool.
std::vector<std::string_view> SetMembers() {
  std::vector<std::string_view> names;
  ActionManager::ForEachMember([&](std::string_view name, const auto& member) {
    if (member) names.push_back(name);
  });
  return names;
}

TEST_F(HubTest, StartsEmptyAtEachLaunchAndAfterAReset) {
  const auto fill = [] {
    // This listener fails the test if it is ever called, so raising GameEnd after the reset proves
    // that it is gone.
    ActionManager::GameEnd.Add(engine::Owner::Nobody(), [](bool) { ADD_FAILURE(); });
    ActionManager::SpeedValue.Set(engine::Owner::Nobody(), [] { return 1.f; });
  };
  fill();
  Launch();
  // A launch leaves just the handler that changes the time scale; the explicit reset below removes
  // that one too.
  EXPECT_EQ(SetMembers(), std::vector<std::string_view>{"ChangeTimeScaleStatus"});

  fill();
  ActionManager::ClearActionManagerData();
  EXPECT_TRUE(SetMembers().empty());
  ActionManager::GameEnd(true);
  EXPECT_THROW(ActionManager::SpeedValue(), engine::UnansweredQuery);
}

TEST_F(HubTest, OnlyTheLastReleaseResumesPlay) {
  engine::time::SetScale(0.5f);
  // A release without an earlier stop changes nothing, not even a scale that isn't 1.
  ActionManager::ChangeTimeScaleStatus(false);
  EXPECT_EQ(Scale(), 0.5f);

  // The count runs 1, 2, 1, 0, 0, 1, 0. If the surplus release took it to -1, the next stop would
  // only bring it back to 0 and play would go on.
  for (const auto& [stop, scale] :
       {std::pair{true, 0}, {true, 0}, {false, 0}, {false, 1}, {false, 1}, {true, 0}, {false, 1}}) {
    ActionManager::ChangeTimeScaleStatus(stop);
    EXPECT_EQ(Scale(), scale);
  }
}

TEST_F(HubTest, AFreezeOutlastsPausesAndThenLeavesWhatTheySay) {
  const engine::Component& panel = engine::SceneObject::Create("Panel").Transform();
  ActionManager::ChangeTimeScaleStatus(true);
  TimeScaleController::Freeze(panel);
  // Freezes don't add up: two of them are lifted by a single Unfreeze.
  TimeScaleController::Freeze(panel);
  ActionManager::ChangeTimeScaleStatus(false);
  EXPECT_EQ(Scale(), 0);
  TimeScaleController::Unfreeze();
  EXPECT_EQ(Scale(), 1);

  TimeScaleController::Freeze(panel);
  // A stop requested during a freeze is still counted, so play remains stopped after the freeze
  // ends.
  ActionManager::ChangeTimeScaleStatus(true);
  TimeScaleController::Unfreeze();
  EXPECT_EQ(Scale(), 0);
  ActionManager::ChangeTimeScaleStatus(false);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(HubTest, AHoldSpeaksOnlyWhenItsOwnStateChanges) {
  std::vector<bool> offerPauses;
  ActionManager::ControlOfferActivatorStatus.Add(engine::Owner::Nobody(),
                                                 [&](bool pause) { offerPauses.push_back(pause); });
  PauseHold open{{.offers = true}};
  PauseHold closed;
  EXPECT_TRUE(open.Set(true));
  EXPECT_FALSE(open.Set(true));
  // This hold was never set, so it must not send a release; one would end the stop that the other
  // hold has asked for.
  closed.Set(false);
  EXPECT_EQ(Scale(), 0);
  open.Set(false);
  EXPECT_EQ(Scale(), 1);
  closed.Set(true);
  // The second hold was made without the offers option, so its stop reaches the time scale but not
  // the offers.
  EXPECT_EQ(offerPauses, (std::vector{true, false}));
}

}  // namespace
