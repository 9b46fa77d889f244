#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Names one `Tracked` thing for as long as it lives, and nothing afterwards.
struct TrackingId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  ///< No living thing has generation 0.

  bool operator==(const TrackingId&) const = default;
};

namespace detail {

struct TrackingSlot {
  std::uint32_t generation = 1;
  bool retired = false;
};

inline std::vector<TrackingSlot>* trackingSlots = nullptr;

inline bool IsAlive(TrackingId id) {
  return id.generation != 0 && (*trackingSlots)[id.slot].generation == id.generation;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Base of whatever a `Ref` can point at or a callback can name as its owner.
/// A copy is a new thing with an identity of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

  TrackingId Id() const { return id; }

  /// A positive number that nothing else alive shares. It is the usual id of a tween.
  int HashCode() const { return hashCode; }

 protected:
  /// Empties every `Ref` to this and ends all that it owns, ahead of the destructor.
  void Expire();

  /// A retired thing can still be reached, but no callback that it owns runs.
  void Retire();

 private:
  TrackingId id;
  int hashCode;
};

/// A handle that reads as empty once its target is destroyed. `->` and `*` throw on an empty one.
/// `T` may be incomplete where a handle is only stored, and may be an interface of the target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object)
      : target(object), id(object ? object->Tracked::Id() : TrackingId{}) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), id(other.Id()) {}

  /// A handle to `part`, which lives exactly as long as the thing named by `whole`.
  Ref(T* part, TrackingId whole) : target(part), id(part ? whole : TrackingId{}) {}

  /// The target or null. The pointer is good until the end of the frame; do not store it.
  T* Get() const { return detail::IsAlive(id) ? target : nullptr; }
  TrackingId Id() const { return id; }

  explicit operator bool() const { return detail::IsAlive(id); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!detail::IsAlive(id)) [[unlikely]] {
      detail::ThrowEmptyRef(typeid(T*));
    }
    return target;
  }

  /// The same target as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), id};
  }

  /// All empty handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  TrackingId id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whose a handler, routine, tween or callback is. It ends with its owner.
class Owner {
 public:
  Owner(const Tracked* owner) : id(owner->Id()) {}
  Owner(const Tracked& owner) : id(owner.Id()) {}
  template <class T>
  Owner(const Ref<T>& owner) : id(owner.Id()) {}

  /// For functions that capture nothing which could be destroyed before them.
  static Owner Nobody() { return Owner(); }

  bool Exists() const { return nobody || detail::IsAlive(id); }

  /// False once the owner is destroyed, or belongs to a scene that is about to be replaced.
  bool MayRun() const {
    return nobody || (detail::IsAlive(id) && !(*detail::trackingSlots)[id.slot].retired);
  }

  bool operator==(const Owner&) const = default;

 private:
  Owner() : nobody(true) {}

  TrackingId id;
  bool nobody = false;
};

}  // namespace engine
