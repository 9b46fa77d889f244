#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/ui/pausing_pop_up.h"
#include "panels/shop/shop_buttons.h"
#include "panels/wheel/spin_panel_activation_button.h"
#include "playtest/driver.h"

/// The names of the round menu buttons that open a panel which pauses, found by what they open: the shop's
/// and the wheel's, which open with movements of their own, then the `menuButton` of every `PausingPopUp`.
/// Hidden ones count too, so that a button that waits for the run is still named. Where a button stands
/// plays no part: another button in a side column is not taken for a panel's.
inline std::vector<std::string> PanelButtons() {
  std::vector<std::string> names;
  const auto add = [&names](const engine::SceneObject& button) {
    if (std::ranges::find(names, button.Name()) == names.end()) names.push_back(button.Name());
  };
  for (const auto& shop : engine::FindComponents<UIShopButton>(engine::Inactive::Include))
    add(shop->Object());
  for (const auto& wheel : engine::FindComponents<SpinPanelActivationButton>(engine::Inactive::Include)) {
    add(wheel->Object());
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
