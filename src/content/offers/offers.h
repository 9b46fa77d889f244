#pragma once

namespace content {

struct Catalog;

/// The offers of assets/offers.json, in the order of their buttons, and their timers' sprites.
void RegisterOffers(Catalog& catalog);

}  // namespace content
