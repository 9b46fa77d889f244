#pragma once

#include <any>
#include <unordered_map>

#include "extension/ilist_ext.h"

namespace BroventGames {

/// A key of any type that has a hash. Keys of different types are never equal.
class HashtableKey {
 public:
  template <class T>
  HashtableKey(T key) : hash(std::hash<T>{}(key)), equal(&Equal<T>), value(std::move(key)) {}

  const std::any& Value() const { return value; }
  bool operator==(const HashtableKey& other) const { return equal(value, other.value); }

  struct Hash {
    std::size_t operator()(const HashtableKey& key) const { return key.hash; }
  };

 private:
  template <class T>
  static bool Equal(const std::any& own, const std::any& other) {
    return other.type() == typeid(T) && std::any_cast<const T&>(own) == std::any_cast<const T&>(other);
  }

  std::size_t hash;
  bool (*equal)(const std::any&, const std::any&);
  std::any value;
};

using Hashtable = std::unordered_map<HashtableKey, std::any, HashtableKey::Hash>;

/// A dictionary is any container of key and value pairs. A vector of them keeps the order of their addition.
namespace DictionaryExt {

/// The key's position in the dictionary's own order, or -1.
int IndexOf(const auto& dictionary, const auto& key) {
  return IListExt::FindIndex(dictionary, [&](const auto& entry) { return entry.first == key; });
}

void ClearIfNotNull(auto* dictionary) {
  if (dictionary) dictionary->clear();
}

/// A random value. Throws `RangeError` for an empty dictionary.
auto ElementAtRandom(const auto& dictionary) {
  if (dictionary.empty()) throw RangeError("The dictionary is empty");
  return std::next(dictionary.begin(), engine::random::Range(0, detail::Size(dictionary)))->second;
}

template <class Dictionary, class Value = typename Dictionary::value_type::second_type>
Value GetOrDefault(const Dictionary& dictionary, const auto& key,
                   std::type_identity_t<Value> defaultValue = {}) {
  const auto found = [&] {
    if constexpr (requires { dictionary.find(key); }) {
      return dictionary.find(key);
    } else {
      return std::ranges::find_if(dictionary, [&](const auto& entry) { return entry.first == key; });
    }
  }();
  return found == dictionary.end() ? defaultValue : found->second;
}

Hashtable ToHashtable(const auto& dictionary) {
  Hashtable table;
  for (const auto& [key, value] : dictionary) table.emplace(key, value);
  return table;
}

}  // namespace DictionaryExt
}  // namespace BroventGames
