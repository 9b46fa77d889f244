#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/state/speech_balloon_info.h"

namespace engine {
class Text;
}

/// Explains a card or an item; it answers `SetSpeechBalloon` and `CloseSpeechBalloon`. It hides itself when
/// it is created, so it must be authored active.
class SpeechBalloon final : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> balloonBG;  ///< Authored with its tail on the left.
  engine::Ref<engine::Text> titleTMP;
  engine::Ref<engine::Text> descriptionTMP;
  engine::Vec2 balloonLeftPivot{0, 0};
  engine::Vec2 balloonRightPivot{1, 0};

  /// Opens towards the middle of the reference's parent sideways, and downwards where it would otherwise rise
  /// above the parent, over whatever stands on top of a list.
  /// Nothing happens while it is open there already.
  void OnSetSpeechBalloon(engine::Ref<engine::Transform> referenceTR, const SpeechBalloonInfo& balloonInfo);

  void SetPivot(bool isOnLeftSide);
  void ActivateBalloon(bool active);

 private:
  void OnCreate() override;
  void Close();
  bool WouldRiseAbove(const engine::Transform& list) const;
  void OpenBelow();

  engine::Ref<engine::Transform> lastReferencePoint;
};
