#pragma once

namespace content {

struct Stage;

/// The tap bar, and the unseen components that the guns rely on.
void AddCombat(Stage& stage);

}  // namespace content
