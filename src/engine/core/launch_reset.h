#pragma once

namespace engine {

/// For the rare state that must be a static rather than a `Global`: declared at namespace scope beside that
/// state, it has `reset` called at the end of every launch, after the last `Global` is gone.
class LaunchReset {
 public:
  explicit LaunchReset(void (*reset)()) : reset(reset), next(first) { first = this; }
  LaunchReset(const LaunchReset&) = delete;
  LaunchReset& operator=(const LaunchReset&) = delete;

  static void RunAll() {
    for (const LaunchReset* entry = first; entry; entry = entry->next) entry->reset();
  }

 private:
  static inline constinit const LaunchReset* first = nullptr;

  void (*reset)();
  const LaunchReset* next;
};

}  // namespace engine
