/*
 * Reads commands line by line and carries them out on the driver. `Run` hands each line to
 * `RunLine`, which splits it into words, looks for the first form in the command table that fits,
 * and calls that entry's function. The table also yields the help text and the hints for a
 * mistyped command. The random generator and the auto player belong to the script, so they carry
 * on from one line to the next.
 */
#include "playtest/script.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "playtest/driver.h"
#include "playtest/framing.h"
#include "playtest/monkey.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using Words = std::vector<std::string>;

constexpr double kLongestCommand = 1e6;                  // Seconds.
// Comes to 1,581,120,000, which fits a 32-bit `int`; 68 such years would not.
constexpr int kLargestClockMove = 50 * 366 * 24 * 3600;  // Seconds, either way.
constexpr int kMostLevels = 10000;

Words Split(const std::string& line) {
  std::istringstream stream(line);
  // `std::quoted` reads a plain word up to the next blank, or a quoted one up to its closing
  // quote. Only the start of a word is tested for '#', so `a#b` stays whole.
  Words words;
  while ((stream >> std::ws).good() && stream.peek() != '#') stream >> std::quoted(words.emplace_back());
  return words;
}

double Seconds(std::string_view word) { return app::ParseNumber(word, 0.0, kLongestCommand); }

/// The middle of the pixel that a picture has at that column and row.
engine::Vec2 Point(std::string_view x, std::string_view y) {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const engine::Vec2 corner(app::ParseNumber(x, 0.f, screen.width - 1.f),
                            app::ParseNumber(y, 0.f, screen.height - 1.f));
  // The half must be added before the flip: on a screen 1080 high, row 0 becomes 1079.5, the
  // middle of the top row, where a bare 0 would become 1080, just past the edge.
  return FlipRows(glm::floor(corner) + 0.5f);
}

std::chrono::seconds ClockMove(std::string_view word) {
  // The plus is optional, and a minus stays in the number: `-3600` asks for a move of minus one
  // hour.
  if (word.starts_with('+')) word.remove_prefix(1);
  return std::chrono::seconds(app::ParseNumber(word, -kLargestClockMove, kLargestClockMove));
}

void ShotOf(Driver& driver, const std::string& file, std::string_view name) {
  // `DrawnArea` throws when nothing of that name is drawn, and then no file is written.
  platform::SavePng(Framed(driver.Shot(), DrawnArea(name)), file);
}

void Play(AutoPlayer& player, int levels, std::ostream& output) {
  for (int i = 0; i < levels; ++i) {
    const LevelReport report = player.PlayLevel();
    const auto tenths = [](double seconds) { return std::round(seconds * 10) / 10; };
    const platform::Json line = platform::Json::Object{{"won", report.won},
                                                       {"seconds", tenths(report.seconds)},
                                                       {"purchases", report.purchases},
                                                       {"longestWait", tenths(report.longestWait)}};
    // `std::endl` flushes, so a finished level's report is out before the next one starts, even if
    // that one throws.
    output << line.Dump() << std::endl;
  }
}

/// The words of a form are literal, except those in capitals.
bool Fits(const Words& words, const Words& form) {
  // `equal` also compares the lengths, which is how `tap Close` and `tap 100 200` find different
  // forms. Only the first character of a form's word decides whether it is a placeholder, so
  // `FILE.png` and `+SECONDS` accept any word here and are checked when the command runs.
  return std::ranges::equal(words, form, [](const std::string& word, const std::string& wanted) {
    return word == wanted || !std::islower(wanted.front());
  });
}

}  // namespace

// One form serves as the pattern to match and as the text of the help. `run` is a plain function
// pointer, so its lambdas capture nothing and reach the script through their argument. They may
// index `words` freely, since `Fits` has already matched the count.
struct Script::Command {
  std::string form;
  std::string help;
  void (*run)(Script& script, const Words& words);
};

const std::vector<Script::Command>& Script::Commands() {
  static const std::vector<Command> commands{
      {"wait SECONDS", "steps the game", [](Script& s, const Words& w) { s.driver.Wait(Seconds(w[1])); }},
      {"tap NAME", "taps an element that is visible and not covered, once it has settled",
       [](Script& s, const Words& w) { s.driver.Tap(w[1]); }},
      {"tap X Y", "taps a pixel, counted from the top left",
       [](Script& s, const Words& w) { s.driver.Tap(Point(w[1], w[2])); }},
      {"hold NAME SECONDS", "keeps a finger on an element",
       [](Script& s, const Words& w) { s.driver.Hold(w[1], Seconds(w[2])); }},
      {"drag X1 Y1 X2 Y2 SECONDS", "moves a finger along a line",
       [](Script& s, const Words& w) { s.driver.Drag(Point(w[1], w[2]), Point(w[3], w[4]), Seconds(w[5])); }},
      {"until NAME SECONDS", "steps until an element is visible, for at most that long",
       [](Script& s, const Words& w) { s.driver.Until(w[1], Seconds(w[2])); }},
      {"shot FILE.png", "saves a picture of the screen",
       [](Script& s, const Words& w) { s.driver.Shot(w[1]); }},
      {"shot FILE.png NAME", "saves that object alone, enlarged, with a margin around it",
       [](Script& s, const Words& w) { ShotOf(s.driver, w[1], w[2]); }},
      {"state", "prints the game's state as a line of JSON",
       [](Script& s, const Words&) { s.output << State(s.driver).Dump() << std::endl; }},
      {"play LEVELS", "wins that many levels, and prints a line of JSON for each",
       [](Script& s, const Words& w) { Play(s.player, app::ParseNumber(w[1], 0, kMostLevels), s.output); }},
      {"auto SECONDS", "plays in the same way for that long, or until the win panel shows",
       [](Script& s, const Words& w) { s.player.PlayFor(Seconds(w[1])); }},
      {"monkey SECONDS", "taps, holds and drags at random",
       [](Script& s, const Words& w) { Monkey(s.driver, Seconds(w[1]), s.random); }},
      {"clock +SECONDS", "moves the date",
       [](Script& s, const Words& w) { s.driver.MoveClock(ClockMove(w[1])); }},
      {"network on", "restores the network", [](Script& s, const Words&) { s.driver.SetNetwork(true); }},
      {"network off", "cuts it", [](Script& s, const Words&) { s.driver.SetNetwork(false); }},
      {"relaunch", "quits and starts again on the same data",
       [](Script& s, const Words&) { s.driver.Boot(); }},
  };
  return commands;
}

std::string Script::DescribeCommands() {
  std::string text;
  for (const Command& command : Commands()) text += app::HelpLine(command.form, command.help);
  return text;
}

void Script::Run(std::istream& lines) {
  // Blank lines and comments count too, so the number agrees with the script file.
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("Line {} ({}): {}", number, fmt::join(Split(line), " "), error.what()));
    }
  }
}

void Script::RunLine(const std::string& line) {
  const Words words = Split(line);
  if (words.empty()) return;
  Words nearMisses;
  for (const Command& command : Commands()) {
    const Words form = Split(command.form);
    if (Fits(words, form)) return command.run(*this, words);
    // The right command with the wrong number of words ends up here: `tap` alone is answered with
    // "Write tap NAME, or tap X Y".
    if (form.front() == words.front()) nearMisses.push_back(command.form);
  }
  if (nearMisses.empty()) throw Failure("No such command. See --help.");
  throw Failure(fmt::format("Write {}", fmt::join(nearMisses, ", or ")));
}

}  // namespace playtest
