#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "extension/errors.h"

/// Texts are in the current culture.
namespace BroventGames::IntExt {

inline constexpr std::string_view COMMAS_FORMAT = "{0:n0}";
inline constexpr std::string_view STR_K = "K";

/// Calls `callback()` that often, or `callback(i)` for 0 up to `self` - 1.
template <class Callback>
void Times(int self, Callback callback) {
  for (int i = 0; i < self; ++i) {
    if constexpr (std::invocable<Callback&, int>) {
      callback(i);
    } else {
      callback();
    }
  }
}

void TimesReverse(int self, auto callback) {
  while (self > 0) callback(--self);
}

/// With at least that many digits. Throws `FormatError` for a negative count.
std::string ZeroFill(int self, int numberOfDigits);

/// With that many decimals. Throws `FormatError` for a negative count.
std::string FixedPoint(int self, int numberOfDigits);

/// (`self` + `value` + `max`) % `max`, which is negative after a step back by more than `max`. `self` when
/// `max` is 0.
int Repeat(int self, int value, int max);

/// The nearest multiple of `roundTo`, a half going to the even one; at most the ends of the `int` range.
int RoundTo(int value, int roundTo);

constexpr bool IsEven(int self) { return self % 2 == 0; }
constexpr bool IsOdd(int self) { return !IsEven(self); }

/// `max` bounds the value first and `min` then, so `min` wins when it exceeds `max`.
float Clamp(int value, int min, int max);

std::string ToNumberWithCommas(int value);

/// From 1000 on in thousands: "12.345K".
std::string ToNumberWithK(int value);

/// The most significant first. Throws `FormatError` for a negative number.
std::vector<int> GetDigits(int number);

bool IsPrime(int number);

}  // namespace BroventGames::IntExt
