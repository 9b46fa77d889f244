/*
 * Pays an amount by sending icons to the currency's counter and settling the debt when one lands.
 * StartCurrencyFly and FlyGifts record the debt and hand its token to FlyOwed, which fixes the
 * number of icons and starts the routine. All icons of a flight carry the same token, so whichever
 * arrives first settles it.
 */
#include "panels/hud/money_particle.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "extension/transform_ext.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/saturating.h"
#include "panels/hud/icon_flight.h"

namespace {

using engine::Vec3;

// Seven icons leave within about 0.6 seconds, since the gap below lies between launches.
constexpr int kMostIcons = 7;
constexpr float kLaunchGap = 0.1f;

/// The achievements' rows, which count a gain of money, come into being one a frame.
constexpr int kFramesBeforeSettling = 10;

}  // namespace

CurrencyType CurrencyOf(GiftType giftType) {
  switch (giftType) {
    case GiftType::Gem:
      return CurrencyType::Gem;
    case GiftType::Money:
      return CurrencyType::Money;
    case GiftType::Ticket:
      return CurrencyType::Ticket;
    default:
      return CurrencyType::None;
  }
}

void MoneyParticle::OnStart() { StartRoutine(SettleLeftovers()); }

engine::Routine MoneyParticle::SettleLeftovers() {
  for (int i = 0; i < kFramesBeforeSettling; ++i) co_await engine::NextFrame();
  OwedRewards::SettleAll();
}

void MoneyParticle::StartCurrencyFly(CurrencyType currencyType, int addCurrency, Vec3 currencyStartPos,
                                     float scaleFactor, bool convertToUI, std::string_view /*eventSource*/,
                                     int particleCount, engine::Action<> onComplete, int dir) {
  FlyOwed(OwedRewards::Record(currencyType, addCurrency), currencyType, addCurrency,
          {currencyStartPos, scaleFactor, particleCount, dir, convertToUI, std::move(onComplete)});
}

bool MoneyParticle::FlyGifts(std::span<const GiftData> gifts, const Flight& flight) {
  // Counted beforehand, because the last currency may be followed by gifts of other kinds.
  auto remaining = std::ranges::count_if(
      gifts, [](const GiftData& gift) { return CurrencyOf(gift.giftType) != CurrencyType::None; });
  if (remaining == 0) return false;
  for (const GiftData& gift : gifts) {
    const CurrencyType currency = CurrencyOf(gift.giftType);
    if (currency == CurrencyType::None) continue;
    Flight own = flight;
    // With a gem and then money, the count falls to 1 at the gem, whose copy loses the callback,
    // and to 0 at the money, whose copy keeps it.
    if (--remaining > 0) own.onComplete.Clear();
    const int amount = SaturatingInt(gift.value);
    FlyOwed(OwedRewards::Record(currency, amount), currency, amount, std::move(own));
  }
  return true;
}

void MoneyParticle::FlyOwed(OwedRewards::Token owed, CurrencyType currency, int amount, Flight flight) {
  // An amount of 3 gives 3 icons, 250 gives 7 and 0 still gives 1. A count set by the caller
  // stands, even 0, which credits without a flight.
  if (flight.particleCount == kCountFromAmount) flight.particleCount = std::clamp(amount, 1, kMostIcons);
  StartRoutine(CurrencyFlyIE(owed, currency, std::move(flight)));
}

// The flight is taken by value because the routine outlives the call that started it. Without a
// counter or icons the loop is skipped, but `onComplete` is still called.
engine::Routine MoneyParticle::CurrencyFlyIE(OwedRewards::Token owed, CurrencyType currency, Flight flight) {
  const engine::Ref<engine::Transform> target = ActionManager::GetCurrencyPlaceTR(currency);
  const PoolType pool = EnumUtils::GetCurrencyPoolType(currency);
  const int count = target ? flight.particleCount : 0;
  if (count <= 0) Credit(owed);  // No icon will arrive to do it.

  for (int i = 0; i < count; ++i) {
    const auto icon = PoolManager::GetItemFromPool(pool, flight.from, Transform());
    icon->SetName(std::to_string(i));
    // The counter's position is read again for each icon, so a counter that moves meanwhile is
    // still met.
    Launch(icon->Transform(), flight, target->Position(), [this, owed, icon, pool] {
      Credit(owed);
      PoolManager::ReturnItemToPool(icon, pool);
    });
    co_await engine::RealSeconds(kLaunchGap);
  }
  flight.onComplete();
}

void MoneyParticle::Launch(engine::Transform& icon, const Flight& flight, Vec3 target,
                           std::function<void()> onArrival) {
  const IconFlight iconFlight{.scale = flight.scaleFactor, .dir = flight.dir};
  // Prepare sets the starting size, which the conversion below passes on. Both must precede the
  // launch, which starts from wherever the icon is.
  iconFlight.Prepare(icon, flight.from);
  if (flight.convertToUI) {
    const auto camera = Object().GetComponentInParents<engine::Canvas>()->Root().camera;
    BroventGames::TransformExt::Set3DObjectToUI(icon, camera, Transform(), icon.LocalScale());
  }
  iconFlight.Launch(icon, target, this, std::move(onArrival));
}

void MoneyParticle::Credit(OwedRewards::Token owed) {
  // Later icons find the debt settled and raise nothing.
  if (OwedRewards::Settle(owed)) onFirstArrival();
}
