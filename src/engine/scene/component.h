#pragma once

#include <type_traits>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
class Transform;
class RectTransform;

namespace detail {

/// Its address stands for one type of component.
template <class T>
inline char componentType = 0;

}  // namespace detail

/// A piece of behaviour or data on a scene object, which owns it. Authored values are public fields.
///
/// Its life: `OnCreate` the first time its object is active in the hierarchy, `OnEnable`, `OnStart` before
/// its first frame, `OnDisable`, and `OnDestroy` if it was ever created. Each hook is a `Guarded` boundary.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Not available in the constructor.
  SceneObject& Object() const { return *object; }
  engine::Transform& Transform() const;

  /// Throws when the object has a plain transform.
  engine::RectTransform& RectTransform() const;

  /// A disabled component gets no start, frame or step calls; its routines go on.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);

  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }

  /// Runs the routine up to its first wait. It ends when the object is deactivated or this is destroyed;
  /// starting one on an inactive object is a fault.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  /// This as a `T`, or null. A final `T` is this one's own type or none, which takes no search through the
  /// classes, as a cast does; scenes ask that often.
  template <class T>
  T* As() {
    using Exact = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Exact>) {
      return madeAs == &detail::componentType<Exact> ? static_cast<T*>(this) : nullptr;
    } else {
      return dynamic_cast<T*>(this);
    }
  }
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<const T>();
  }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class detail::RunningRoutine;

  // A component that does not override one of these three is called once and then dropped from that list.

  /// Every physics step, before the simulation.
  virtual void OnStep() { wantsSteps = false; }

  /// Every frame, also during a pause.
  virtual void OnFrame() { wantsFrames = false; }

  /// Every frame, after tweens and routines have moved things.
  virtual void OnLateFrame() { wantsLateFrames = false; }

  /// Calls whichever of the creation, enabling and disabling hooks are due.
  void Reconcile();
  void Call(void (Component::*hook)());

  SceneObject* object = nullptr;
  const char* madeAs = nullptr;  ///< The `detail::componentType` of its class.
  unsigned routineEpoch = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool dying = false;
  bool wantsSteps = true;
  bool wantsFrames = true;
  bool wantsLateFrames = true;
};

}  // namespace engine
