/*
 * Takes a snapshot of the running game as one JSON object, for the `state` command. Only the error
 * count comes from the driver; the rest is read from the engine, the game's managers, the
 * platform's preferences and the search for what is visible and pressable.
 */
#include "playtest/state.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/buildings/buildings_manager.h"
#include "gameplay/train/locomotive.h"
#include "gameplay/train/wagon.h"
#include "platform/services.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using platform::Json;

Json WagonLevels() {
  Json::Array levels;
  // The hook may be unset or return null; the list of wagons is then empty.
  if (const auto train = ActionManager::ActiveLocomotive ? ActionManager::ActiveLocomotive() : nullptr) {
    for (const auto& wagon : train->ConnectedWagons()) levels.emplace_back(wagon->Level());
  }
  return levels;
}

Json Prefs() {
  Json::Object prefs;
  for (const auto& [key, value] : platform::Current().preferences.All()) {
    // Visiting keeps the stored type: the number 3 prints as 3, the text "3" in quotes.
    prefs.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return prefs;
}

Json Buttons() {
  Json::Array buttons;
  for (const Pressable& button : Pressables()) {
    // Dropping the fraction leaves the pixel's column and row: 299.5 becomes 299, which `tap X Y`
    // turns back into the middle of that pixel.
    const engine::Vec2i pixel = FlipRows(button.pixel);
    buttons.push_back(
        Json::Object{{"name", button.name}, {"text", button.text}, {"x", pixel.x}, {"y", pixel.y}});
  }
  return buttons;
}

}  // namespace

engine::Vec2 FlipRows(engine::Vec2 pixel) { return {pixel.x, engine::CurrentScreen().height - pixel.y}; }

int PiecesLeft() {
  const auto buildings = engine::FindComponent<BuildingsManager>();
  return buildings ? buildings->PiecesLeft() : 0;
}

Json State(const Driver& driver) {
  // Held in a variable because both iterators below must come from the same vector.
  const std::vector<std::string> texts = VisibleTexts();
  return Json::Object{
      {"scene", engine::scenes::CurrentName()},
      {"level", PrefManager::GetLevel()},
      {"timeScale", engine::time::Scale()},
      {"piecesLeft", PiecesLeft()},
      {"wagons", WagonLevels()},
      {"prefs", Prefs()},
      {"buttons", Buttons()},
      {"texts", Json::Array(texts.begin(), texts.end())},
      {"errors", driver.Faults()},
  };
}

}  // namespace playtest
