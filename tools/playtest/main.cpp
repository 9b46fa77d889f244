/*
 * Plays a script of commands against the game and turns the outcome into an exit status. Options
 * are parsed and the script is opened before the driver boots, so a mistake in either ends the run
 * without a launch. The driver takes its setup before `Boot`, and one seed serves both it and the
 * script.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "playtest/playtest_options.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr const char* kDefaultScript = R"(
  wait 5
  shot shots/welcome.png
  auto 8
  shot shots/run.png
  auto 600
  wait 1
  shot shots/win.png
  play 1
  wait 2
  shot shots/menu.png
  state
)";

std::unique_ptr<std::istream> OpenScript(const std::vector<std::string>& operands) {
  if (operands.empty()) return std::make_unique<std::istringstream>(kDefaultScript);
  const std::string& name = operands.front();
  if (name == "-") return std::make_unique<std::istream>(std::cin.rdbuf());
  auto file = std::make_unique<std::ifstream>(name);
  // On some platforms a directory opens as a stream and fails only when read, which would pass for
  // an empty script.
  if (!*file || std::filesystem::is_directory(name))
    throw Failure(fmt::format("Cannot read the script {}", name));
  return file;
}

int Main(std::span<const std::string> arguments) {
  PlaytestOptions options;
  const std::vector<app::Option> declared = options.Declare();
  const app::CommandLine line = app::ParseCommandLine(arguments, declared, 1);
  if (line.wantsHelp) {
    fmt::print(
        "Usage: ./run playtest [OPTIONS] [SCRIPT | -]\n"
        "Drives the game without a window, on temporary data unless a folder is given.\n\n{}\n"
        "Commands, one a line. NAME is an object's name or the end of its path, as in Panel/Close.\n{}",
        app::DescribeOptions(declared), Script::DescribeCommands());
    return EXIT_SUCCESS;
  }

  const auto lines = OpenScript(line.operands);
  Driver driver(options.seed, options.date);
  options.Prepare(driver);
  driver.Boot();
  Script(driver, std::cout, options.seed).Run(*lines);
  driver.Quit();
  // Comes after `Quit`, so that errors counted during shutdown fail the run too.
  if (driver.Faults() > 0) throw Failure(fmt::format("Errors counted by the game: {}", driver.Faults()));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return app::RunProgram(argc, argv, playtest::Main); }
