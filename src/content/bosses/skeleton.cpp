/*
 * Hangs a figure's parts on a tree of joints, with the limbs of the left side mirrored from the
 * right. The body must be attached before the head, arms and tail, since its joint is their
 * parent.
 */
#include "content/bosses/skeleton.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace content::bosses {
namespace {

BodyPart Mirrored(const BodyPart& part) {
  constexpr Vec3 kAcross{-1, 1, 1};
  return {part.pivot * kAcross, part.model.Scaled(kAcross)};
}

}  // namespace

Skeleton AddSkeleton(engine::SceneObject& root, const std::string& name, const Figure& figure) {
  Skeleton skeleton;
  const auto attach = [&](Skeleton::Joint parent, const char* jointName,
                          const BodyPart& part) -> Skeleton::Joint {
    // Pivots are given in the figure's coordinates, but a joint is placed relative to its parent.
    // A head at y = 2.2 on a body at 0.9 gets 1.3; the legs hang from the origin and keep theirs.
    const Vec3 parentPivot = parent == skeleton.body ? figure.body.pivot : Vec3();
    engine::SceneObject& joint = Marker(parent->Object(), jointName, part.pivot - parentPivot);
    if (part.model.TriangleCount() > 0) {
      // Shifting the model by its pivot puts the joint at the mesh's origin, about which it turns.
      Prop(joint, "Shape", SharedMesh(name + '/' + jointName, [&] { return part.model.At(-part.pivot); }));
    }
    return joint.Transform();
  };
  skeleton.whole = Marker(root, "Figure").Transform();
  skeleton.body = attach(skeleton.whole, "Body", figure.body);
  skeleton.head = attach(skeleton.body, "Head", figure.head);
  skeleton.leftArm = attach(skeleton.body, "LeftArm", Mirrored(figure.arm));
  skeleton.rightArm = attach(skeleton.body, "RightArm", {figure.arm.pivot, figure.arm.model + figure.held});
  skeleton.tail = attach(skeleton.body, "Tail", figure.tail);
  skeleton.leftLeg = attach(skeleton.whole, "LeftLeg", Mirrored(figure.leg));
  skeleton.rightLeg = attach(skeleton.whole, "RightLeg", figure.leg);
  return skeleton;
}

}  // namespace content::bosses
