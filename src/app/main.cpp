/*
 * Runs the windowed game with the content's registration, and has a refused launch shown to the
 * player.
 */
#include <cstdlib>

#include "app/command_line.h"
#include "app/windowed_game.h"
#include "content/content.h"

int main(int argc, char** argv) {
  return app::RunProgram(
      argc, argv,
      [](std::span<const std::string> arguments) {
        app::PlayInWindow(arguments, content::Register);
        return EXIT_SUCCESS;
      },
      app::ShowRefusal);
}
