#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/delegate.h"
#include "extension/errors.h"

namespace BroventGames {
namespace detail {

template <class Signature>
const engine::Delegate<Signature>& RequireSet(const engine::Delegate<Signature>& delegate) {
  if (!delegate) throw ArgumentError("The delegate is not set");
  return delegate;
}

template <class Signature>
int HandlerCount(const engine::Delegate<Signature>& delegate) {
  return delegate.Count();
}

int HandlerCount(const auto&) { return 0; }

}  // namespace detail

namespace ActionExt {

template <class... Args>
void Call(const engine::Action<Args...>& action, std::type_identity_t<Args>... args) {
  action(args...);
}

/// Takes the action's arguments and then an `Action<>` to call when it is not set. Throws `ArgumentError`
/// when neither is set.
template <class... Args, class... Rest>
void CallOrDefault(const engine::Action<Args...>& action, Rest&&... argsAndFallback) {
  const auto call = [&](Args... args, const engine::Action<>& fallback) {
    action ? action(args...) : detail::RequireSet(fallback)();
  };
  call(std::forward<Rest>(argsAndFallback)...);
}

}  // namespace ActionExt

namespace FuncExt {

/// Takes the function's arguments and then, optionally, the result to give when it is not set.
template <class Result, class... Args, class... Rest>
Result Call(const engine::Delegate<Result(Args...)>& function, Rest&&... argsAndResult) {
  const auto call = [&](Args... args, Result result = {}) { return function ? function(args...) : result; };
  return call(std::forward<Rest>(argsAndResult)...);
}

// These ask one handler after the other until the answer is certain, and throw `ArgumentError` when there is
// none.

template <class... Args>
bool All(const engine::Delegate<bool(Args...)>& function, std::type_identity_t<Args>... args) {
  return std::ranges::all_of(detail::RequireSet(function).Handlers(),
                             [&](const auto& ask) { return ask(args...); });
}

template <class... Args>
bool Any(const engine::Delegate<bool(Args...)>& function, std::type_identity_t<Args>... args) {
  return std::ranges::any_of(detail::RequireSet(function).Handlers(),
                             [&](const auto& ask) { return ask(args...); });
}

}  // namespace FuncExt

namespace MulticastDelegateExt {

/// The number of handlers. Throws `ArgumentError` when there is none.
int GetLength(const auto& delegate) { return detail::RequireSet(delegate).Count(); }
int GetLengthIfNotNull(const auto& delegate) { return delegate.Count(); }

bool IsNullOrEmpty(const auto& delegate) { return !delegate; }
bool IsNotNullOrEmpty(const auto& delegate) { return !IsNullOrEmpty(delegate); }

}  // namespace MulticastDelegateExt

namespace DelegateExt {

/// The number of handlers of the static member `name`; 0 when that is no delegate. `T` lists its members with
/// `static void ForEachMember(auto&& visit)`, which calls `visit(name, member)`. Throws `ArgumentError` for a
/// name that is not listed.
template <class T>
int GetLength(std::string_view name) {
  std::optional<int> length;
  T::ForEachMember([&](std::string_view memberName, const auto& member) {
    if (memberName == name) length = detail::HandlerCount(member);
  });
  if (!length) throw ArgumentError("name is invalid parameter: " + std::string(name));
  return *length;
}

template <class T>
int GetLength(std::type_identity<T>, std::string_view name) {
  return GetLength<T>(name);
}

}  // namespace DelegateExt
}  // namespace BroventGames
