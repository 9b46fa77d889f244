#pragma once

#include "content/kit/model.h"
#include "foundation/framework/enemy_table.h"

namespace content::bosses {

/// Which set of animations moves a figure.
enum class Rig {
  Biped,
  Quadruped,  ///< Its arms are its forelegs.
  Floater,    ///< It has no legs.
  Crawler,    ///< Each "leg" is all the legs of one side. It strikes with its tail.
};

/// A part that moves as one. Both are given where they are in the standing figure.
struct BodyPart {
  Vec3 pivot;
  Model model;
};

/// How an enemy looks. It stands on y = 0 and faces +z. Any part but the body may be left empty.
struct Figure {
  Rig rig = Rig::Biped;
  BodyPart body;
  BodyPart head;
  BodyPart arm;  ///< The right one, at +x. The left one is its mirror image.
  Model held;    ///< What only the right hand carries.
  BodyPart leg;  ///< The right one, likewise.
  BodyPart tail;
  Vec3 muzzle;       ///< Where its attack leaves it.
  float height = 0;  ///< Of its highest point, roughly.
  Model projectile;  ///< Flies along +z.
};

// The figure of every row of the enemy table.
#define BOSSES_FIGURE(pool, number, projectile, projectileNumber, figure, ...) Figure figure();
FOUNDATION_ENEMIES(BOSSES_FIGURE)
#undef BOSSES_FIGURE

}  // namespace content::bosses
