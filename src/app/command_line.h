#pragma once

#include <charconv>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace app {

/// An option with a value, given as `--name VALUE` or `--name=VALUE`, or a switch given as `--name`.
struct Option {
  std::string name;   ///< With its dashes.
  std::string value;  ///< What stands for the value in the help; empty for a switch, whose `take` gets "".
  std::string help;
  std::function<void(const std::string&)> take;  ///< Throws `std::invalid_argument` over a bad value.
};

struct CommandLine {
  bool wantsHelp = false;
  std::vector<std::string> operands;
};

/// Hands each option its value. Throws `engine::LaunchError` over an unknown option, a missing or bad value,
/// and more operands than `mostOperands`.
CommandLine ParseCommandLine(std::span<const std::string> arguments, std::span<const Option> options,
                             std::size_t mostOperands = 0);

/// One line of a help text, in two aligned columns.
std::string HelpLine(std::string_view term, std::string_view meaning);

/// A help line for each option.
std::string DescribeOptions(std::span<const Option> options);

/// The body of a `main`: its exit status, or 1 after one line on standard error when it throws. When it is a
/// `LaunchError`, `refused` is then told the same line, unless it is null.
int RunProgram(int argc, char** argv, int (*program)(std::span<const std::string> arguments),
               void (*refused)(std::string_view reason) = nullptr);

/// The whole text as a number from `least` to `most`. Throws `std::invalid_argument`.
template <class Number>
Number ParseNumber(std::string_view text, Number least, Number most) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc{} && end == text.data() + text.size() && number >= least && number <= most)
    return number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
}

}  // namespace app
