#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Slider;
}

/// The quarters of the bar that are held full. With `None`, taps fill it and it drains.
ENGINE_ENUM(AutotapType, (None, 0), (Quarter, 1), (Half, 2), (QuarterAndHalf, 3), (Full, 4));

/// The bar that taps on the town fill, and whose fill speeds up the train and the guns. It hides its own
/// object until the run starts.
class AutoTapBar final : public engine::Component {
 public:
  AutotapType autotapType = AutotapType::None;
  float fullTimeAmount = 10;   ///< Seconds in which a full bar drains.
  float tapTimeAmount = 2;     ///< Seconds of drain that one tap makes up for.
  engine::Action<> onTap;      ///< For each tap that counts.
  engine::Action<> onTownTap;  ///< For each tap on the town during the run, also while the bar is held full.

  /// The fill times the remote factor.
  float GetTapAmount() const;
  /// The share of the bar that one tap fills.
  float GetPercentagePerSecond() const { return tapTimeAmount / fullTimeAmount; }

  /// One tap.
  void MouseDown();
  /// These two change the fill, within 0 to 1, and tell nobody.
  void AddTapAmount(float value);
  void SetTapAmount(float value);
  /// Sets the fill that `autotapType` holds, if any.
  void SetSliderValue();
  /// Starts the drain afresh, unless the fill is held.
  void UpdateTween();
  void KillTween();
  /// Announces the amount, and completes the tutorial's tapping step when it is high enough.
  void TapAmountChange();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Hold(AutotapType type);
  void IgnoreOffers();

  engine::Ref<engine::Slider> autotapSlider;
  float tapAmountMultiplier = 0;
  bool canWork = false;
  bool hasTutorial = false;
};
