#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

ENGINE_ENUM(DebugAdvertisementButtonType, (BannerButton, 0), (InterstitialButton, 1), (RewardedButton, 2));

/// Lets a tester ask for an advertisement with the button on its object. No shipped scene has one.
class DebugLoadAdvertisementButton final : public engine::Component {
 public:
  DebugAdvertisementButtonType buttonType = DebugAdvertisementButtonType::BannerButton;

  void OnDebugButtonClicked();

 private:
  void OnStart() override;
};
