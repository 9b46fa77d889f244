/*
 * Checks that the bestiary is refused unless its list holds each species exactly once and nothing
 * else. The faulty files are put together from the species table itself, so the test keeps up when
 * a species is added.
 */
#include "content/bosses/bestiary.h"

#include <fmt/format.h>

#include "content/bosses/bosses.h"
#include "support/engine_test.h"
#include "support/refused_file.h"

namespace content::bosses {
namespace {

using BestiaryTest = EngineTest;

TEST_F(BestiaryTest, RefusesAFileThatLacksAnEnemyOrTunesAnotherPool) {
  const std::string lastRow =
      fmt::format(R"({{"type": "{}", "aura": "#FFFFFF"}})", engine::EnumName(AllSpecies().back().type));
  std::string allButLast;
  // Each row ends in ", " so that another can follow it directly.
  for (const Species& species : AllSpecies().first(AllSpecies().size() - 1)) {
    allButLast += fmt::format(R"({{"type": "{}", "aura": "#FFFFFF"}}, )", engine::EnumName(species.type));
  }
  // A stranger in the last place, the last species missing, and the last species twice. With five
  // species the stranger would be reported as enemies[4]. The second case cuts off the two
  // characters of the final ", " to stay valid JSON.
  const std::pair<std::string, std::string> cases[] = {
      {"[" + allButLast + R"({"type": "Wagon", "aura": "#FFFFFF"}])",
       "enemies[" + std::to_string(AllSpecies().size() - 1) +
           "]: Wagon is not an enemy: enemies are the rows of FOUNDATION_ENEMIES in "
           "foundation/framework/enemy_table.h"},
      {"[" + allButLast.substr(0, allButLast.size() - 2) + "]",
       "enemies must list " + engine::EnumName(AllSpecies().back().type) + " once"},
      {"[" + allButLast + lastRow + ", " + lastRow + "]",
       "enemies must list " + engine::EnumName(AllSpecies().back().type) + " once"},
  };
  for (const auto& [enemies, complaint] : cases) {
    ExpectRefused<Bestiary>("bosses.json", R"({"enemies": )" + enemies + "}", complaint);
  }
}

}  // namespace
}  // namespace content::bosses
