/*
 * Checks the small helpers of the game state with worked values: which payment a button offers,
 * texts of times and numbers, rounding, and movement along a path or behind a target. Tests that
 * need saved values, scene objects or frames run on the foundation fixture, while the purely
 * arithmetic ones stand alone.
 */
#include <climits>

#include "engine/tween/tween.h"
#include "foundation/foundation_test.h"
#include "foundation/state/activation_field_data.h"
#include "foundation/state/calc_utils.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/helper_ext.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"
#include "foundation/state/utils.h"
#include "platform/culture.h"

namespace {

using namespace std::chrono_literals;
using engine::SceneObject;
using HelpersTest = FoundationTest;

TEST_F(HelpersTest, MoneyPaysBeforeATicketAndATicketBeforeAnAdvertisement) {
  using enum ActivationFieldType;
  std::vector<ActivationFieldData> fields;
  for (const auto type : {Currency, Ticket, RW}) fields.push_back({type, SceneObject::Create("Field")});
  // Reads the types back from the objects' active flags, in the order the fields were created.
  const auto shown = [&] {
    std::vector<ActivationFieldType> types;
    for (const auto& field : fields) {
      if (field.fieldGO->ActiveSelf()) types.push_back(field.fieldType);
    }
    return types;
  };

  PrefManager::SetMoney(99);
  // 99 is one short of the price and there is no ticket, so only the advertisement is left.
  EXPECT_EQ(EnumUtils::GetActivationType(100), RW);
  EnumUtils::UpdateAdButtonStatus(fields);
  EXPECT_EQ(shown(), std::vector{RW});

  PrefManager::SetAdvertisementTicket(1);
  EXPECT_EQ(EnumUtils::GetActivationType(100), Ticket);
  // Having exactly the price is enough, and money then wins over the ticket.
  EXPECT_EQ(EnumUtils::GetActivationType(99), Currency);
  // No price is passed here, so money plays no part: the choice is between ticket and
  // advertisement.
  EnumUtils::UpdateAdButtonStatus(fields);
  EXPECT_EQ(shown(), std::vector{Ticket});

  // No field has this type, so switching it on hides all the others and shows nothing.
  EnumUtils::SetActive(fields, FirstFree, true);
  EXPECT_TRUE(shown().empty());
}

TEST_F(HelpersTest, TextsOfTimesAndNumbers) {
  // Fractions of a second are cut off, so 75.9 gives 75 seconds. Hours are dropped as well: 3725
  // seconds are 1 h 2 min 5 s and read "02:05".
  EXPECT_EQ(EnumUtils::TimeSpanToString(EnumUtils::GetTimeSpan(75.9f)), "01:15");
  EXPECT_EQ(EnumUtils::TimeSpanToString(3725s), "02:05");
  // Entries that aren't whole integers are skipped instead of becoming 0; a leading space is
  // accepted.
  EXPECT_EQ(Utils::ConvertStringListToInt(std::vector<std::string>{"7", "x", "", " -2", "1.5"}),
            (std::vector{7, -2}));

  platform::Culture::SetCurrent(platform::Culture::Named("de-DE"));
  // The decimals are cut to two and use the culture's comma. Whole numbers and floats take
  // different forms, hence "0" for an int and "0,00" for a float.
  EXPECT_EQ(CalcUtils::FormatNumber(1'234'567), "1,23M");
  EXPECT_EQ(CalcUtils::FormatNumber(-5), "0");
  EXPECT_EQ(CalcUtils::FormatNumber(0.f), "0,00");
  EXPECT_EQ(EnumUtils::ConvertToTimeSpan("31.01.2026 10:20:30"), 10h + 20min + 30s);
  EXPECT_EQ(EnumUtils::ConvertToDateTime("soon"), kMinDateTime);
}

TEST(SaturatingTest, AnyAmountBecomesAnInt) {
  // Fractions are cut towards zero, values out of range stop at the nearest limit, and NaN becomes
  // 0.
  const std::pair<double, int> cases[] = {{-2.9, -2}, {3e9, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
  for (const auto& [amount, whole] : cases) EXPECT_EQ(SaturatingInt(amount), whole) << amount;
}

TEST(HelperExtTest, ALevelsValueIsRoundedToItsStepWithTiesToEven) {
  const auto straight = engine::Curve::Linear();
  // Level 5 lies 4/9 of the way from 1 to 10, and 10 + 90 * 4/9 = 50.
  EXPECT_EQ(HelperExt::GetCalculatedLevelValue(straight, 5, {1, 10}, {10, 100}, 5), 50);
  // Halfway from 0 to 50 is 25, or 12.5 steps of 2; the tie goes to the even 12, giving 24. Below,
  // 27 is 13.5 steps and goes up to 14, giving 28.
  EXPECT_EQ(HelperExt::GetCalculatedLevelValue(straight, 1, {0, 2}, {0, 50}, 2), 24);
  EXPECT_EQ(HelperExt::GetCalculatedLevelValue(straight, 1, {0, 2}, {0, 54}, 2), 28);
}

TEST_F(HelpersTest, APathIsRunAgainAndAgainFacingAheadAndLevel) {
  engine::Transform& car = SceneObject::Create("Car").Transform();
  // The four sides are 5 long each, so a lap of 4 seconds covers 20 units. After 4.5 seconds the
  // car is 2.5 units into its second lap, the middle of the first side.
  EnumUtils::StartPath(car, {{0, 0, 0}, {4, 3, 0}, {4, 3, 5}, {0, 0, 5}, {0, 0, 0}}, 4);
  Wait(4.5);
  EXPECT_TRUE(Near(car.Position(), {2, 1.5f, 0}, 0.1f));
  // The first side also climbs, but the car's forward direction stays horizontal.
  EXPECT_TRUE(Near(car.Forward(), engine::kRight));

  engine::Transform& still = SceneObject::Create("Still").Transform();
  // Asking for the path only returns its points; the transform doesn't start to move.
  EXPECT_TRUE(Near(EnumUtils::GetTweenPath(still, {{1, 0, 0}, {1, 0, 2}}).back(), {1, 0, 2}));
  Wait(1);
  EXPECT_TRUE(Near(still.Position(), {0, 0, 0}));
}

TEST_F(HelpersTest, AFollowerStepsTowardsThePointBehindItsTargetAndStopsThere) {
  engine::Transform& follower = SceneObject::Create("Follower").Transform();
  engine::Transform& target = SceneObject::Create("Target").Transform();
  target.SetPosition({1, 0, 2});
  EnumUtils::Follow(follower, target, 2, 25);
  // The goal is (1, 0, 0), 2 units behind the target, and one call covers half a unit. Four calls
  // could go twice as far as needed, so ending exactly there shows that the follower doesn't
  // overshoot.
  EXPECT_TRUE(Near(follower.Position(), {0.5f, 0, 0}));
  EXPECT_NEAR(follower.EulerAngles().y, 45, 0.1);
  for (int step = 0; step < 3; ++step) EnumUtils::Follow(follower, target, 2, 25);
  EXPECT_TRUE(Near(follower.Position(), {1, 0, 0}));
}

}  // namespace
