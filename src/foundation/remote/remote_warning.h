#pragma once

#include <string_view>

/// Logs a warning about a remote value, once in a launch for each text: every game scene reads the store
/// again and would otherwise repeat it. A warning is never a fault, since the value has been handled.
void RemoteWarning(std::string_view message);

/// The warning for a remote text that gives way to the built-in one, and why.
void RemoteTextRefused(std::string_view text, std::string_view why, std::string_view builtIn);
