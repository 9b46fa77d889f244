#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A reason why the game cannot start. Its text is one line that tells the player what to do.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace log {

enum class Level {
  Info,
  Warning,
  Error,  ///< Something outside went wrong and was handled.
  Fault,  ///< A bug: an exception reached a boundary. Counted; fails tests and playtests.
};

void Write(Level level, std::string_view message);

inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }
inline void Fault(std::string_view message) { Write(Level::Fault, message); }

/// Faults since the process began.
int FaultCount();

/// Where lines go. Without one, warnings and worse go to standard error.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace log

namespace detail {
void ReportCurrentException(std::string_view boundary);
}

/// Runs game code at a boundary: an exception that leaves it is logged and counted, and the game goes on.
template <class Work>
void Guarded(std::string_view boundary, Work&& work) {
  try {
    work();
  } catch (...) {
    detail::ReportCurrentException(boundary);
  }
}

}  // namespace engine
