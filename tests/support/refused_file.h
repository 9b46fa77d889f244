#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/data/record.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

/// Writes `text` as a file of that name in a folder of its own, and expects loading it as a `T` to stop the
/// launch with a message that holds `complaint`.
template <class T>
void ExpectRefused(std::string_view fileName, std::string_view text, std::string_view complaint) {
  const playtest::TemporaryFolder folder;
  const auto path = folder.Path() / fileName;
  WriteFile(path, text);
  EXPECT_THAT([&] { platform::LoadAuthoredFile<T>(path); },
              testing::ThrowsMessage<engine::LaunchError>(testing::HasSubstr(std::string(complaint))))
      << text;
}
