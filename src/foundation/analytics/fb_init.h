#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BroventGames {

/// Where the game reports to the analytics service, and tells the publisher of level progress.
class FB_Init {
 public:
  /// Names with their texts, in the order in which they are sent.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static FB_Init& Instance();

  void StartLevelEvent(int level) const;
  void CompletedLevelEvent(int level) const;
  void FailedLevelEvent(int level) const;

  /// Sends "level" as a number, then `parameters`, to whose end "level" is added as a text.
  void CustomEvent(std::string_view customEventType, int level, Parameters& parameters) const;
  void CustomEvent(std::string_view customEventType, int level, Parameters&& parameters = {}) const {
    CustomEvent(customEventType, level, parameters);
  }
};

}  // namespace BroventGames

using BroventGames::FB_Init;
