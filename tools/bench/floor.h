#pragma once

namespace bench {

/// The median frame of a scene with nothing but that many still boxes, in one instanced call, on a ground
/// plane that fills the screen. The game's own renderer draws it, with its shadow map and sampling.
double FloorMs(int boxes);

}  // namespace bench
