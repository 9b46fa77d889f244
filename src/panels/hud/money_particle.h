#pragma once

#include <span>
#include <string_view>

#include "engine/core/delegate.h"
#include "foundation/framework/singleton.h"
#include "foundation/state/gift_data.h"
#include "foundation/state/owed_rewards.h"

/// The currency in which a gift is paid; `None` for the other kinds of gift.
CurrencyType CurrencyOf(GiftType giftType);

/// Pays rewards by flying icons to their counter, in real time. It sits on the canvas that shows them.
///
/// An amount is owed from the start of its flight, and credited once: when the first icon arrives, about a
/// second later, or failing that just after the next game scene has loaded. Callers add nothing themselves.
class MoneyParticle final : public Singleton<MoneyParticle> {
 public:
  /// As many icons as the amount, from one to seven.
  static constexpr int kCountFromAmount = -1;

  struct Flight {
    engine::Vec3 from{0};    ///< A world position on the canvas.
    float scaleFactor = 25;  ///< The icons' final local scale.
    int particleCount = kCountFromAmount;
    int dir = 1;               ///< The path bows to the left when this is negative, else to the right.
    bool convertToUI = false;  ///< `from` is a point of the town instead.

    /// Called when the last icon has been launched, which is before the first arrives.
    engine::Action<> onComplete{};
  };

  engine::Action<> onFirstArrival;  ///< Raised for every flight, after its amount was credited.

  /// The arguments are those of `Flight`; `eventSource` only tells the reader who pays.
  void StartCurrencyFly(CurrencyType currencyType, int addCurrency, engine::Vec3 currencyStartPos,
                        float scaleFactor, bool convertToUI, std::string_view eventSource, int particleCount,
                        engine::Action<> onComplete = {}, int dir = 1);

  /// One flight for each gift that is a currency, with `onComplete` on the last of them. False, and nothing
  /// is called, when there is none.
  bool FlyGifts(std::span<const GiftData> gifts, const Flight& flight);

  /// Flies an amount that was recorded as owed earlier, such as a prize from the moment of its draw.
  void FlyOwed(OwedRewards::Token owed, CurrencyType currency, int amount, Flight flight);

 private:
  void OnStart() override;
  engine::Routine SettleLeftovers();

  engine::Routine CurrencyFlyIE(OwedRewards::Token owed, CurrencyType currency, Flight flight);
  void Launch(engine::Transform& icon, const Flight& flight, engine::Vec3 target,
              std::function<void()> onArrival);
  void Credit(OwedRewards::Token owed);
};
