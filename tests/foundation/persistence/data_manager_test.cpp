/*
 * Checks how lists of records are kept in JSON files: adding, removing, updating, enciphering and
 * recovering from damage. The tests go through the typed read and write functions and then look at
 * the files themselves, including the copies kept beside them. A write leaves the former content
 * as a previous version, which is what a damaged file falls back on. Lists read from resources
 * follow the same format but refuse changes.
 */
#include "foundation/persistence/data_manager.h"

#include <fmt/format.h>

#include "extension/cryptography_ext.h"
#include "foundation/persistence/example_json_data.h"
#include "platform/base64.h"
#include "support/files.h"
#include "support/platform_test.h"

namespace BroventGames::DataManager {
namespace {

using Item = ExampleJSONData;
using Items = std::vector<Item>;

// The file used when the options give no name; it is made from the type's qualified name.
constexpr const char* kFile = "BroventGames.ExampleJSONData.json";

/// Matches the smaller ones, which shows who does the comparing.
struct Sieve {
  PLATFORM_FIELDS((int, size));

  // Not symmetric, and it does not return 0 even for equal sizes. A result of 1 is what counts as
  // a match.
  int CompareTo(const Sieve& other) const { return other.size < size ? 1 : -1; }
};

class DataManagerTest : public PlatformTest {
 protected:
  // Joins the item names in stored order, so one string shows both content and order. "none"
  // stands for no list at all, as opposed to an empty one.
  static std::string Stored(const RecordOptions& options = {}) {
    const auto items = ReadJson<Item>(options);
    if (!items) return "none";
    std::string names;
    for (const Item& item : *items) names += item.itemName;
    return names;
  }
};

TEST_F(DataManagerTest, ReplacesAppendsAndPrependsPlainOrEnciphered) {
  for (const RecordOptions& options :
       {RecordOptions{}, RecordOptions{.fileName = "secret", .encrypted = true}}) {
    EXPECT_FALSE(HasJSONData<Item>(options.fileName));
    EXPECT_EQ(Stored(options), "none");
    // The flag chooses between appending (true) and replacing (false). The overload without a flag
    // puts the item in front, which is how "0" comes before "abc".
    WriteJson(Item{"a"}, true, options);
    WriteJson(Items{{"b"}, {"c"}}, true, options);
    WriteJson(Item{"0"}, options);
    EXPECT_EQ(Stored(options), "0abc");
    EXPECT_TRUE(ReadJson(Item{"b"}, options));
    EXPECT_FALSE(ReadJson(Item{"x"}, options));
    WriteJson(Item{"z"}, false, options);
    EXPECT_EQ(Stored(options), "z");
  }
  const std::string plain =
      "{\n    \"name\": [\n        {\n            \"itemName\": \"z\"\n        }\n    ]\n}";
  EXPECT_EQ(services.files.Read(kFile), plain);
  // The cipher covers the whole text, layout included, not the separate values.
  EXPECT_EQ(services.files.Read("secret.json"), Encrypt(plain));

  DeleteJSONData<Item>();
  EXPECT_FALSE(HasJSONData<Item>());
  // Deleting takes the previous version along, so old data cannot come back from it.
  EXPECT_FALSE(services.files.Exists(kFile + std::string(".previous")));
}

TEST_F(DataManagerTest, RemovesAndUpdatesWhatMatches) {
  EXPECT_FALSE(UpdateDataFromJson(Item{"a"}, Item{"b"}));
  WriteJson(Items{{"a"}, {"b"}, {"c"}, {"a"}, {"d"}, {"b"}}, false);
  EXPECT_EQ(RemoveFromJson(Items{{"x"}}), 0);
  // Every occurrence goes, two of "a" and two of "b", which leaves "c" and "d".
  EXPECT_EQ(RemoveFromJson(Items{{"a"}, {"b"}}), 4);
  EXPECT_TRUE(UpdateDataFromJson(Item{"c"}, Item{"e"}));
  // An update removes the match and appends the new item, so "c" to "e" gives "de". Without a
  // match the item is appended all the same, but with no stored list, as at the top, the update
  // fails.
  EXPECT_TRUE(UpdateDataFromJson(Item{"x"}, Item{"f"}));
  EXPECT_EQ(Stored(), "def");

  WriteJson(std::vector<Sieve>{{1}, {2}, {3}, {4}}, false);
  // Here the stored items do the comparing: 3 and 4 are greater than 2 and go. In the next call
  // the given item compares, so 1 goes and 2 is left.
  EXPECT_EQ(RemoveFromJson<Sieve>({{2}}), 2);
  EXPECT_EQ(RemoveAllFromJson<Sieve>({{2}}), 1);
  EXPECT_EQ(ReadJson<Sieve>()->at(0).size, 2);
}

TEST_F(DataManagerTest, ResourcesCanBeReadButNotChanged) {
  const auto asset = std::make_shared<engine::TextAsset>();
  asset->text = R"({"name": [{"itemName": "a"}]})";
  engine::resources::Add("Stock", [asset] { return asset; });
  const RecordOptions stock{.fileName = "Stock", .resources = true};

  WriteJson(Item{"b"}, false, stock);
  WriteJson(Item{"b"}, stock);
  EXPECT_EQ(RemoveFromJson(Items{{"a"}}, stock), 0);
  EXPECT_FALSE(UpdateDataFromJson(Item{"a"}, Item{"b"}, stock));
  for (const char* refusal : {"can not add", "can not remove", "can not update"})
    EXPECT_TRUE(log.Contains(refusal));
  EXPECT_FALSE(HasJSONData<Item>("Stock"));
  EXPECT_EQ(Stored(stock), "a");
  // The default name has no asset behind it, so there is nothing to read.
  EXPECT_EQ(Stored({.resources = true}), "none");

  asset->text = Encrypt(asset->text);
  EXPECT_EQ(ReadJson<Item>(*asset, true)->size(), 1u);
}

TEST_F(DataManagerTest, ADamagedFileIsSetAsideForItsPreviousVersion) {
  int number = 0;
  for (const char* damaged :
       {"", R"({"name": [{"item)", R"({"name": [{"itemName": 1}]})", R"({"name": 1})"}) {
    // Two writes are needed: the second turns "old" into the previous version.
    WriteJson(Item{"old"}, false);
    WriteJson(Item{"new"}, false);
    WriteFile(folder.Path() / kFile, damaged);
    EXPECT_EQ(Stored(), "old") << damaged;
    // Files set aside earlier are kept, so the number rises with each round.
    EXPECT_EQ(services.files.Read(fmt::format("{}.damaged-{}", kFile, ++number)), damaged);
  }
}

TEST_F(DataManagerTest, AWriteNeverOverwritesADamagedFile) {
  WriteFile(folder.Path() / kFile, "garbage");
  // Even a replacing write, which has no use for the old list, first moves the unreadable file out
  // of the way.
  WriteJson(Item{"a"}, false);
  EXPECT_EQ(Stored(), "a");
  EXPECT_EQ(services.files.Read(fmt::format("{}.damaged-1", kFile)), "garbage");
}

TEST_F(DataManagerTest, AFailedWriteKeepsTheOldFileAndAnUnchangedOneIsNotTried) {
  WriteJson(Item{"a"}, false);
  {
    const FullDisk full;
    WriteJson(Item{"a"}, false);
    // Must come before the failing write, since the log keeps its messages. Writing the same
    // content again does not reach the disk and so cannot fail.
    EXPECT_FALSE(log.Contains("Cannot write"));
    WriteJson(Item{"b"}, false);
    // The results tell of the file, not of the match: "a" is there, but the change could not be
    // stored.
    EXPECT_FALSE(UpdateDataFromJson(Item{"a"}, Item{"b"}));
    EXPECT_EQ(RemoveFromJson(Items{{"a"}}), 0);
  }
  EXPECT_TRUE(log.Contains("Cannot write"));
  EXPECT_EQ(Stored(), "a");
}

class OwnCipherKeyTest : public PlatformTest {
 protected:
  OwnCipherKeyTest() : PlatformTest({.cipherKey = "12345678"}) {}
};

TEST_F(OwnCipherKeyTest, TheTextCipherTakesItsKeyFromTheSettings) {
  namespace cipher = BroventGames::CryptographyExt;
  const std::string secret = cipher::Crypt("abc", "12345678");
  // Without a key argument the cipher must give the same text as with the key from the settings.
  EXPECT_EQ(cipher::Crypt("abc"), secret);
  EXPECT_EQ(cipher::Decrypt(secret), "abc");
}

// Each 16-bit unit is raised by the key sum and wraps around: 0x41 + 0x4C6 = 0x507, and 0xFFFF +
// 0x4C6 = 0x4C5. 0xD400 becomes 0xD8C6, a high surrogate, and 0xD7FF becomes 0xDCC5, a low one.
// The encoding in between has to carry such halves unpaired.
TEST_F(DataManagerTest, TheCipherShiftsCodeUnitsAndKeepsLoneSurrogates) {
  // The letters of the default pass phrase add up to 0x4C6.
  EXPECT_EQ(platform::DecodeBase64(Encrypt("A\uFFFF")), "\u0507\u04C5");
  // These land on a lone high half, a lone low half, a whole pair; the icon's own pair is torn apart.
  for (const char* text : {"\uD400x", "\uD7FF", "\uD400\uD7FF", "🚂 é", ""})
    EXPECT_EQ(Decrypt(Encrypt(text)), text);
}

}  // namespace
}  // namespace BroventGames::DataManager
