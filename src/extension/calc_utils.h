#pragma once

#include <string>
#include <string_view>

namespace platform {
class Culture;
}

namespace BroventGames {
class BigInteger;
}

namespace BroventGames::CalcUtils {

/// The short text of an amount: 999, 12.34K, 1.5M, 2.14B. It is cut down to two decimals, never rounded up,
/// and always has a decimal point, whatever `percentSeperator` is. Zero and less give "0".
std::string FormatNumber(int value, std::string_view percentSeperator = ",");

/// The same, going on with T, aa, ab and so on. Negative values take no suffix, and those from 0 up to 0.001
/// give "0.00" in the current culture.
std::string FormatNumber(float value, std::string_view percentSeperator = ",");

/// What the `float` form does, with the decimal separator of `culture`.
std::string FormatNumberIn(const platform::Culture& culture, double value);

/// From 1000 on in whole thousands, millions and so on, marked with nothing, A, B ... Z, AA, BB and so on.
std::string FormatMoneyAmount(const BigInteger& amount);

}  // namespace BroventGames::CalcUtils
