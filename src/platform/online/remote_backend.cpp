/*
 * Fetches a table of remote configuration values from a server or a file, as the settings choose.
 * Both sources pass their text through ParseTable and give the callback either a full table or
 * nothing. Each failure is logged once, by Failure, before the callback hears of it.
 */
#include "platform/online/remote_backend.h"

#include <fmt/format.h>

#include "platform/data/data_folder.h"
#include "platform/online/network.h"
#include "platform/settings.h"

namespace platform {
namespace {

/// Some sixty keys, with a level order or two, take a few kibibytes.
constexpr std::size_t kLargestRemoteValues = 256 * 1024;

// The return type converts to an empty optional table, so a caller can log and give up in one
// expression.
std::nullopt_t Failure(std::string_view source, std::string_view reason,
                       engine::log::Level level = engine::log::Level::Error) {
  engine::log::Write(
      level, fmt::format("No remote configuration from {}: {}; the cached or built-in values stand", source,
                         reason));
  return std::nullopt;
}

// The table is returned only after its last member was read, so a JsonError on the way discards
// the members before it too.
std::optional<RemoteTable> ParseTable(std::string_view source, std::string_view text) {
  try {
    const Json json = Json::Parse(text);
    const JsonReader reader(json, Strictness::Authored);
    RemoteTable table;
    for (const auto& [key, ignored] : reader.Members()) table.emplace_back(key, reader.Member(key)->Text());
    return table;
  } catch (const JsonError& error) {
    return Failure(source, error.what());
  }
}

class FileBackend final : public RemoteBackend {
 public:
  explicit FileBackend(std::string file) : file(std::move(file)) {}

  // The callback runs before this returns, unlike a server's answer, which comes when the network
  // delivers it.
  void Download(Callback done) override {
    try {
      done(ParseTable(file, ReadWholeFile(file, kLargestRemoteValues)));
    } catch (const UnfitFileError& error) {
      done(Failure(file, error.what(), engine::log::Level::Warning));
    } catch (const FileError& error) {
      done(Failure(file, error.what()));
    }
  }

 private:
  std::string file;
};

class ServerBackend final : public RemoteBackend {
 public:
  ServerBackend(std::string url, Network& network) : url(std::move(url)), network(network) {}

  void Download(Callback done) override {
    // The lambda holds the callback and not this object, and TableOf is static, so the answer may
    // arrive after the backend is gone.
    network.Get({.url = url, .largestAnswer = kLargestRemoteValues},
                {engine::Owner::Nobody(), [done](const WebResponse& response) { done(TableOf(response)); }});
  }

 private:
  static std::optional<RemoteTable> TableOf(const WebResponse& response) {
    // Not the address itself, which may hold an access token.
    constexpr std::string_view kSource = "remoteConfigUrl";
    // An answer that is too large carries an error text as well, so this test must come first for
    // it to be logged as a warning.
    if (response.tooLarge) return Failure(kSource, response.error, engine::log::Level::Warning);
    if (!response.error.empty()) return Failure(kSource, response.error);
    if (response.status != kHttpOk) return Failure(kSource, fmt::format("status {}", response.status));
    return ParseTable(kSource, response.body);
  }

  std::string url;
  Network& network;
};

}  // namespace

std::unique_ptr<RemoteBackend> MakeRemoteBackend(const Settings& settings, Network& network) {
  // The server's address wins when a file is named too. With neither, the fixed backend takes
  // their place.
  if (!settings.remoteConfigUrl.empty())
    return std::make_unique<ServerBackend>(settings.remoteConfigUrl, network);
  if (!settings.remoteConfigFile.empty()) return std::make_unique<FileBackend>(settings.remoteConfigFile);
  return std::make_unique<FixedRemoteBackend>();
}

}  // namespace platform
