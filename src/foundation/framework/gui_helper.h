#pragma once

#include "engine/core/global.h"

namespace GUIHelper {

/// An id that no other immediate-mode window of this launch has.
inline int GetFreeWindowID() {
  struct Counter {
    int next = 1340;
  };
  return engine::Global<Counter>().next++;
}

}  // namespace GUIHelper
