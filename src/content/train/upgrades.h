#pragma once

#include <memory>

#include "foundation/state/enums.h"

class IncrementButtonScriptable;

namespace content {

/// The upgrades' icons, and their prices from assets/upgrades.json.
void RegisterUpgrades();

std::shared_ptr<IncrementButtonScriptable> LoadUpgrade(IncrementButtonType type);

}  // namespace content
