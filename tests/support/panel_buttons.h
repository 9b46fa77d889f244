#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/ui/pausing_pop_up.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

/// The names of the round menu buttons that open a panel which pauses, as the scene holds them: those down
/// both sides, then the menu button of every other pausing pop-up. Hidden ones count too, so that a button
/// that waits for the run is still named.
inline std::vector<std::string> PanelButtons() {
  std::vector<std::string> names;
  const auto add = [&names](const engine::SceneObject& button) {
    if (std::ranges::find(names, button.Name()) == names.end()) names.push_back(button.Name());
  };
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (const engine::Transform* child : playtest::Find(column).Transform().Children()) {
      if (child->Object().GetComponent<engine::Button>()) add(child->Object());
    }
  }
  for (const auto& popUp : engine::FindComponents<PausingPopUp>(engine::Inactive::Include)) {
    if (popUp->menuButton) add(popUp->menuButton->Object());
  }
  return names;
}

/// The same, read from a main scene of its own before any test runs, for a list of test parameters.
inline std::vector<std::string> PanelButtonsOfANewScene() {
  playtest::Driver driver;
  driver.SkipIntroductions();
  driver.Boot();
  driver.Until([] { return engine::scenes::CurrentName() == "Main"; });
  return PanelButtons();
}
