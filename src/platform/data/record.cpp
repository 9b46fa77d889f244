/*
 * Gives `Validate` a way to fail and loads hand-written JSON files, turning the parser's, the
 * reader's and the file system's errors into one `LaunchError` that tells the person what to do.
 */
#include "platform/data/record.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/data/data_folder.h"

namespace platform {

void Require(bool condition, std::string_view problem) {
  if (!condition) throw JsonError(std::string(problem));
}

void detail::ReadAuthoredFile(const std::filesystem::path& file, std::size_t largest,
                              const std::function<void(const JsonReader&)>& read) {
  try {
    read(JsonReader(Json::Parse(ReadWholeFile(file, largest)), Strictness::Authored));
  } catch (const JsonError& error) {
    // The parser is given just the bytes, so the file's name is put in front here.
    throw engine::LaunchError(fmt::format("{}: {}; correct it and start again", file.string(), error.what()));
  } catch (const UnfitFileError& error) {
    throw engine::LaunchError(fmt::format("{}; correct it and start again", error.what()));
  } catch (const FileError& error) {
    throw engine::LaunchError(fmt::format("{}; check the file's name and its permissions", error.what()));
  }
}

}  // namespace platform
