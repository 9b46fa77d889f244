#pragma once

#include "engine/core/delegate.h"

// Ways to put something off until the scene has come far enough. Each calls its action at most once.

/// At the next raise of `event`.
void OnNext(engine::Action<>& event, engine::Action<> action);

/// Inside the call when the tutorial is over, else at its end.
void WhenTutorialsCompleted(engine::Action<> action);

/// Inside the call during a run, else when the player presses Play.
void WhenRunStarted(engine::Action<> action);
