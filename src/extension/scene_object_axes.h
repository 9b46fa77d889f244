/*
 * Generates inline functions that read and write an object's pose through its transform. Small
 * macros produce the functions for one axis, and larger ones combine them with the whole-vector
 * forms, so five uses near the end yield the full set of names. Positions and local scale are
 * added to by plain sums, whereas angles are added to by rotating the transform. The macros are
 * undefined after use, so they don't reach the files that include this one. Global scale is
 * written by hand and can only be read here.
 */
#pragma once

#include "engine/scene/scene_object.h"

/// The part of `SceneObjectExt` that reads and writes a pose, whole or by axis:
///
/// - for `Position`, `LocalPosition` and `LocalScale`: `Get…`, `Set…` and `Add…`, each also with X, Y or Z
///   behind, and `Reset…`. Where only x and y are given, z is kept.
/// - `GetEulerAngles`, `SetEulerAngles`, `ResetEulerAngles` and `Get`, `Set` or `AddEulerAngleX`, Y or Z; and
///   the same with `Local`. Adding turns about the world's axis, or for `Local` about the object's own.
namespace BroventGames::SceneObjectExt {

using ObjectRef = engine::Ref<engine::SceneObject>;

// Setting one axis reads the whole vector, replaces one component and writes it back, since the
// transform is set as a whole. `axis` is the component index: 0 for x, 1 for y, 2 for z.
#define BROVENT_AXIS(Name, Quantity, axis)                                                  \
  inline float Get##Name(ObjectRef object) { return object->Transform().Quantity()[axis]; } \
  inline void Set##Name(ObjectRef object, float value) {                                    \
    engine::Vec3 whole = object->Transform().Quantity();                                    \
    whole[axis] = value;                                                                    \
    object->Transform().Set##Quantity(whole);                                               \
  }

// Adding goes through the getter and setter just generated, so it is a plain sum: 3 plus 2 gives
// 5.
#define BROVENT_VECTOR_AXIS(Name, Quantity, axis) \
  BROVENT_AXIS(Name, Quantity, axis)              \
  inline void Add##Name(ObjectRef object, float value) { Set##Name(object, Get##Name(object) + value); }

// Forwards looser argument lists to the overload that takes a vector, which must already be
// declared. `missingZ` is pasted into the body as an expression and may therefore use `object`.
// Setting passes the current z and adding passes 0, so z is kept in both cases.
#define BROVENT_ARGUMENT_FORMS(Function, missingZ)                                               \
  inline void Function(ObjectRef object, float x, float y, float z) {                            \
    Function(object, engine::Vec3(x, y, z));                                                     \
  }                                                                                              \
  inline void Function(ObjectRef object, float x, float y) { Function(object, x, y, missingZ); } \
  inline void Function(ObjectRef object, engine::Vec2 xy) { Function(object, xy.x, xy.y); }

// The order of the lines matters, because later functions call earlier ones: `Add` needs `Get` and
// `Set`, and the argument forms need the vector overloads. `resetValue` fills all three
// components.
#define BROVENT_VECTOR(Q, resetValue)                                                                  \
  inline engine::Vec3 Get##Q(ObjectRef object) { return object->Transform().Q(); }                     \
  inline void Set##Q(ObjectRef object, engine::Vec3 value) { object->Transform().Set##Q(value); }      \
  inline void Add##Q(ObjectRef object, engine::Vec3 value) { Set##Q(object, Get##Q(object) + value); } \
  inline void Reset##Q(ObjectRef object) { Set##Q(object, engine::Vec3(resetValue)); }                 \
  BROVENT_ARGUMENT_FORMS(Set##Q, Get##Q(object).z)                                                     \
  BROVENT_ARGUMENT_FORMS(Add##Q, 0)                                                                    \
  BROVENT_VECTOR_AXIS(Q##X, Q, 0)                                                                      \
  BROVENT_VECTOR_AXIS(Q##Y, Q, 1)                                                                      \
  BROVENT_VECTOR_AXIS(Q##Z, Q, 2)

// Adding makes a turn about one axis instead of summing angles, because raising a single Euler
// angle isn't in general the same rotation once the other angles are non-zero. `Rotate` names the
// transform's method and so decides whose axis is used.
#define BROVENT_ANGLE_AXIS(Name, Quantity, Rotate, axis)   \
  BROVENT_AXIS(Name, Quantity, axis)                       \
  inline void Add##Name(ObjectRef object, float degrees) { \
    engine::Vec3 turn;                                     \
    turn[axis] = degrees;                                  \
    object->Transform().Rotate(turn);                      \
  }

// `SetAll` is passed in because the setter's name doesn't follow one pattern: the local one is
// `SetLocalEulerAngle`, without an s. The s is pasted on for the whole vector only, which gives
// `GetEulerAngles` but `GetEulerAngleX`.
#define BROVENT_ANGLES(Angle, SetAll, Rotate)                                                                \
  inline engine::Vec3 Get##Angle##s(ObjectRef object) { return object->Transform().Angle##s(); }             \
  inline void SetAll(ObjectRef object, engine::Vec3 degrees) { object->Transform().Set##Angle##s(degrees); } \
  inline void Reset##Angle##s(ObjectRef object) { SetAll(object, {}); }                                      \
  BROVENT_ANGLE_AXIS(Angle##X, Angle##s, Rotate, 0)                                                          \
  BROVENT_ANGLE_AXIS(Angle##Y, Angle##s, Rotate, 1)                                                          \
  BROVENT_ANGLE_AXIS(Angle##Z, Angle##s, Rotate, 2)

// Positions reset to 0 but the scale to 1, its neutral value.
BROVENT_VECTOR(Position, 0)
BROVENT_VECTOR(LocalPosition, 0)
BROVENT_VECTOR(LocalScale, 1)
BROVENT_ANGLES(EulerAngle, SetEulerAngles, RotateWorld)
BROVENT_ANGLES(LocalEulerAngle, SetLocalEulerAngle, RotateLocal)

#undef BROVENT_AXIS
#undef BROVENT_VECTOR_AXIS
#undef BROVENT_ARGUMENT_FORMS
#undef BROVENT_VECTOR
#undef BROVENT_ANGLE_AXIS
#undef BROVENT_ANGLES

/// The product of the local scales up to the root.
inline engine::Vec3 GetGlobalScale(ObjectRef object) { return object->Transform().Scale(); }
// A local scale of 3 under a parent scaled by 2 gives 6.
inline float GetGlobalScaleX(ObjectRef object) { return GetGlobalScale(object).x; }
inline float GetGlobalScaleY(ObjectRef object) { return GetGlobalScale(object).y; }
inline float GetGlobalScaleZ(ObjectRef object) { return GetGlobalScale(object).z; }

}  // namespace BroventGames::SceneObjectExt
