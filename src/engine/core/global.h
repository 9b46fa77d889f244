#pragma once

namespace engine {
namespace detail {

void AtShutdown(void (*destroy)());

/// Destroys every `Global`, the youngest first.
void DestroyGlobals();

}  // namespace detail

/// The one `T` of this launch, made on first use and destroyed with the engine. Use it in place of a
/// mutable static, so that tests and relaunches within one process start afresh.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T();
    detail::AtShutdown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace engine
