/*
 * Exercises the helpers for sequences, random picks, dictionaries, delegates and enumerations with
 * small literal inputs whose answers can be worked out by hand. Sequence helpers partly return
 * lazy results, which the tests drain with ToVector or IsEmpty before they compare them. The
 * random picks depend on state shared through the fixture: the entropy source supplies a seed, and
 * the engine's shared generator is restarted from it. Several delegate checks add to one string,
 * so their order within the test matters.
 */
#include <list>
#include <map>
#include <set>

#include "extension/delegate_ext.h"
#include "extension/dictionary_ext.h"
#include "extension/enum_ext.h"
#include "extension/generic_ext.h"
#include "extension/ienumerable_ext.h"
#include "support/engine_test.h"

namespace {

using namespace BroventGames;
using namespace IEnumerableExt;
using BroventGames::detail::ToVector;
using Ints = std::vector<int>;
using SequencesTest = EngineTest;

// The values are out of order, include a negative one, and repeat 5 under two names. The count
// expected below is therefore five names, not four distinct values.
ENGINE_ENUM(Cargo, (None, -1), (Coal, 0, "black coal"), (Timber, 5), (Wood, 5), (Ore, 2));
// Sand takes the value that Coal has in Cargo, and COAL differs from it in case, so a conversion
// by value and one by name give different answers.
ENGINE_ENUM(Load, (Sand, 0), (COAL, 7));

// Integer division creates ties: 12 and 15 both give 1, while 31 and 38 both give 3.
int Tens(int number) { return number / 10; }

// Error must be named by the caller, and an exception of another type passes through and fails the
// test. Work that throws nothing yields a text that matches no expected message.
template <class Error>
std::string MessageOf(auto work) {
  try {
    work();
  } catch (const Error& error) {
    return error.what();
  }
  return "nothing thrown";
}

TEST_F(SequencesTest, ExtremesGoToTheFirst) {
  const std::list numbers{31, 12, 15, 38};
  EXPECT_EQ(MinBy(numbers, Tens), 12);
  EXPECT_EQ(MaxBy(numbers, Tens), 31);
  // The key is NaN for 15 and 38 and zero for 31 and 12. NaN ranks below zero, and the first of
  // the two NaN keys wins.
  EXPECT_EQ(MinBy(numbers, [](int n) { return n > 12 && n != 31 ? NAN : 0.f; }), 15);
  EXPECT_THROW(MinBy(Ints{}, Tens), RangeError);
  EXPECT_EQ(ToVector(MaxElementsBy(numbers, Tens)), (Ints{31, 38}));
  EXPECT_TRUE(IsEmpty(MinElementsBy(Ints{}, Tens)));
  EXPECT_EQ(Distinct(numbers, Tens), (Ints{31, 12}));
  // The keys are compared, not the elements: both sides reduce to 3, 1, 1, 3. Without the last
  // element the lengths differ and the answer is false.
  EXPECT_TRUE(SequenceEqual(numbers, Ints{30, 10, 10, 30}, Tens));
  EXPECT_FALSE(SequenceEqual(numbers, Ints{30, 10, 10}, Tens));
  EXPECT_EQ(Partition(numbers, [](int n) { return n > 20; }), std::pair(Ints{31, 38}, Ints{12, 15}));
}

TEST_F(SequencesTest, LazyResultsFollowTheirSource) {
  Ints source{1, 2, 3};
  int asked = 0;
  // The counter shows when the predicate runs: it must still be zero after the three results have
  // been built.
  const auto large = WhereNot(source, [&](int n) { return ++asked, n < 3; });
  const auto least = MinElementsBy(source, std::identity{});
  const auto joined = StartWith(Concat(source, std::list{7, 8}, 9), -1, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(ToVector(large), Ints{3});

  // The results refer to the source instead of copying it, so they now see the new contents. The
  // minimum is also found afresh: it was 1 and is now 2, which occurs twice.
  source = {5, 4, 2, 2};
  EXPECT_EQ(ToVector(large), (Ints{5, 4}));
  EXPECT_EQ(ToVector(least), (Ints{2, 2}));
  EXPECT_EQ(ToVector(joined), (Ints{-1, 0, 5, 4, 2, 2, 7, 8, 9}));
  EXPECT_EQ(ToVector(WithIndex(large)), (std::vector{std::pair(0, 5), std::pair(1, 4)}));
  EXPECT_EQ(ToVector(NotNull(std::vector<int*>{nullptr, &asked})), std::vector{&asked});

  const Ints* absent = nullptr;
  EXPECT_TRUE(IsNullOrEmpty(absent));
  EXPECT_TRUE(DefaultIfNull(absent).empty());
  // The null check happens in the call itself, since nothing here enumerates the result.
  EXPECT_EQ(MessageOf<ArgumentError>([&] { WithIndex(absent); }), "source");
}

TEST_F(SequencesTest, ChunksAndPages) {
  std::vector<Ints> chunks;
  for (const auto& chunk : Chunks(Ints{1, 2, 3, 4, 5, 6, 7}, 3)) chunks.push_back(ToVector(chunk));
  EXPECT_EQ(chunks, (std::vector<Ints>{{1, 2, 3}, {4, 5, 6}, {7}}));
  EXPECT_THROW(Chunks(Ints{1}, 0), ArgumentError);
  // Pages count from zero: page 2 with three elements per page skips 2 * 3 = 6 and yields 6, 7, 8.
  // The source has no practical end, so it must not be read in full.
  EXPECT_EQ(ToVector(Pager(std::views::iota(0), 2, 3)), (Ints{6, 7, 8}));
  // The number of elements to skip does not fit in 32 bits here, and a wrapped product could land
  // back inside the source.
  EXPECT_TRUE(IsEmpty(Pager(Ints{1}, INT32_MAX, INT32_MAX)));
}

TEST_F(SequencesTest, RandomAtReseedsFromTheEntropySource) {
  engine::random::Reseed(5);
  // This copy is taken before the pick, so it can foretell the seed that the pick will draw. Even
  // an empty source reseeds the shared generator, and then takes no number from it.
  auto next = entropy;
  EXPECT_EQ(RandomAt(Ints{}), 0);
  EXPECT_EQ(engine::random::Shared().Next(), engine::RandomGenerator(next.NextSeed()).Next());

  std::set<int> picked;
  for (int i = 0; i < 50; ++i) picked.insert(RandomAtExcept(Ints{1, 2, 2, 3}, Ints{1}));
  EXPECT_EQ(picked, (std::set{2, 3}));
}

TEST_F(SequencesTest, WeightsSetTheOdds) {
  std::map<int, int> picks;
  // The weights are 0, 3 and 1, so 30 should take three quarters of 4000 picks. The standard
  // deviation is about 27, which makes the tolerance of 150 more than five times as wide.
  for (int i = 0; i < 4000; ++i) ++picks[RandomAtWeight(Ints{5, 30, 10}, Tens)];
  EXPECT_EQ(picks[5], 0);
  EXPECT_NEAR(picks[30], 3000, 150);
  // With a total weight of zero the result is the default value, not the sole element. A negative
  // weight is an error instead.
  EXPECT_EQ(RandomAtWeight(Ints{5}, Tens), 0);
  EXPECT_THROW(RandomAtWeight(Ints{-10}, Tens), RangeError);
}

TEST_F(SequencesTest, Dictionaries) {
  const std::vector<std::pair<char, int>> ordered{{'z', 1}, {'a', 2}, {'m', 3}};
  EXPECT_EQ(DictionaryExt::IndexOf(ordered, 'm'), 2);
  EXPECT_EQ(DictionaryExt::IndexOf(ordered, 'q'), -1);
  EXPECT_EQ(DictionaryExt::GetOrDefault(ordered, 'a'), 2);

  std::map<char, int> sorted{{'a', 4}};
  EXPECT_EQ(DictionaryExt::IndexOf(sorted, 'a'), 0);
  EXPECT_EQ(DictionaryExt::GetOrDefault(sorted, 'q', 9), 9);
  EXPECT_EQ(DictionaryExt::ElementAtRandom(sorted), 4);
  const Hashtable table = DictionaryExt::ToHashtable(sorted);
  EXPECT_EQ(std::any_cast<int>(table.at('a')), 4);
  // The key is held with its type, so an int of the same numeric value does not find the char.
  EXPECT_FALSE(table.contains(int{'a'}));
  DictionaryExt::ClearIfNotNull(&sorted);
  EXPECT_THROW(DictionaryExt::ElementAtRandom(sorted), RangeError);
}

TEST_F(SequencesTest, Delegates) {
  const auto nobody = engine::Owner::Nobody();
  std::string calls;
  engine::Delegate<bool(int)> query;
  EXPECT_TRUE(FuncExt::Call(query, 1, true));
  EXPECT_THROW(FuncExt::All(query, 1), ArgumentError);
  EXPECT_THROW(MulticastDelegateExt::GetLength(query), ArgumentError);
  query.Add(nobody, [&](int n) { return calls += 'a', n > 0; });
  query.Add(nobody, [&](int n) { return calls += 'b', n > 5; });
  // Any stops at the first true and All at the first false, so each adds a single "a". Call runs
  // both handlers, adds "ab" and returns the last result, which makes "aaab" in total.
  EXPECT_TRUE(FuncExt::Any(query, 1));
  EXPECT_FALSE(FuncExt::All(query, 0));
  EXPECT_FALSE(FuncExt::Call(query, 1));

  engine::Action<char> action;
  const engine::Action<> fallback{nobody, [&] { calls += '-'; }};
  ActionExt::Call(action, 'x');
  // The fallback runs because the action has no handler yet. Once one is added, the same call
  // passes it the character and leaves the fallback alone.
  ActionExt::CallOrDefault(action, 'y', fallback);
  action.Add(nobody, [&](char c) { calls += c; });
  ActionExt::CallOrDefault(action, 'z', fallback);
  EXPECT_EQ(calls, "aaab-z");
}

// Stands in for a class with named members: one is a delegate with a single handler, the other a
// plain number, whose length counts as 0.
struct Hub {
  static void ForEachMember(auto&& visit) {
    visit("Departed", engine::Action<>{engine::Owner::Nobody(), [] {}});
    visit("Speed", 3);
  }
};

TEST_F(SequencesTest, DelegatesByName) {
  EXPECT_EQ(DelegateExt::GetLength<Hub>("Departed"), 1);
  EXPECT_EQ(DelegateExt::GetLength(std::type_identity<Hub>{}, "Speed"), 0);
  EXPECT_EQ(MessageOf<ArgumentError>([] { DelegateExt::GetLength<Hub>("Gone"); }),
            "name is invalid parameter: Gone");
}

TEST_F(SequencesTest, Enumerations) {
  // The match is by name without regard to case. By value, 0 would have become Sand.
  EXPECT_EQ(EnumExt::ConvertEnum<Load>(Cargo::Coal), Load::COAL);
  EXPECT_THROW(EnumExt::ConvertEnum<Load>(Cargo::Ore), ArgumentError);
  EXPECT_EQ(EnumExt::GetLenght<Cargo>(), 5);
  EXPECT_EQ(MessageOf<ArgumentError>(EnumExt::GetLenght<engine::Rect>),
            "Argument engine::Rect is not an Enum");
  // None comes last although it is declared first, which fits an order by unsigned value, where -1
  // is the largest.
  EXPECT_EQ(EnumExt::GetLastValue<Cargo>(), Cargo::None);
  EXPECT_EQ(EnumExt::ToDescription(Cargo::Coal), "black coal");
  EXPECT_EQ(EnumExt::ToDescription(Cargo::Ore), "Ore");
  EXPECT_THROW(EnumExt::ToDescription(Cargo{9}), ArgumentError);

  EXPECT_EQ(EnumExt::TryParse<Cargo>(" ore ", true), Cargo::Ore);
  EXPECT_EQ(EnumExt::TryParse<Cargo>("ore"), std::nullopt);
  // A number is accepted even when no name has that value, whereas ToDescription rejects the same
  // value.
  EXPECT_EQ(EnumExt::TryParse<Cargo>("9"), Cargo{9});

  std::set<Load> drawn;
  // With two equally likely values, the chance that 30 draws miss one of them is about two in a
  // billion.
  for (int i = 0; i < 30; ++i) drawn.insert(EnumExt::RandomEnumValue<Load>());
  EXPECT_EQ(drawn, (std::set{Load::Sand, Load::COAL}));
}

TEST_F(SequencesTest, SmallHelpers) {
  EXPECT_TRUE(GenericExt::ContainsAny(2, {1, 2}));
  EXPECT_TRUE(BooleanExt::AllDifferent(Ints{}));
  EXPECT_FALSE(BooleanExt::AllDifferent(Ints{1, 2, 1}));
  // An empty sequence is all different but not all the same.
  EXPECT_FALSE(BooleanExt::AllSame(Ints{}));
  EXPECT_TRUE(BooleanExt::AllSame(Ints{3, 3}));

  int total = 0;
  SystemExt::ForEachWithIndex(std::list{5, 7}, [&](int n, int index) { total += n * index; });
  EXPECT_EQ(total, 7);
}

}  // namespace
