#include "platform/data/preferences_file.h"

#include <cerrno>

#include <fmt/format.h>
#include <sqlite3.h>

namespace platform {
namespace {

// A commit reaches the log without a sync: it survives the death of the process, and a power cut loses the
// latest commits but never the store. The value has no declared type, so each keeps the one it was given.
// With the exclusive lock the log needs no index file, so that a store can be read on a full disk.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

int Bind(sqlite3_stmt* statement, int slot, int value) { return sqlite3_bind_int(statement, slot, value); }
int Bind(sqlite3_stmt* statement, int slot, float value) {
  return sqlite3_bind_double(statement, slot, value);
}
int Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
  return sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return ColumnText(row, column);
  }
}

}  // namespace

void PreferencesFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferencesFile::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferencesFile::PreferencesFile(const std::filesystem::path& path) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(std::filesystem::absolute(path).c_str(), &opened);
  database.reset(opened);
  Check(result);
  Check(sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr));
  begin = Prepare("BEGIN IMMEDIATE");
  put = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
  erase = Prepare("DELETE FROM preferences WHERE key = ?");
  commit = Prepare("COMMIT");
}

PreferencesFile::PreferencesFile(const std::filesystem::path& path, ReadOnly) {
  // Unchangeable: no lock, no log and no journal to make, none of which a read-only folder allows.
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02x}", c);
    } else {
      uri += c;
    }
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2((uri + "?immutable=1").c_str(), &opened,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  database.reset(opened);
  Check(result);
}

PreferenceMap PreferencesFile::LoadReadOnly(const std::filesystem::path& path) {
  return PreferencesFile(path, ReadOnly{}).Load();
}

PreferenceMap PreferencesFile::Load() {
  if (const Statement check = Prepare("PRAGMA quick_check");
      Step(check) && ColumnText(check.get(), 0) != "ok") {
    throw DamagedPreferences("The preferences fail their integrity check");
  }
  PreferenceMap values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Step(rows)) values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
  return values;
}

std::string PreferencesFile::Image() {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw FileError("The preferences cannot be copied");
  return {bytes.get(), bytes.get() + size};
}

void PreferencesFile::Store(const std::set<std::string, std::less<>>& keys, const PreferenceMap& values) {
  Step(begin);
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      const Statement& change = found == values.end() ? erase : put;
      Check(Bind(change.get(), 1, key));
      if (found != values.end()) {
        Check(std::visit([&](const auto& value) { return Bind(put.get(), 2, value); }, found->second));
      }
      Step(change);
    }
    Step(commit);
  } catch (const FileError&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PreferencesFile::Step(const Statement& statement) {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  Check(sqlite3_reset(statement.get()));
  return false;
}

void PreferencesFile::Check(int result) {
  if (result == SQLITE_OK) return;
  const auto message = fmt::format("The preferences cannot be used: {}", sqlite3_errmsg(database.get()));
  // The statements are fixed, so a plain error means that the table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedPreferences(message);
  }
  switch (result & 0xff) {
    case SQLITE_FULL:
      throw FileError(message, ENOSPC);
    case SQLITE_READONLY:
      throw FileError(message, EROFS);
    default:
      // A store that could only be opened for reading fails on its first lock, with no helpful code.
      throw FileError(message, sqlite3_db_readonly(database.get(), "main") == 1
                                   ? EROFS
                                   : sqlite3_system_errno(database.get()));
  }
}

}  // namespace platform
