#pragma once

/// A panel's hold on the game. It tells the hub only when its own state changes, so a panel that is opened
/// twice pauses once, and one that is closed while it is not open releases nobody else's pause. A pop-up that
/// pauses gets one from `PausingPopUp`; the others keep their own.
///
///     PauseHold hold{{.offers = true}};
///     hold.Set(true);
///
/// A hold on play also keeps the interstitial back unless it says otherwise, so that none arrives over a
/// pop-up that pauses. Something that only keeps the player's hands busy, like a press that is held, holds
/// that alone:
///
///     PauseHold busy{{.play = false, .interstitial = true}};
///
/// Not every panel holds. Those at a level's end (win, fail and revive) take no hold at all: play goes on
/// behind them, the interstitial's cadence keeps counting, and its "Ad break" notice may come over the win
/// panel.
///
/// A hold that is destroyed releases nothing: panels end with their scene, and so do all requests. The
/// interstitial's cadence outlives the scene, and forgets the old scene's holds when a new one registers.
class PauseHold {
 public:
  /// What is held, in the order in which it is raised.
  struct Scope {
    bool play = true;               ///< `ChangeTimeScaleStatus`
    bool offers = false;            ///< `ControlOfferActivatorStatus`
    bool currencyPriority = false;  ///< `ChangeCurrencyFieldsVisibilityPriority`
    bool interstitial = play;       ///< `ControlInterstitialTimer`
  };

  /// Holds play alone.
  PauseHold() = default;
  explicit PauseHold(Scope scope) : scope(scope) {}

  PauseHold(const PauseHold&) = delete;
  PauseHold& operator=(const PauseHold&) = delete;

  /// Takes or releases the hold. False when it was in that state already.
  bool Set(bool hold);

  bool IsHeld() const { return held; }

  /// Raises the holds again for a new scene's hub, for one that outlives its scene.
  void Renew() const;

 private:
  Scope scope;
  bool held = false;
};
