#include "foundation/remote/remote_warning.h"

#include <set>
#include <string>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace {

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
