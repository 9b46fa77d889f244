#pragma once

namespace content {

struct Catalog;

/// The bombers and the helicopter, as the prefab manager's `airstrike`.
void RegisterAirSupport(Catalog& catalog);

}  // namespace content
