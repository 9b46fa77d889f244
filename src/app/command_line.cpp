/*
 * Turns argument strings into calls on the options' handlers, and exceptions into an exit status.
 * A refused argument becomes a LaunchError that ends by pointing at --help, and RunProgram prints
 * it as one line. Options take effect one by one in the order given, so those before a bad
 * argument have already been applied when it throws.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace app {
namespace {

[[noreturn]] void Refuse(std::string_view reason) {
  throw engine::LaunchError(fmt::format("{}. See --help.", reason));
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments, std::span<const Option> options,
                             std::size_t mostOperands) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.wantsHelp = true;
      continue;
    }
    // A lone dash counts as an operand, and so does an empty argument.
    if (!argument.starts_with('-') || argument == "-") {
      if (line.operands.size() == mostOperands) Refuse(fmt::format("Unexpected argument \"{}\"", argument));
      line.operands.push_back(argument);
      continue;
    }

    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const auto option = std::ranges::find(options, name, &Option::name);
    if (option == options.end()) Refuse(fmt::format("Unknown option {}", name));
    std::string value;
    if (option->value.empty()) {  // A switch, which takes no value.
      if (equals != argument.npos) Refuse(fmt::format("{} takes no value: {}", name, argument));
      option->take(value);
      continue;
    }
    // After the first equals sign the value runs to the end, so --data-dir=a=b hands over a=b.
    // Otherwise the next argument is taken unless it starts with two dashes. One dash passes, so
    // --dpi -5 reaches the handler, whose range check refuses it.
    if (equals != argument.npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      value = arguments[++i];
    }
    if (value.empty()) Refuse(fmt::format("{} needs a value: {}", name, option->value));
    try {
      option->take(value);
    } catch (const std::invalid_argument& error) {
      Refuse(fmt::format("{} {}: {}", name, option->value, error.what()));
    }
  }
  return line;
}

std::string HelpLine(std::string_view term, std::string_view meaning) {
  return fmt::format("  {:<26}{}\n", term, meaning);
}

std::string DescribeOptions(std::span<const Option> options) {
  std::string text;
  for (const Option& option : options) {
    text += HelpLine(option.name + " " + option.value, option.help);
  }
  return text;
}

int RunProgram(int argc, char** argv, int (*program)(std::span<const std::string>),
               void (*refused)(std::string_view)) {
  try {
    // The vector is a temporary that lives until the program returns, so the span must not be kept
    // for longer.
    return program(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const engine::LaunchError& error) {
    fmt::print(stderr, "{}\n", error.what());
    if (refused) refused(error.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
