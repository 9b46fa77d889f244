#pragma once

#include "engine/scene/component.h"

/// Announces the feature states that the setting `entitlements` names, in every game scene: no-ads when the
/// scene starts, and the others when the run does.
class EntitlementAnnouncer final : public engine::Component {
  void OnStart() override;
};
