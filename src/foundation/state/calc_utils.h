#pragma once

#include <string>

/// The short texts of `BroventGames::CalcUtils`, with the decimal separator of the device's culture.
namespace CalcUtils {

/// Zero and less give "0".
std::string FormatNumber(int value);

/// Negative values take no suffix, and those from 0 up to 0.001 give "0.00".
std::string FormatNumber(float value);

}  // namespace CalcUtils
