#include "panels/hud/money_particle.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "extension/log.h"
#include "extension/scene_object_ext.h"
#include "extension/transform_ext.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/saturating.h"

namespace {

namespace tween = engine::tween;
using engine::Vec3;

constexpr int kMostIcons = 7;
constexpr float kLaunchGap = 0.1f;
constexpr float kStartScale = 0.7f;
constexpr float kGrowSeconds = 0.75f;
constexpr float kFlightSeconds = 1;
constexpr float kBow = 0.5f;  ///< World units by which the path strays from the straight line.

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
  auto remaining = std::ranges::count_if(
      gifts, [](const GiftData& gift) { return CurrencyOf(gift.giftType) != CurrencyType::None; });
  if (remaining == 0) return false;
  for (const GiftData& gift : gifts) {
    const CurrencyType currency = CurrencyOf(gift.giftType);
    if (currency == CurrencyType::None) continue;
    Flight own = flight;
    if (--remaining > 0) own.onComplete.Clear();
    const int amount = SaturatingInt(gift.value);
    FlyOwed(OwedRewards::Record(currency, amount), currency, amount, std::move(own));
  }
  return true;
}

void MoneyParticle::FlyOwed(OwedRewards::Token owed, CurrencyType currency, int amount, Flight flight) {
  if (flight.particleCount == kCountFromAmount) flight.particleCount = std::clamp(amount, 1, kMostIcons);
  StartRoutine(CurrencyFlyIE(owed, currency, std::move(flight)));
}

engine::Routine MoneyParticle::CurrencyFlyIE(OwedRewards::Token owed, CurrencyType currency, Flight flight) {
  const engine::Ref<engine::Transform> target = ActionManager::GetCurrencyPlaceTR(currency);
  const PoolType pool = EnumUtils::GetCurrencyPoolType(currency);
  const int count = target ? flight.particleCount : 0;
  if (count <= 0) Credit(owed);  // No icon will arrive to do it.

  for (int i = 0; i < count; ++i) {
    const auto icon = PoolManager::GetItemFromPool(pool, flight.from, Transform());
    icon->SetName(std::to_string(i));
    const auto arrive = [this, owed, icon, pool] {
      try {
        Credit(owed);
        PoolManager::ReturnItemToPool(icon, pool);
      } catch (const std::exception&) {
        BroventGames::Log::ErrorMessage("Exception occured inside money fly particle process.");
      }
    };
    Launch(icon->Transform(), flight, target->Position(), {this, arrive});
    co_await engine::RealSeconds(kLaunchGap);
  }
  flight.onComplete();
}

void MoneyParticle::Launch(engine::Transform& icon, const Flight& flight, Vec3 target,
                           engine::Action<> onArrival) {
  const Vec3 startScale(flight.scaleFactor * kStartScale);
  icon.SetPosition(flight.from);
  icon.SetLocalScale(startScale);
  BroventGames::SceneObjectExt::SetLayerRecursively(icon.Object(), engine::kUiLayer);
  if (flight.convertToUI) {
    const auto camera = Object().GetComponentInParents<engine::Canvas>()->Root().camera;
    BroventGames::TransformExt::Set3DObjectToUI(icon, camera, Transform(), startScale);
  }

  const Vec3 start = icon.Position();
  const Vec3 bow(flight.dir < 0 ? -kBow : kBow, 0, 0);
  tween::Scale(icon, flight.scaleFactor, kGrowSeconds).RealTime();
  tween::Rotate(icon, Vec3(0), kGrowSeconds).RealTime();
  tween::Path(icon, {start + bow - engine::kUp * kBow, (start + target) / 2.f + bow, target}, kFlightSeconds,
              {.type = tween::PathType::CatmullRom})
      .Ease(engine::Ease::InOutSine)
      .RealTime()
      .OnComplete(std::move(onArrival));
}

void MoneyParticle::Credit(OwedRewards::Token owed) {
  if (OwedRewards::Settle(owed)) onFirstArrival();
}
