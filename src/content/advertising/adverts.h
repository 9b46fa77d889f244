#pragma once

#include <array>
#include <string>

#include "content/kit/widgets.h"

namespace content {

/// A made-up product of the toy town.
struct Advert {
  std::string brand;
  std::string slogan;
  std::string review;
  engine::Sprite mascot;
  std::array<const char*, 3> confetti;  ///< Icons that float around the mascot.
  Color sky;
  Color ground;
};

// Each of these fills in the root of a template, which becomes a canvas of its own. They move by animators,
// because a restart of the level kills every tween.

void BuildBannerStrip(SceneObject& root);
void BuildBanner(SceneObject& root, const Advert& advert);

/// Closed by "AdClose".
void BuildInterstitial(SceneObject& root, const Advert& advert);

/// Closed by "AdSkip" during its countdown and by "AdClose" after it.
void BuildRewarded(SceneObject& root, const Advert& advert);

}  // namespace content
