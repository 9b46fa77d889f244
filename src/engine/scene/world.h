#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object and calls the components' hooks. Only the engine layer uses it.
class World {
 public:
  static World& Get() { return Global<World>(); }

  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  std::vector<Ref<SceneObject>> RootObjects() const;

  /// Turns a root into a prototype: never active, never found, gone with the scene.
  void MakePrototype(SceneObject& root);

  /// Runs `wire` with all hooks held back, then calls those that are due.
  void Wire(const std::function<void()>& wire);

  /// True while wiring, and the object is then reconciled when that ends.
  bool HoldBack(SceneObject& object);

  /// Calls the creation, enabling and disabling hooks that are due in a subtree.
  void Reconcile(SceneObject& root);

  void QueueStart(Component& component) { pendingStarts.emplace_back(component); }
  void StartPending();
  void RunStepHandlers() { Run(stepHandlers, &Component::OnStep, &Component::wantsSteps); }
  void RunFrameHandlers() { Run(frameHandlers, &Component::OnFrame, &Component::wantsFrames); }
  void RunLateHandlers() { Run(lateHandlers, &Component::OnLateFrame, &Component::wantsLateFrames); }

  void DestroyLater(Ref<SceneObject> object, float delay);
  void DestroyLater(Ref<Component> component) { doomedComponents.push_back(component); }
  void DestroyNow(SceneObject& root);
  void DestroyNow(Component& component);

  /// Carries out the destructions that are due, and frees the memory of all that is destroyed.
  void DestroyDue();

  /// From now on nothing that the scene's objects own runs.
  void RetireScene();
  void DestroyScene() { DestroyRoots(false); }
  void DestroyEverything() { DestroyRoots(true); }

 private:
  friend class Transform;

  struct DoomedObject {
    Ref<SceneObject> object;
    double time;
  };

  void Run(std::vector<Ref<Component>>& handlers, void (Component::*hook)(), bool Component::*wanted);
  void TearDown(Component& component);
  void Bury(SceneObject& object);
  void DestroyRoots(bool includingKept);
  void FreeMemory();

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<Transform*> roots;

  int wiringDepth = 0;
  std::vector<Ref<SceneObject>> wiredObjects;
  std::vector<Ref<Component>> reconciling;  ///< A stack shared by nested calls of `Reconcile`.

  std::vector<Ref<Component>> pendingStarts;
  std::vector<Ref<Component>> stepHandlers;
  std::vector<Ref<Component>> frameHandlers;
  std::vector<Ref<Component>> lateHandlers;

  std::vector<DoomedObject> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace engine
