/*
 * Keeps three tables: a successful download replaces the fetched one, activation copies that over
 * the active one, and lookups read the active table before the defaults. Completions are posted to
 * the callback queue, not called directly, even when the answer is known at once.
 */
#include "platform/online/remote_config.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/callback_queue.h"

namespace platform {
namespace {

std::chrono::sys_seconds Now() { return std::chrono::floor<std::chrono::seconds>(engine::UtcNow()); }

const std::string* Find(const RemoteTable& table, std::string_view key) {
  const auto found = std::ranges::find(table, key, &RemoteTable::value_type::first);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void RemoteConfig::CheckAndFixDependencies(engine::Action<DependencyStatus> done) {
  callbacks.Post(std::move(done), backend->CheckDependencies());
}

void RemoteConfig::SetDefaults(RemoteTable table, engine::Action<> done) {
  defaults = std::move(table);
  callbacks.Post(std::move(done));
}

void RemoteConfig::Fetch(std::chrono::seconds maximumAge, engine::Action<> done) {
  // The distance is absolute, so a clock set back by more than the maximum age also leads to a new
  // download. With a maximum age of 0 no distance is small enough, and the backend is asked each
  // time.
  if (lastFetchStatus == FetchStatus::Success && std::chrono::abs(Now() - fetchTime) < maximumAge) {
    callbacks.Post(std::move(done));
    return;
  }
  backend->Download({this, [this, done = std::move(done)](const std::optional<RemoteTable>& table) {
                       // A failure keeps the earlier table and its time, but the changed status
                       // makes the next fetch ask the backend whatever its maximum age.
                       lastFetchStatus = table ? FetchStatus::Success : FetchStatus::Failure;
                       if (table) {
                         fetched = *table;
                         fetchTime = Now();
                       }
                       callbacks.Post(done);
                     }});
}

void RemoteConfig::Activate(engine::Action<> done) {
  active = fetched;
  callbacks.Post(std::move(done));
}

std::vector<std::string> RemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : active) keys.push_back(key);
  for (const auto& [key, value] : defaults) {
    if (!Find(active, key)) keys.push_back(key);
  }
  return keys;
}

std::string RemoteConfig::Value(std::string_view key) const {
  for (const RemoteTable* table : {&active, &defaults}) {
    if (const std::string* value = Find(*table, key)) return *value;
  }
  return {};
}

}  // namespace platform
