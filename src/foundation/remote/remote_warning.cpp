/*
 * Both functions end in one set of messages already logged. Messages are compared whole, so
 * another bad value for the same key warns again.
 */
#include "foundation/remote/remote_warning.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
struct Warned {
  std::set<std::string, std::less<>> messages;
};

}  // namespace

void RemoteWarning(std::string_view message) {
  auto& warned = engine::Global<Warned>().messages;
  if (warned.contains(message)) return;
  warned.emplace(message);
  engine::log::Warning(message);
}

void RemoteTextRefused(std::string_view text, std::string_view why, std::string_view builtIn) {
  RemoteWarning(
      fmt::format("The remote text \"{:.80}\" is unusable ({}); using \"{:.80}\"", text, why, builtIn));
}
