#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/persistence/json_helper.h"
#include "foundation/persistence/record_cipher.h"
#include "foundation/persistence/record_file.h"

/// Lists of records (see `PLATFORM_FIELDS`) in JSON files, one file per record type. Nothing is kept between
/// calls. A damaged file gives way to its previous version, and a write that fails is logged and leaves the
/// old file. The operations that search take `a.CompareTo(b) == 1` to mean the same record.
namespace BroventGames::DataManager {

template <class T>
bool HasJSONData(std::string fileName = {}) {
  return RecordFile(typeid(T), {.fileName = std::move(fileName)}).Exists();
}

template <class T>
void DeleteJSONData(std::string fileName = {}) {
  RecordFile(typeid(T), {.fileName = std::move(fileName)}).Delete();
}

/// All records in file order; nothing when there is no such file, or it holds no array.
template <class T>
std::optional<std::vector<T>> ReadJson(const RecordOptions& options = {}) {
  std::optional<std::vector<T>> records;
  RecordFile(typeid(T), options).Read([&](std::string_view json) {
    records = JsonHelper::FromJson<T>(json);
  });
  return records;
}

template <class T>
std::optional<std::vector<T>> ReadJson(const engine::TextAsset& jsonTextAsset, bool decrypt) {
  std::optional<std::vector<T>> records;
  RecordFile::ParseText(jsonTextAsset.text, decrypt,
                        [&](std::string_view json) { records = JsonHelper::FromJson<T>(json); });
  return records;
}

namespace detail {

template <class T>
std::vector<T> Stored(const RecordOptions& options) {
  return ReadJson<T>(options).value_or(std::vector<T>());
}

template <class T>
bool Store(std::span<const T> records, const RecordOptions& options) {
  return RecordFile(typeid(T), options).Write(JsonHelper::ToJson(records, true), JsonHelper::FromJson<T>);
}

inline constexpr std::string_view kCannotAdd =
    "WriteJson function can not add a data to RESOURCES after build "
    "(Attention: writeToResources can not be true)!";
inline constexpr std::string_view kCannotRemove =
    "RemoveFromJson function can not remove a data from RESOURCES after build "
    "(Attention: ReadFromResources can not be true)!";
inline constexpr std::string_view kCannotUpdate =
    "UpdateDataFromJson function can not update a data from RESOURCES after build "
    "(Attention: ReadFromResources can not be true)!";

inline bool Refuses(const RecordOptions& options, std::string_view message) {
  if (options.resources) engine::log::Error(message);
  return options.resources;
}

template <class T>
bool Write(std::span<const T> newData, bool append, const RecordOptions& options) {
  if (Refuses(options, kCannotAdd)) return false;
  std::vector<T> records = append ? Stored<T>(options) : std::vector<T>();
  records.insert(records.end(), newData.begin(), newData.end());
  return Store<T>(records, options);
}

template <class T>
int Remove(const std::vector<T>& datas, const RecordOptions& options, auto matches) {
  if (Refuses(options, kCannotRemove)) return 0;
  std::vector<T> records = Stored<T>(options);
  const auto removed = std::erase_if(records, [&](const T& stored) {
    return std::ranges::any_of(datas, [&](const T& given) { return matches(stored, given); });
  });
  return removed > 0 && Store<T>(records, options) ? static_cast<int>(removed) : 0;
}

}  // namespace detail

/// The first stored record that matches `data`.
template <platform::Record T>
std::optional<T> ReadJson(const T& data, const RecordOptions& options) {
  for (const T& stored : detail::Stored<T>(options)) {
    if (stored.CompareTo(data) == 1) return stored;
  }
  return std::nullopt;
}

/// Replaces the stored records by the one, or puts it behind them. False when the write fails.
template <platform::Record T>
bool WriteJson(const T& newData, bool append, const RecordOptions& options = {}) {
  return detail::Write<T>({&newData, 1}, append, options);
}

/// Replaces the stored records by the list, or puts it behind them.
template <platform::Record T>
void WriteJson(const std::vector<T>& newData, bool append, const RecordOptions& options = {}) {
  detail::Write<T>(newData, append, options);
}

/// Puts one record in front of the stored ones.
template <platform::Record T>
void WriteJson(const T& data, const RecordOptions& options = {}) {
  if (detail::Refuses(options, detail::kCannotAdd)) return;
  std::vector<T> records = detail::Stored<T>(options);
  records.insert(records.begin(), data);
  detail::Store<T>(records, options);
}

/// Removes every stored record that matches one of `datas`, and tells how many that were.
template <class T>
int RemoveFromJson(const std::vector<T>& datas, const RecordOptions& options = {}) {
  return detail::Remove(datas, options,
                        [](const T& stored, const T& given) { return stored.CompareTo(given) == 1; });
}

/// The same, but the given records do the comparing.
template <class T>
int RemoveAllFromJson(const std::vector<T>& datas, const RecordOptions& options = {}) {
  return detail::Remove(datas, options,
                        [](const T& stored, const T& given) { return given.CompareTo(stored) == 1; });
}

/// Removes what matches `oldData`, if anything, and appends `newData`. False when no list is stored or the
/// write fails.
template <class T>
bool UpdateDataFromJson(const T& oldData, const T& newData, const RecordOptions& options = {}) {
  if (detail::Refuses(options, detail::kCannotUpdate)) return false;
  auto records = ReadJson<T>(options);
  if (!records) return false;
  std::erase_if(*records, [&](const T& stored) { return stored.CompareTo(oldData) == 1; });
  records->push_back(newData);
  return detail::Store<T>(*records, options);
}

}  // namespace BroventGames::DataManager

namespace DataManager = BroventGames::DataManager;
