#pragma once

#include "content/kit/model.h"
#include "content/town/theme.h"
#include "content/town/track.h"

namespace content::town {

/// Two rails on sleepers on a bed of ballast.
Model TrackModel(const Track& track, const Theme& theme);

/// The hills that the track runs through, with their portals.
Model TunnelsModel(const Track& track, const Theme& theme);

/// A band beside the whole track, between two (distance outwards, height) points. It faces up when the second
/// lies further out.
Model Verge(const Track& track, Vec2 from, Vec2 to, Paint paint);

}  // namespace content::town
