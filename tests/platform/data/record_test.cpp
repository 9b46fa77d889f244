/*
 * Checks how structs declared with PLATFORM_FIELDS turn into JSON and back. Two strictness levels
 * are compared: the stored form tolerates unknown members and writes enums as numbers, while the
 * authored form wants enum names and refuses what it does not know. Parse feeds text through
 * Json::Parse and FromJson into a Yard, whose nested Crates also show how errors build the path to
 * a field. The last test goes through files, where the errors become LaunchErrors.
 */
#include "platform/data/record.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap between 0 and 7 keeps a stored number distinct from a mere position in the list.
ENGINE_ENUM(Cargo, (Coal, 0), (Milk, 7));

struct Crate {
  PLATFORM_FIELDS((Cargo, cargo), (float, weight, 2.5f));

  // A failure here is reported for the crate as a whole, as "crates[0]: ...", without a field
  // name.
  void Validate() const { Require(weight > 0, "weight must be positive"); }
};

using Pair = std::array<int, 2>;
using Paints = std::map<std::string, engine::Color>;

// One field for each kind of value: text, flag, vector, fixed array, map, optional and a list of
// shared records.
struct Yard {
  PLATFORM_FIELDS((std::string, name, "Depot"), (bool, open), (engine::Vec3, size, 1, 2, 3), (Pair, gates),
                  (Paints, paints), (std::optional<int>, limit),
                  (std::vector<std::shared_ptr<Crate>>, crates));
};

Yard Parse(std::string_view text, Strictness strictness) {
  return FromJson<Yard>(Json::Parse(text), strictness);
}

TEST(Record, StoredFormRoundTripsInFieldOrder) {
  // The comparison with Dump is byte for byte, so the text must be in the form that is written:
  // members in declared order, floats in short form (0.1, but -2.0 for a whole one), colours with
  // alpha and Milk as 7.
  const std::string text =
      R"({"name":"Köln \"1\"","open":true,"size":[0.1,-2.0,3.5],"gates":[4,5],"paints":{"roof":"#FF880040"},)"
      R"("limit":null,"crates":[{"cargo":7,"weight":0.3}]})";
  const Yard yard = Parse(text, Strictness::Stored);
  EXPECT_EQ(yard.crates.at(0)->cargo, Cargo::Milk);
  EXPECT_EQ(yard.size, engine::Vec3(0.1f, -2, 3.5f));
  EXPECT_EQ(ToJson(yard).Dump(), text);
}

TEST(Record, StoredFormIgnoresUnknownMembersAndDefaultsMissingOnes) {
  const Yard yard = Parse(R"({"newer": [1], "limit": 3, "crates": [{"cargo": 99}]})", Strictness::Stored);
  EXPECT_EQ(yard.name, "Depot");
  EXPECT_EQ(yard.limit, 3);
  // A number without a name is kept as it is, not replaced by a default.
  EXPECT_EQ(yard.crates.at(0)->cargo, Cargo(99));
  EXPECT_EQ(yard.crates.at(0)->weight, 2.5f);
}

TEST(Record, NumbersThatJsonLacksStillReadBack) {
  // JSON has no infinity or NaN, so the value goes through real text here: infinity comes back as
  // the largest float and NaN as 0.
  const auto roundTrip = [](float number) { return FromJson<float>(Json::Parse(ToJson(number).Dump())); };
  EXPECT_EQ(roundTrip(INFINITY), std::numeric_limits<float>::max());
  EXPECT_EQ(roundTrip(NAN), 0);
}

TEST(Record, ErrorsNameTheField) {
  // Paths join members with dots and elements with an index. Two cases need a closer look: 1e300
  // fits a double but not a float, and the empty first crate is accepted, because missing members
  // take defaults here too, so the error falls on crates[1].
  const std::pair<std::string, const char*> cases[] = {
      {"[]", "expected an object"},
      {"{", "parse error"},
      {std::string(100000, '['), "nested too deeply"},
      {R"({"opne": true})", "opne: unknown member"},
      {R"({"open": 1})", "open: expected true or false"},
      {R"({"limit": 1.5})", "limit: expected a whole number"},
      {R"({"limit": 3000000000})", "limit: expected -2147483648 to 2147483647"},
      {R"({"size": [1, 2]})", "size: expected 3 elements"},
      {R"({"size": [1, 2, 1e300]})", "size[2]: the number is too large"},
      {R"({"gates": [1]})", "gates: expected 2 elements"},
      {R"({"paints": {"roof": "#FF88zz"}})", "paints.roof: expected a colour"},
      {R"({"crates": [null]})", "crates[0]: expected an object"},
      {R"({"crates": [{}, {"cargo": 7}]})", "crates[1].cargo: expected a text"},
      {R"({"crates": [{"cargo": "Gold"}]})", "crates[0].cargo: unknown name \"Gold\""},
      {R"({"crates": [{"weight": 0}]})", "crates[0]: weight must be positive"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Parse(text, Strictness::Authored); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

TEST(Record, AuthoredFileTakesNamesAndItsErrorsNameTheFile) {
  const playtest::TemporaryFolder folder;
  const auto file = folder.Path() / "yard.json";
  WriteFile(file, R"({"paints": {"roof": "#ff8800"}, "crates": [{"cargo": "Milk", "weight": 4}]})");
  const auto yard = LoadAuthoredFile<Yard>(file);
  EXPECT_EQ(yard.crates.at(0)->cargo, Cargo::Milk);
  EXPECT_EQ(yard.paints.at("roof"), engine::Color::Hex(0xFF8800));

  WriteFile(file, R"({"name": 1})");
  EXPECT_THAT([&] { LoadAuthoredFile<Yard>(file); },
              ThrowsMessage<engine::LaunchError>(HasSubstr("yard.json: name: expected a text")));
  EXPECT_THROW(LoadAssetFile<Yard>("assets/no_such_yard.json"), engine::LaunchError);
}

}  // namespace
}  // namespace platform
