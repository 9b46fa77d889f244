#pragma once

/// Registers a scene that uses every side of the engine at once, and stands still after a few seconds.
/// Its button "Press" counts its clicks in the preference "presses".
void RegisterShowScene();
