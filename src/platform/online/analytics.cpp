/*
 * Turns each event into one line of JSON and appends it to a size-limited file. The parameters
 * become an array of objects, since a single object could not keep two of the same name.
 */
#include "platform/online/analytics.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/data/data_folder.h"
#include "platform/data/json.h"

namespace platform {

void AnalyticsFile::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Json::Array list;
  for (const AnalyticsParameter& parameter : parameters) {
    const Json value = std::visit([](const auto& held) { return Json(held); }, parameter.value);
    list.push_back(Json::Object{{"name", parameter.name}, {"value", value}});
  }
  const Json event = Json::Object{{"name", std::string(name)}, {"parameters", std::move(list)}};
  try {
    folder.Append(kFileName, event.Dump() + '\n', kSizeLimit);
    failing = false;
  } catch (const FileError& error) {
    // The flag stays set until an append succeeds, so only the first failure in a row is logged.
    if (!std::exchange(failing, true)) engine::log::Error(error.what());
  }
}

}  // namespace platform
