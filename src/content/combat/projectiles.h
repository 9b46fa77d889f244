#pragma once

namespace content {

struct Catalog;

/// The pools of the three bullets and of the bomb.
void RegisterProjectiles(Catalog& catalog);

}  // namespace content
