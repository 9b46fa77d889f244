#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

/// Tells the player, for as long as it lasts, that progress cannot be saved and why: at launch already, and
/// until a save succeeds again. It catches no press.
class SavingNotice final : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> plate;  ///< Shown only while saving fails.
  engine::Ref<engine::Text> reasonText;    ///< The second line, which says why.

  static constexpr const char* kHeadline = "Your progress can't be saved:";

 private:
  void OnCreate() override { OnFrame(); }
  void OnFrame() override;
};
