#pragma once

namespace content {

/// The stat cards of assets/cards.json.
void RegisterCards();

}  // namespace content
