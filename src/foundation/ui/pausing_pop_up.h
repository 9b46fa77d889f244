#pragma once

#include "foundation/state/pause_hold.h"
#include "foundation/ui/pop_in.h"
#include "foundation/ui/ui_panel_base.h"

namespace engine {
class Button;
}

/// The one pop-up that pauses. Opening takes its holds on the game, in their order, then shows the dimmer and
/// the panel and pops the panel in, in real time; closing releases the holds and hides both. Opening twice
/// holds once. The card of `content::Panel` also ignores presses for its first half second.
///
/// A panel that pauses derives from it and names its own timing and holds:
///
///     MailPanel::MailPanel() : PausingPopUp({.seconds = 0.3f}, {.offers = true}) {}
///
/// The tests open every pausing pop-up in the scene through its `menuButton`, and expect the game to stand
/// still until it closes.
class PausingPopUp : public UIPanelBase {
 public:
  engine::Ref<engine::Button> menuButton;  ///< The round button that opens it, unless the game does.

  void ActivatePanel(bool active, engine::Action<> onComplete = {}) override;

  bool IsOpen() const { return hold.IsHeld(); }

 protected:
  explicit PausingPopUp(PopInStyle popIn, PauseHold::Scope holds = {});

  /// Sizes the panel, when it has one. An override calls this first.
  void OnCreate() override;

  PopInStyle popIn;

 private:
  PauseHold hold;
};
