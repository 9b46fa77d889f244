/*
 * Plays one clip at a time on a set of parts shared by all clips. Play, SetInt and OnEnable choose
 * or restart a clip through Enter, which only resets the clock and starts a fade. The work is done
 * in OnFrame: it binds new clips to their parts, advances time, writes the pose and then raises
 * the events that fell due. Poses are offsets from the rest pose that each part had when it was
 * first bound.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"

namespace engine {
namespace {

template <class Channel>
unsigned Bit(Channel channel) {
  return 1u << static_cast<int>(channel);
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : fallback;
}

PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float t) {
  return {glm::mix(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          glm::mix(from.scale, to.scale, t)};
}

}  // namespace

AnimationClip& Animator::Add(std::string name, float seconds, std::optional<int> selectedBy) {
  // The next frame binds the tracks. Fill the clip before then: a track added later is not bound,
  // and Pose passes over it.
  bound = false;
  return states.emplace_back(State{{std::move(name), seconds}, selectedBy, {}}).clip;
}

void Animator::Play(std::string_view name) {
  const auto found =
      std::ranges::find_if(states, [&](const State& state) { return state.clip.name == name; });
  // Unlike SetInt, Play restarts a clip that is already running.
  if (found == states.end()) throw std::invalid_argument("There is no clip named " + std::string(name));
  Enter(static_cast<std::size_t>(found - states.begin()));
}

void Animator::Replay() { Enter(current); }

std::string_view Animator::CurrentClip() const {
  return states.empty() ? std::string_view() : states[current].clip.name;
}

int Animator::GetInt(std::string_view parameter) const { return ValueOr(ints, parameter, 0); }
float Animator::GetFloat(std::string_view parameter) const { return ValueOr(floats, parameter, 0); }

void Animator::SetInt(std::string_view parameter, int value) {
  ints[std::string(parameter)] = value;
  // Any other parameter is just stored.
  if (parameter != selector) return;
  const auto found = std::ranges::find(states, std::optional(value), &State::selectedBy);
  const auto state = static_cast<std::size_t>(found - states.begin());
  // Setting the same value every frame doesn't restart a running clip, but does replay one that
  // has finished. A value that no clip is selected by leaves the current one playing.
  if (found != states.end() && (state != current || finished)) Enter(state);
}

void Animator::SetFloat(std::string_view parameter, float value) { floats[std::string(parameter)] = value; }

void Animator::OnEnable() {
  // Makes Enter skip the fade, and makes the next frame write a pose even if time stands still.
  posed = false;
  Replay();
}

void Animator::Enter(std::size_t state) {
  current = state;
  playedSeconds = 0;
  nextEvent = 0;
  finished = false;
  // Lets RaiseDueEvents notice that a handler has started a clip, even if it is the same one.
  ++entries;
  fadeLeft = posed ? fadeSeconds : 0;
  // Taken from what is shown, blend included, so breaking into a fade causes no jump.
  for (Part& part : parts) part.fadingFrom = part.shown;
}

void Animator::OnFrame() {
  if (states.empty()) return;
  if (!bound) BindParts();

  const double delta = realTime ? time::RealFrameDelta() : time::FrameDelta();
  const bool atRest = delta == 0 || (finished && fadeLeft == 0);
  if (posed && atRest) return;

  const AnimationClip& clip = states[current].clip;
  // A negative speed holds the clip still, since it can't run backwards. A parameter that was
  // never set counts as 1. The fade below ignores both and runs at the frame's pace.
  playedSeconds += delta * std::max(0.f, speed * ValueOr(floats, clip.speedParameter, 1));
  fadeLeft = std::max(0.0, fadeLeft - delta);
  Pose();
  if (delta > 0) RaiseDueEvents();
}

void Animator::BindParts() {
  bound = true;
  for (State& state : states) {
    state.partOfTrack.clear();
    for (const auto& track : state.clip.tracks) {
      auto part = std::ranges::find(parts, track.part, &Part::transform);
      // A part that is already known keeps its first rest pose: by now a clip may have moved it,
      // and reading it again would add that offset for good.
      if (part == parts.end()) {
        part = parts.insert(part, {.transform = track.part});
        // An empty reference still gets an entry, so that partOfTrack stays in step with the
        // clip's tracks; Pose skips it.
        if (track.part) {
          part->restPosition = track.part->LocalPosition();
          part->restRotation = track.part->LocalRotation();
          part->restScale = track.part->LocalScale();
        }
      }
      part->channels |= Bit(track.channel);
      state.partOfTrack.push_back(static_cast<std::size_t>(part - parts.begin()));
    }
  }
}

void Animator::Pose() {
  using enum AnimationClip::Channel;
  const State& state = states[current];
  const double passes = playedSeconds / state.clip.seconds;
  // After 2.25 passes a looping clip is at 0.25, while any other stays at 1.
  const auto time = static_cast<float>(state.clip.looping ? glm::fract(passes) : std::min(passes, 1.0));

  // AddTo accumulates, so each frame starts from no offset. Parts that this clip doesn't move
  // thereby return to rest.
  for (Part& part : parts) part.shown = {};
  for (std::size_t i = 0; i < state.partOfTrack.size(); ++i) {
    state.clip.tracks[i].AddTo(parts[state.partOfTrack[i]].shown, time);
  }

  for (Part& part : parts) {
    if (!part.transform) continue;
    if (fadeLeft > 0)
      part.shown = Blend(part.shown, part.fadingFrom, static_cast<float>(fadeLeft / fadeSeconds));
    // Channels that no clip uses are left alone, so other code may set them.
    if (part.channels & Bit(Position))
      part.transform->SetLocalPosition(part.restPosition + part.shown.position);
    if (part.channels & Bit(Rotation))
      part.transform->SetLocalRotation(part.restRotation * part.shown.rotation);
    if (part.channels & Bit(Scale)) part.transform->SetLocalScale(part.restScale * part.shown.scale);
  }
  posed = true;
}

void Animator::RaiseDueEvents() {
  const AnimationClip& clip = states[current].clip;
  // The tolerance keeps rounding from delaying an event by a frame.
  const auto reached = [&](float time) { return playedSeconds >= time * clip.seconds - time::kTolerance; };
  const unsigned entry = entries;
  while (true) {
    // Set ahead of the end event, whose handler may ask for the same clip again.
    finished = !clip.looping && reached(1);
    while (nextEvent < clip.events.size() && reached(clip.events[nextEvent].time)) {
      clip.events[nextEvent++].raise();
      // The handler may have entered another clip or disabled the animator. Time and nextEvent
      // then belong to the new start, and `clip` is no longer the one to follow.
      if (entries != entry || !IsActiveAndEnabled()) return;
    }
    if (!clip.looping || !reached(1)) return;
    // One pass at a time, so a long frame skips no events: 2.3 s into a clip of 1 s raises two
    // full rounds, then those due by 0.3 s. The tolerance can end a pass slightly early, hence the
    // floor at zero.
    playedSeconds = std::max(0.0, playedSeconds - clip.seconds);
    nextEvent = 0;
  }
}

}  // namespace engine
