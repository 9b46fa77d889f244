#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace playtest {

/// A new empty folder that is removed, with all in it, when this ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "rubbleline-XXXXXX";
    if (!mkdtemp(pattern.data())) throw engine::LaunchError("Cannot make " + pattern + "; set TMPDIR.");
    path = pattern;
  }

  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace playtest
