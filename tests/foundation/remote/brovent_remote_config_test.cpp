/*
 * Checks a store of remote texts that are turned into numbers or flags when a getter asks for
 * them. A fill replaces the store as a whole, and a getter falls back on the caller's default when
 * its text does not parse.
 */
#include "foundation/remote/brovent_remote_config.h"

#include "foundation/remote/remote_parameters.h"
#include "support/engine_test.h"

namespace {

class RemoteStoreTest : public EngineTest {
 protected:
  // Leaves "key" as the single entry, so nothing carries over from the line before.
  const BroventRemoteConfig& With(const char* text) {
    store.Initialize(RemoteParameters{.remoteParams = {{"key", text}}});
    return store;
  }

  BroventRemoteConfig& store = BroventRemoteConfig::Instance();
};

TEST_F(RemoteStoreTest, ATextThatDoesNotParseGivesTheDefault) {
  EXPECT_EQ(With(" -12 ").GetInt("key", 7), -12);
  EXPECT_EQ(With("12.5").GetInt("key", 7), 7);
  // Too large for 32 bits, so the default is given rather than a wrapped number.
  EXPECT_EQ(With("5000000000").GetInt("key", 7), 7);
  EXPECT_EQ(With("5000000000").GetLong("key", 7), 5000000000);
  // The comma is taken as a separator of digit groups, not as a decimal point.
  EXPECT_EQ(With("1,5").GetFloat("key", 7), 15);
  EXPECT_EQ(With("1.5").GetFloat("key", 7), 1.5f);
  EXPECT_EQ(With("2e1").GetDouble("key", 7), 20);
  EXPECT_TRUE(With("TRUE").GetBool("key", false));
  EXPECT_FALSE(With("1").GetBool("key", false));
  // An empty text is a value; the default is for a missing key.
  EXPECT_EQ(With("").Get("key", "default"), "");
}

TEST_F(RemoteStoreTest, AFillReplacesEverythingUnlessItsTextIsBroken) {
  With("old");
  store.Initialize("{broken");
  EXPECT_EQ(store.Get("key", "default"), "old");
  EXPECT_TRUE(log.Contains("unusable"));

  store.Initialize(R"({"remoteParams": [{"key": "twice", "value": "1"}, {"key": "twice", "value": "2"},
      {"key": "bare"}, {"value": "no key"}, {"key": "after", "value": "3"}]})");
  EXPECT_EQ(store.Get("twice", "default"), "2");
  // The entry without a key ends the reading, so "after" is not stored although it is well formed,
  // while "twice" before it is kept. "key" is gone because the fill succeeded.
  for (const char* key : {"key", "bare", "after"}) EXPECT_EQ(store.Get(key, "default"), "default") << key;
}

}  // namespace
