#pragma once

#include "engine/scene/component.h"

/// The strip at the bottom of the screen in which the banner lies. Its canvas lasts the whole launch.
class BannerCanvas final : public engine::Component {
 public:
  static constexpr char kResourcePath[] = "BannerCanvas";

  engine::Ref<engine::RectTransform> bannerArea;  ///< Its height is set for the screen, once.

  /// Empty until one is created.
  static engine::Ref<BannerCanvas> Instance();

  void ActivateBanner(bool active);

  static float DeviceDiagonalSizeInInches();

  /// Whether the screen is a tablet's.
  static bool CheckIsIpad();

  /// False for a screen of about 9 by 16.
  static bool CheckAboveIphone8();

 private:
  void OnCreate() override;
  void SetBannerSize();
};
