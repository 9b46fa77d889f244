#pragma once

#include "engine/scene/component.h"

/// Checks the connection at a steady pace during play, while the application has the focus. When it is lost
/// this raises the hub's `OnInternetConnectionFailed` and rests until `OnInternetConnectionSuccess`.
class NetworkListener final : public engine::Component {
 public:
  float listeningWaitTime = 10;  ///< Seconds of real time between an answer and the next check.

 private:
  void OnCreate() override;
  void OnFocusChanged(bool hasFocus);
  void StartListening();
  engine::Routine Listen();

  /// Online until a check says otherwise: a focus lost before the answer must not end the checks for good.
  bool hasInternetConnection = true;
  engine::RoutineHandle networkListenerRoutine;
};
