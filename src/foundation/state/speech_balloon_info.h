#pragma once

#include <string>

/// What the speech balloon says about a stat card.
struct SpeechBalloonInfo {
  std::string title;
  std::string description;
};
