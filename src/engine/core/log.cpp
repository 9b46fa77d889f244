/*
 * Sends log lines to the sink or standard error, and sorts exceptions caught by `Guarded` into
 * faults or the one stored launch error.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/launch_failure.h"

namespace engine {
namespace log {
namespace {

Sink currentSink;
int faultCount = 0;

}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Fault) ++faultCount;
  if (currentSink) {
    currentSink(level, message);
  } else if (level != Level::Info) {
    // Indexed by the value of `Level`, so both must keep the same order.
    constexpr std::array kLabels{"info", "warning", "error", "fault"};
    std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message).c_str(), stderr);
  }
}

int FaultCount() { return faultCount; }

void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace log

void detail::ReportCurrentException(std::string_view boundary) {
  std::exception_ptr& launchError = Global<LaunchFailure>().error;
  // Whatever goes wrong after one only follows from it.
  if (launchError) return;
  // Rethrows the exception being handled to learn its type, so this must be called from within a
  // catch block. `LaunchError` is itself a `std::exception` and has to be caught first.
  try {
    throw;
  } catch (const LaunchError&) {
    launchError = std::current_exception();
  } catch (const std::exception& error) {
    log::Fault(fmt::format("{}: {}", boundary, error.what()));
  } catch (...) {
    log::Fault(fmt::format("{}: unknown exception", boundary));
  }
}

}  // namespace engine
