#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time on an object's parts, and fades from one to the next. The first clip added plays
/// until another is asked for; whenever the animator is enabled, its current clip starts over.
///
///     animator.selector = "AnimMode";
///     animator.Add("Walking", 0.8f, 1).Looping()
///         .Swing(leftLeg, {30, 0, 0})
///         .Swing(rightLeg, {30, 0, 0}, 1, 0.5f);
///
/// A part's rest pose is the one it has at the animator's first frame. The animator writes only those of a
/// part's position, rotation and scale that some clip has a track for.
class Animator final : public Component {
 public:
  std::string selector;  ///< The int parameter whose value chooses the clip.
  float speed = 1;
  float fadeSeconds = 0.12f;  ///< The length of a cross-fade.
  bool realTime = false;      ///< Ignores the time scale.

  /// A new clip, to be filled in before the first frame. It plays when the selector is set to `selectedBy`.
  AnimationClip& Add(std::string name, float seconds, std::optional<int> selectedBy = {});

  /// From its start, even when it is playing. Throws `std::invalid_argument` when there is no such clip.
  void Play(std::string_view name);

  /// Starts the current clip over, so that its events come again.
  void Replay();

  /// Empty without clips.
  std::string_view CurrentClip() const;

  /// 0 for a parameter that was never set.
  int GetInt(std::string_view parameter) const;
  float GetFloat(std::string_view parameter) const;

  /// Setting the selector plays the clip of that value, if there is one, unless it is playing already:
  /// a one-shot clip that has finished starts over.
  void SetInt(std::string_view parameter, int value);
  void SetFloat(std::string_view parameter, float value);

 private:
  struct State {
    AnimationClip clip;
    std::optional<int> selectedBy;
    std::vector<std::size_t> partOfTrack;
  };

  struct Part {
    Ref<engine::Transform> transform;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    unsigned channels = 0;  ///< One bit for each channel that is animated.
    PoseOffset shown;
    PoseOffset fadingFrom;
  };

  void OnEnable() override;
  void OnFrame() override;

  void Enter(std::size_t state);
  void BindParts();
  void Pose();
  void RaiseDueEvents();

  std::deque<State> states;
  std::vector<Part> parts;
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, float, std::less<>> floats;

  std::size_t current = 0;
  double playedSeconds = 0;  ///< Within the current pass.
  double fadeLeft = 0;
  std::size_t nextEvent = 0;
  unsigned entries = 0;  ///< Tells whether an event's handler has started a clip.
  bool finished = false;
  bool bound = false;
  bool posed = false;  ///< Whether there is a pose on show to fade from.
};

}  // namespace engine
