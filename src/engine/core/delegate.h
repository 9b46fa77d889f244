#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// Asking a query that nobody answers.
class UnansweredQuery : public std::logic_error {
 public:
  UnansweredQuery() : std::logic_error("Asked a query that has no owner") {}
};

template <class Signature>
class Delegate;

/// An ordered list of handlers, each of which ends with its owner. It serves as an event, as a query and,
/// with one handler, as a callback that is safe to keep: `Check({this, [this](bool online) { ... }})`.
///
/// Raising works on a snapshot and does not allocate: handlers added or removed meanwhile count from the
/// next raise. Without a result, an unset delegate does nothing and each handler is a `Guarded` boundary.
/// With a result, the last handler's is given, an unset one throws, and exceptions reach the caller.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  Delegate() = default;

  template <class Callable>
  Delegate(Owner owner, Callable function) requires std::is_invocable_r_v<Result, Callable, Args...> {
    Add(owner, std::move(function));
  }

  template <class Self, class Method>
  Delegate(Self* self, Method method) requires std::is_member_function_pointer_v<Method> {
    Add(self, method);
  }

  void Add(Owner owner, Function function) { Edit().push_back({owner, {}, std::move(function)}); }

  /// Adds a member function, which `Remove` can take away again.
  template <class Self, class Method>
  void Add(Self* self, Method method) requires std::is_member_function_pointer_v<Method> {
    Edit().push_back({self, KeyOf(method), [self, method](Args... args) -> Result {
                        return (self->*method)(std::forward<Args>(args)...);
                      }});
  }

  /// Appends the handlers that `other` has now.
  void Add(const Delegate& other) {
    if (const auto added = other.handlers) {
      auto& list = Edit();
      list.insert(list.end(), added->begin(), added->end());
    }
  }

  /// Replaces all handlers by one, given as for `Add`.
  template <class Self, class Callable>
  void Set(Self&& owner, Callable&& function) {
    Clear();
    Add(std::forward<Self>(owner), std::forward<Callable>(function));
  }

  /// Removes the latest registration of that member function, if there is one.
  template <class Method>
  void Remove(Owner self, Method method) requires std::is_member_function_pointer_v<Method> {
    if (!handlers) return;
    auto& list = Edit();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
      return handler.owner == self && handler.key == KeyOf(method);
    });
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  /// Removes every handler of that owner.
  void RemoveAll(Owner owner) {
    if (handlers) std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner; });
  }

  void Clear() { handlers.reset(); }

  /// The number of handlers whose owners still exist.
  int Count() const {
    return handlers ? static_cast<int>(std::ranges::count_if(*handlers, &Handler::Exists)) : 0;
  }
  explicit operator bool() const { return Count() > 0; }

  /// The handlers that may run, for callers that want each one's result.
  std::vector<Function> Handlers() const {
    std::vector<Function> functions;
    if (!handlers) return functions;
    for (const Handler& handler : *handlers) {
      if (handler.owner.MayRun()) functions.push_back(handler.function);
    }
    return functions;
  }

  Result operator()(Args... args) const {
    const std::shared_ptr<const std::vector<Handler>> snapshot = handlers;
    if constexpr (std::is_void_v<Result>) {
      if (!snapshot) return;
      for (const Handler& handler : *snapshot) {
        if (handler.owner.MayRun()) Guarded("handler", [&] { handler.function(args...); });
      }
    } else {
      const Handler* last = nullptr;
      if (snapshot) {
        for (const Handler& handler : *snapshot) {
          if (!handler.Exists()) continue;
          if (last) last->function(args...);
          last = &handler;
        }
      }
      if (!last) throw UnansweredQuery();
      return last->function(args...);
    }
  }

 private:
  using MethodKey = std::array<std::byte, sizeof(void (Tracked::*)())>;

  struct Handler {
    Owner owner;
    MethodKey key;
    Function function;

    bool Exists() const { return owner.Exists(); }
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    MethodKey key{};
    static_assert(sizeof method <= sizeof key);
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  /// The list, unshared from running raises and copies, and rid of handlers whose owners are gone.
  std::vector<Handler>& Edit() {
    if (!handlers) {
      handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
      handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    std::erase_if(*handlers, [](const Handler& handler) { return !handler.Exists(); });
    return *handlers;
  }

  std::shared_ptr<std::vector<Handler>> handlers;
};

/// An event or callback without a result.
template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace engine
