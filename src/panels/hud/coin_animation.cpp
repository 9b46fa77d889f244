#include "panels/hud/coin_animation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "extension/ilist_ext.h"
#include "extension/transform_ext.h"

namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::Vec3;

constexpr float kAppearSeconds = 0.1f;
constexpr engine::Vec2 kScatterSeconds{0.15f, 0.4f};
constexpr float kRestSeconds = 0.3f;
constexpr engine::Vec2 kFlightSeconds{0.5f, 1};
constexpr float kLingerSeconds = 0.25f;

}  // namespace

void CoinAnimation::AnimateCoin(engine::Ref<engine::Transform> startPoint, int amount, FlyPrizeType coinType,
                                int coinAmount, float scaleMultiplier) {
  const auto coinPoints = BroventGames::TransformExt::FindDeepChild(Transform(), "CoinPoints");
  std::vector<engine::Transform*> freePoints(coinPoints->Children().begin(), coinPoints->Children().end());
  const int pointCount = coinPoints->ChildCount();
  coinCount = coinAmount == kOnePerPoint ? pointCount : std::min(coinAmount, pointCount);
  reachedCoinCount = 0;
  targetPosition = GetTarget(coinType);
  Transform().SetPosition(startPoint->Position());
  if (coinType == FlyPrizeType::Money) owed = OwedRewards::Record(CurrencyType::Money, amount);

  for (int i = 0; i < coinCount; ++i) {
    engine::Transform& coin = GetPrefab(coinType).Instantiate(coinPoints).Transform();
    Fly(coin, coin.LocalScale().x * scaleMultiplier,
        BroventGames::IListExt::ElementAtUnique(freePoints)->Position());
  }
  if (coinCount <= 0) Finish();
}

void CoinAnimation::Fly(engine::Transform& coin, float scale, Vec3 scatterPosition) {
  engine::RandomGenerator pace(coin.HashCode());
  const float scatterSeconds = pace.Range(kScatterSeconds.x, kScatterSeconds.y);
  const float flightSeconds = pace.Range(kFlightSeconds.x, kFlightSeconds.y);
  coin.SetLocalPosition(Vec3(0));
  coin.SetLocalScale(Vec3(0));
  engine::Sequence(coin)
      .Append(tween::Scale(coin, scale, kAppearSeconds).Ease(Ease::Linear))
      .Append(tween::Move(coin, scatterPosition, scatterSeconds).Ease(Ease::Linear))
      .AppendInterval(kRestSeconds)
      .Append(tween::Scale(coin, lastScale, flightSeconds).Ease(Ease::OutSine))
      .Join(tween::Move(coin, targetPosition, flightSeconds).Ease(Ease::OutSine))
      .RealTime()
      .OnComplete(this, [this, object = engine::Ref(&coin.Object())] {
        engine::Destroy(object);
        if (++reachedCoinCount == coinCount) Finish();
      });
}

void CoinAnimation::Finish() {
  OwedRewards::Settle(owed);
  engine::Destroy(Object(), kLingerSeconds);
}

Vec3 CoinAnimation::GetTarget(FlyPrizeType coinType) const {
  return (coinType == FlyPrizeType::Ticket ? ticketTargetTransform : coinTargetTransform)->Position();
}

const engine::Template& CoinAnimation::GetPrefab(FlyPrizeType coinType) const {
  return coinType == FlyPrizeType::Ticket ? ticketPrefab : coinPrefab;
}
