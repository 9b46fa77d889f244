#include "foundation/network/network_listener.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "foundation/network/network_connection.h"
#include "foundation/state/action_manager.h"

void NetworkListener::OnCreate() {
  ActionManager::OnInternetConnectionSuccess.Add(this, &NetworkListener::StartListening);
  engine::Engine::Current().focusChanged.Add(this, &NetworkListener::OnFocusChanged);
  StartListening();
}

void NetworkListener::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) {
    networkListenerRoutine.Stop();
  } else if (hasInternetConnection) {
    StartListening();
  }
}

void NetworkListener::StartListening() {
  hasInternetConnection = true;
  networkListenerRoutine.Stop();
  networkListenerRoutine = StartRoutine(Listen());
}

engine::Routine NetworkListener::Listen() {
  while (true) {
    // Shared with the callback, which may outlive a routine that is stopped.
    const auto answer = std::make_shared<std::optional<bool>>();
    NetworkConnection::CheckInternetConnection({this, [answer](bool online) { *answer = online; }});
    while (!answer->has_value()) co_await engine::NextFrame();
    hasInternetConnection = **answer;
    if (!hasInternetConnection) break;
    co_await engine::RealSeconds(listeningWaitTime);
  }
  ActionManager::OnInternetConnectionFailed();
}
