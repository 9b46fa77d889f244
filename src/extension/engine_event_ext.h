#pragma once

#include "engine/core/delegate.h"

namespace BroventGames::EngineEventExt {

/// `call` takes none of the event's arguments.
template <class... Args>
void AddListener(engine::Action<Args...>& event, engine::Owner owner, std::function<void()> call) {
  event.Add(owner, [call = std::move(call)](Args...) { call(); });
}

/// Makes it the event's only listener.
template <class... Args>
void SetListener(engine::Action<Args...>& event, engine::Owner owner, std::function<void()> call) {
  event.Clear();
  AddListener(event, owner, std::move(call));
}

}  // namespace BroventGames::EngineEventExt
