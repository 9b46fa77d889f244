/*
 * Builds a hand from three pictures under one root and gives the root an Animator with a clip
 * named after each gesture. The clips hold offsets from the layout set in PointingHand, which must
 * be complete before the animator's first frame, when it reads the rest poses. AddTutorialHand
 * puts that hand on a canvas of its own and passes it to a TutorialHand on the parent.
 */
#include "content/tutorial/hand_model.h"

#include "content/scenes/layout.h"
#include "content/tutorial/tutorial_art.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "panels/tutorial/tutorial_hand.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Ease;
using engine::Vec3;
using Part = engine::Ref<engine::Transform>;

constexpr Vec3 kLifted{50, -14, 0};
// Scaling works about the glove's pivot, so a press shrinks the hand towards its fingertip.
constexpr Vec3 kPressed{0.86f};
constexpr Vec3 kHidden{0};

struct Hand {
  engine::Animator& animator;
  Part glove;
  Part ripple;  ///< Around the fingertip.
  Part thumb;   ///< The second touch of a pinch.

  AnimationClip& Loop(HandAnimType type, float seconds) const {
    AnimationClip& clip = animator.Add(engine::EnumName(type), seconds).Looping();
    // One key is enough to hide the thumb for the whole clip, since AddKeys repeats the first
    // value at the end. Pinch has to show it.
    return type == HandAnimType::Pinch ? clip : clip.Scale(thumb, {{0, kHidden}});
  }

  void AddTap(HandAnimType type, float seconds) const {
    Loop(type, seconds)
        .Move(glove, {{0, kLifted}, {0.35f, {}, Ease::InQuad}, {0.55f, {}}})
        .Scale(glove, {{0.3f, Vec3(1)}, {0.42f, kPressed}, {0.7f, Vec3(1)}})
        .Scale(ripple,
               {{0, kHidden}, {0.35f, kHidden}, {0.9f, Vec3(1.3f), Ease::OutCubic}, {0.91f, kHidden}});
  }

  void AddClips() const {
    AddTap(HandAnimType::Click, 0.9f);
    AddTap(HandAnimType::TapTap, 0.36f);
    Loop(HandAnimType::Drag, 1.5f)
        .Scale(glove, {{0.1f, kPressed}, {0.9f, kPressed}})
        .Scale(ripple, {{0, kHidden}, {0.1f, Vec3(0.6f)}, {0.9f, Vec3(0.6f)}});
    Loop(HandAnimType::Scroll, 1.4f)
        .Move(glove, {{0, {0, -120, 0}}, {0.15f, {0, -120, 0}}, {0.65f, {0, 120, 0}}})
        .Scale(glove, {{0.15f, kPressed}, {0.65f, kPressed}, {0.75f, Vec3(1)}})
        .Scale(ripple, {{0, kHidden}});
    Loop(HandAnimType::Wait, 1.6f)
        .Bob(glove, {0, 12, 0})
        .Swing(glove, {0, 0, 6})
        .Scale(ripple, {{0, kHidden}});
    const Vec3 spread{70, 70, 0};
    Loop(HandAnimType::Pinch, 1.4f)
        .Move(glove, {{0, spread}, {0.6f, {}}})
        .Move(ripple, {{0, spread}, {0.6f, {}}})
        .Move(thumb, {{0, -spread}, {0.6f, {}}})
        .Scale(ripple, {{0, Vec3(0.6f)}});
  }
};

}  // namespace

engine::Animator& PointingHand(SceneObject& parent) {
  SceneObject& root = Node(parent, "Hand", {{}, {100, 100}});
  auto& ripple = Picture(root, "Ripple", sprites::Ring(), {{}, {130, 130}});
  auto& thumb = Picture(root, "Thumb", sprites::Ring(), {{-50, -50}, {78, 78}});
  const engine::Sprite picture = tutorial_art::Glove();
  auto& glove = Picture(root, "Glove", picture, {{}, picture.Size() * 0.85f}).RectTransform();
  // With the pivot on the fingertip, position zero puts the fingertip on the root's origin, and
  // the turn below leaves it there.
  glove.SetPivot(tutorial_art::kFingertip);
  glove.SetAnchoredPosition({});
  glove.SetLocalEulerAngles({0, 0, 66});

  auto& animator = root.AddComponent<engine::Animator>();
  // Keeps the hand moving while game time is slowed or stopped.
  animator.realTime = true;
  // This Hand lives only for the call; the clips keep copies of its part references.
  Hand{animator, glove, ripple.Transform(), thumb.Transform()}.AddClips();
  root.SetActive(false);
  return animator;
}

void AddTutorialHand(SceneObject& parent) {
  engine::Animator& animator = PointingHand(parent);
  SceneObject& root = animator.Object();
  root.SetName("TutorialHand");
  root.AddComponent<engine::Canvas>().sortingOrder = layout::kTutorialWindow;
  // Sits on the parent, as the hand's own object starts inactive.
  auto& hand = parent.AddComponent<TutorialHand>();
  hand.hand = root.Transform();
  hand.handAnim = animator;
}

}  // namespace content
