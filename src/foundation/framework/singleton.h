#pragma once

#include <functional>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

/// Where the one `T` of the scene is remembered. It reads as empty once that is destroyed.
template <class T>
engine::Ref<T>& StoredInstance() {
  struct Slot {
    engine::Ref<T> instance;
  };
  return engine::Global<Slot>().instance;
}

/// The stored `T`, else the first in the scene, else a new one on an object named after the class. Only a new
/// one is woken, and it is stored before that, so that `wake` may ask for it again.
template <class T, class Wake>
T& FindOrCreateInstance(Wake wake) {
  engine::Ref<T>& stored = StoredInstance<T>();
  if (!stored) stored = engine::FindComponent<T>();
  if (stored) return *stored;
  T& created = engine::SceneObject::Create(engine::ShortTypeName(typeid(T))).template AddComponent<T>();
  stored = created;
  std::invoke(wake, created);
  return created;
}

/// Base of a component of which a scene holds exactly one: `class Shop : public Singleton<Shop>`.
template <class T>
class Singleton : public engine::Component {
 public:
  /// Empty when no active object has one. Several are an error: all are destroyed, and the answer is empty.
  static engine::Ref<T> Instance() {
    engine::Ref<T>& stored = StoredInstance<T>();
    if (stored) return stored;
    const auto found = engine::FindComponents<T>();
    if (found.size() == 1) return stored = found.front();
    if (found.size() > 1) {
      engine::log::Error("You have more than one " + engine::ShortTypeName(typeid(T)) +
                         " in the scene. You only need 1, it's a singleton!");
      for (const auto& copy : found) engine::Destroy(copy->Object());
    }
    return {};
  }

  /// Anything but a `T` leaves none stored.
  static void SetInstance(engine::Ref<engine::Component> instance) { StoredInstance<T>() = instance.As<T>(); }
};

/// Base of a component that is made on first use in each scene, unless the scene has one.
template <class T>
class BehaviourSingleton : public engine::Component {
 public:
  static T& Instance() {
    return FindOrCreateInstance<T>([](T&) {});
  }
};
