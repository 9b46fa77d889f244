/*
 * Runs the list, array and sequence helpers over short integer lists, small records and scene
 * objects. The helper families overlap but answer missing input differently: some return a default
 * value and others throw, so calls with similar names can't be swapped freely. In-place edits are
 * tried on a fresh list per case, and the random helpers are judged by what survives the shuffle
 * rather than by one fixed order.
 */
#include <climits>
#include <set>

#include "extension/array_ext.h"
#include "extension/ienumerable_ext.h"
#include "extension/list_ext.h"
#include "support/engine_test.h"

namespace {

using namespace BroventGames;
using Ints = std::vector<int>;
using ListsTest = EngineTest;

// The defaulted comparison and zero defaults let a failed search be compared with Entry{}.
struct Entry {
  int key = 0;
  char name = 0;

  bool operator==(const Entry&) const = default;
};

std::string Names(const std::vector<Entry>& entries) {
  std::string names;
  for (const Entry& entry : entries) names += entry.name;
  return names;
}

bool IsEven(int number) { return number % 2 == 0; }

TEST_F(ListsTest, AbsentAndEmptyContainers) {
  Ints* absent = nullptr;
  Ints empty;
  EXPECT_FALSE(IListExt::Any(absent, IsEven));
  EXPECT_FALSE(IListExt::Contains(absent, 0));
  EXPECT_FALSE(IListExt::All(absent, IsEven));
  // An empty list satisfies any condition, whereas the null list above gives false.
  EXPECT_TRUE(IListExt::All(empty, IsEven));
  EXPECT_TRUE(ArrayExt::IsNull(absent));
  EXPECT_EQ(IListExt::FindLastIndex(absent, IsEven), -1);
  // With nothing to compare, the minimum stays at the largest int, so a caller can't tell an empty
  // list from one that holds INT_MAX.
  EXPECT_EQ(IListExt::Min(empty, std::identity{}), INT_MAX);
  // These calls fall back to the element type's default, so a result of 0 may mean either a
  // missing element or a stored zero.
  for (const int result :
       {ListExt::GetFirst(empty), ListExt::GetLast(absent), ListExt::RemoveFirst(absent),
        ListExt::RemoveLast(empty), ArrayExt::Get(empty, 3), ArrayExt::ElementAtRandom(absent)}) {
    EXPECT_EQ(result, 0);
  }
  EXPECT_THROW(ArrayExt::First(empty), RangeError);
  EXPECT_THROW(ArrayExt::Last(empty), RangeError);
  EXPECT_THROW(IListExt::Dequeue(empty), RangeError);
  EXPECT_THROW(IListExt::ElementAtUnique(empty), RangeError);
  EXPECT_THROW(ListExt::Get(Ints{1}, -1), RangeError);
  // For scene objects the empty list throws, although GetLast on a null list of ints gave 0 above.
  EXPECT_THROW(ListExt::GetLast(ListExt::SceneObjects{}), RangeError);
  EXPECT_FALSE(IListExt::IsDefinedAt(Ints{1}, -1));
  EXPECT_TRUE(ArrayExt::TrueForAll(empty, IsEven));
  // Null throws here, whereas IListExt::All answers false for the same input.
  EXPECT_THROW(ArrayExt::TrueForAll(absent, IsEven), ArgumentError);
  EXPECT_THROW(ArrayExt::Exists(absent, IsEven), ArgumentError);
  EXPECT_THROW(IListExt::ElementAtRandom(absent), ArgumentError);
  const ListExt::SceneObjects* noObjects = nullptr;
  // The ListExt version passes over a null list without a word; the ArrayExt version below throws
  // for it.
  ListExt::SetActiveElements(noObjects, false);
  EXPECT_THROW(ArrayExt::SetActiveElements(noObjects, false), ArgumentError);
}

TEST_F(ListsTest, Searches) {
  const std::array numbers{2, 5, 4, 5, 6};
  EXPECT_EQ(ArrayExt::FindIndex(numbers, 1, IsEven), 2);
  // The arguments are start and count, so only index 1 is looked at, and it holds the odd number
  // 5.
  EXPECT_EQ(ArrayExt::FindIndex(numbers, 1, 1, IsEven), -1);
  // Backward searches start at the given index and walk down: 5 at index 3 fails, then 4 at index
  // 2 matches. The 6 at index 4 is never reached.
  EXPECT_EQ(ArrayExt::FindLast(numbers, 3, IsEven), 4);
  EXPECT_EQ(ArrayExt::FindLast(numbers, 3, 1, IsEven), 0);
  EXPECT_EQ(ArrayExt::IndexOf(numbers, 5), 1);
  EXPECT_EQ(ArrayExt::IndexOf(numbers, 5, 2, 2), 3);
  EXPECT_EQ(ArrayExt::LastIndexOf(numbers, 5), 3);
  // The count also runs backward, so this looks at indexes 2 and 1 and finds the 5 at index 1.
  EXPECT_EQ(ArrayExt::LastIndexOf(numbers, 5, 2, 2), 1);
  EXPECT_THROW(ArrayExt::IndexOf(numbers, 5, INT_MIN), RangeError);
  EXPECT_THROW(ArrayExt::LastIndexOf(numbers, 5, INT_MAX), RangeError);
  EXPECT_EQ(ArrayExt::FindAll(ArrayExt::AsReadOnly(numbers), IsEven), (Ints{2, 4, 6}));
  int found = -1;
  ArrayExt::FindIndex(numbers, std::not_fn(IsEven), [&](int index) { found = index; });
  EXPECT_EQ(found, 1);

  const std::vector<Entry> entries{{5, 'a'}, {2, 'b'}, {2, 'c'}, {5, 'd'}};
  // Ties go to the earliest entry: 'b' and 'c' share key 2, and 'a' and 'd' share key 5.
  EXPECT_EQ(IListExt::FindMin(entries, &Entry::key).name, 'b');
  EXPECT_EQ(IListExt::FindMax(entries, [](Entry entry) { return unsigned(entry.key); }).name, 'a');
  EXPECT_EQ(ArrayExt::Find(entries, [](Entry entry) { return entry.key > 9; }), Entry{});
  EXPECT_TRUE(IListExt::Contains(entries, [](Entry entry) { return entry.name == 'd'; }));
  // Overflow wraps around instead of throwing: INT_MAX + 1 becomes INT_MIN.
  EXPECT_EQ(IListExt::Sum(Ints{INT_MAX, 1}, std::identity{}), INT_MIN);
}

TEST_F(ListsTest, Edits) {
  // Each case pairs an edit with the result expected from {1, 2, 3, 4}. Shifts wrap, so moving
  // right by 5 equals moving by 1. Several cases pass the list, or a view of it, as its own
  // source; those helpers must finish reading the source before they change the list.
  const std::pair<void (*)(Ints&), Ints> cases[] = {
      {[](Ints& list) { ArrayExt::ShiftLeft(list); }, {2, 3, 4, 1}},
      {[](Ints& list) { ArrayExt::ShiftRight(list, 5); }, {4, 1, 2, 3}},
      {[](Ints& list) { ArrayExt::Clear(list, 2); }, {1, 2, 0, 0}},
      {[](Ints& list) { ArrayExt::Reverse(list, 1, 2); }, {1, 3, 2, 4}},
      {[](Ints& list) {
         // Only the first match goes, so the second 1 stays.
         list = ArrayExt::Remove(Ints{1, 2, 1}, 1);
       },
       {2, 1}},
      {[](Ints& list) {
         // RemoveAll returns a new list, so the result has to be assigned back.
         list = ArrayExt::RemoveAll(list, Ints{4, 1});
       },
       {2, 3}},
      {[](Ints& list) { ListExt::Remove(list, IsEven); }, {1, 3, 4}},
      {[](Ints& list) { ListExt::RemoveSince(list, 3); }, {1, 2}},
      {[](Ints& list) { ListExt::SetSize(list, 9); }, {1, 2, 3, 4}},
      {[](Ints& list) { ListExt::Fill(list, 1, 3, 7); }, {1, 2, 3, 4, 7, 7}},
      {[](Ints& list) { ListExt::AddRange(list, list, std::array{9}); }, {1, 2, 3, 4, 1, 2, 3, 4, 9}},
      {[](Ints& list) { ListExt::AddIfNotExist(list, 3); }, {1, 2, 3, 4}},
      {[](Ints& list) { ListExt::InsertFirst(list, ListExt::RemoveLast(&list)); }, {4, 1, 2, 3}},
      {[](Ints& list) { ListExt::Set(list, list | std::views::reverse); }, {4, 3, 2, 1}},
      {[](Ints& list) { IListExt::FillBy(list, 0, 2); }, {0, 0, 3, 4}},
      {[](Ints& list) { IListExt::FillBy(list, std::negate{}, 5); }, {0, -1, -2, -3, -4}},
      {[](Ints& list) { IListExt::Apply(list, std::multiplies{}); }, {0, 2, 6, 12}},
      {[](Ints& list) { IListExt::ForEachReverse(list, [n = 0](int& x) mutable { x = n++; }); },
       {3, 2, 1, 0}},
      {[](Ints& list) { ArrayExt::ForEachWithIterator(list, [](int& x, int i) { x += i; }); }, {1, 3, 5, 7}},
      {[](Ints& list) { IListExt::RemoveRange(list, list); }, {}},
  };
  for (const auto& [edit, expected] : cases) {
    // A new list per case keeps one edit from changing the input of the next.
    Ints list{1, 2, 3, 4};
    edit(list);
    EXPECT_EQ(list, expected);
  }

  Ints list{1, 2};
  EXPECT_THROW(ArrayExt::Clear(list, 1, 2), RangeError);
  EXPECT_THROW(ListExt::RemoveSince(list, 0), RangeError);
  // The failed calls must leave the list as it was, with no partial edit.
  EXPECT_EQ(list, (Ints{1, 2}));
}

TEST_F(ListsTest, Sorts) {
  std::vector<Entry> entries{{2, 'd'}, {1, 'c'}, {2, 'a'}, {1, 'b'}};
  // Later selectors only break ties: key 1 gives b, c and key 2 gives a, d.
  ListExt::Sort(entries, &Entry::key, &Entry::name);
  EXPECT_EQ(Names(entries), "bcad");
  // The comparison returns a signed number, not a bool; a negative result puts the first argument
  // earlier.
  ListExt::Sort(entries, [](Entry a, Entry b) { return b.name - a.name; });
  EXPECT_EQ(Names(entries), "dcba");
  // Only the first selector is descending. Entries with key 2 lead because true ranks above false,
  // and names still rise within each group.
  ListExt::SortDescending(
      entries, [](Entry entry) { return entry.key == 2; }, &Entry::name);
  EXPECT_EQ(Names(entries), "adbc");

  // NaN has no order under plain <, so the sort has to place it itself, ahead of negative
  // infinity.
  std::array reals{2.f, NAN, -INFINITY};
  ArrayExt::Sort(reals);
  EXPECT_TRUE(std::isnan(reals[0]));
  EXPECT_EQ(reals[2], 2);
}

TEST_F(ListsTest, RandomDealsAndShufflesLoseNothing) {
  Ints list{1, 2, 3};
  std::set<Ints> orders;
  // This is a copy of the shared generator. If a shuffle drew from the shared one, the two would
  // no longer give the same next number.
  engine::RandomGenerator shared = engine::random::Shared();
  for (int i = 0; i < 100; ++i) {
    ArrayExt::Shuffle(list);
    orders.insert(list);
  }
  // Three elements have six orders. With an even shuffle, the chance of missing one in 100 rounds
  // is about one in fourteen million.
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(engine::random::Shared().Next(), shared.Next());

  std::set<int> dealt;
  while (!list.empty()) dealt.insert(IListExt::ElementAtUnique(list));
  EXPECT_EQ(dealt, (std::set{1, 2, 3}));
}

TEST_F(ListsTest, ShufflePlusMovesEverythingOrGivesUp) {
  // With thirty ones and thirty zeros, the only arrangement that moves everything swaps the two
  // halves completely, so random retries alone would hardly ever find it.
  Ints halves(60, 0);
  std::fill_n(halves.begin(), 30, 1);
  for (const Ints& before : {Ints{1, 2, 3}, Ints{1, 1, 2, 3}, halves}) {
    for (int round = 0; round < 20; ++round) {
      Ints list = before;
      ListExt::ShufflePlus(list);
      EXPECT_TRUE(std::ranges::is_permutation(list, before));
      // Comparing with not_equal_to demands a different value at each position, not just a
      // different order.
      EXPECT_TRUE(std::ranges::equal(list, before, std::not_equal_to{}));
    }
  }
  // No full move exists for these. In {1, 1, 2} the two ones would need two places that held
  // another value, and there is only one. The call must still return and keep the elements.
  for (const Ints& before : {Ints{}, Ints{1}, Ints{1, 1, 2}}) {
    Ints list = before;
    ListExt::ShufflePlus(list);
    EXPECT_TRUE(std::ranges::is_permutation(list, before));
  }
}

TEST_F(ListsTest, SceneObjects) {
  struct Marker : engine::Component {};
  using Objects = ListExt::SceneObjects;
  const auto at = [](engine::Vec3 position) {
    auto& object = engine::SceneObject::Create("Object");
    object.Transform().SetPosition(position);
    return engine::Ref(&object);
  };
  const auto& origin = at({})->Transform();
  const auto high = at({1.5f, 2, 0});
  const auto far = at({-1, 0, 3});
  const auto near = at({0, 1, 1});
  const std::vector markers{engine::Ref(&far->AddComponent<Marker>())};
  Objects objects{high, far, near};

  // By default height is ignored: high is 2.5 away in space but only 1.5 on the ground plane.
  // Passing true measures in space and leaves only near. Matches keep their list order.
  EXPECT_EQ(ArrayExt::FindNearestWithinRadius(objects, origin, 2), (Objects{high, near}));
  EXPECT_EQ(ListExt::FindNearestWithinRadius(objects, origin, 2, true), Objects{near});
  // The vector holds full sizes, so the limits are 1, 1 and 3 from the centre. Far lies exactly on
  // the edge and counts as inside.
  EXPECT_EQ(ArrayExt::FindNearestWithinRectangle(objects, origin, {2, 2, 6}), (Objects{far, near}));
  EXPECT_EQ(ListExt::SortByDistance(objects, {}), (Objects{near, high, far}));
  EXPECT_EQ(ListExt::SortByXValue(objects), (Objects{far, near, high}));
  EXPECT_EQ(ListExt::SortByZValue(objects), (Objects{high, near, far}));
  ArrayExt::SetActiveElements(markers, false);
  EXPECT_FALSE(far->ActiveSelf());

  engine::DestroyNow(high);
  // The list now has four slots, one pointing at a destroyed object and one never set.
  objects.emplace_back();
  EXPECT_EQ(ArrayExt::GetComponentsInElements<Marker>(objects), markers);
  // Both unusable slots are dropped in the returned list, while objects itself keeps its four.
  EXPECT_EQ(ListExt::RemoveNull(objects), (Objects{far, near}));
  // Three of four slots remain, so unlike RemoveNull this drops only one of the two unusable
  // slots.
  EXPECT_EQ(ArrayExt::ClearNullSlots(objects).size(), 3u);
  ListExt::ClearEmptySlots(objects);
  EXPECT_EQ(objects.size(), 3u);
}

TEST_F(ListsTest, NearestLookups) {
  const Ints keys{1, 10, 20};
  EXPECT_EQ(IListExt::Nearest(keys, 12), 10);
  EXPECT_EQ(IListExt::NearestMoreThan(keys, 10), 20);
  EXPECT_EQ(IListExt::NearestOrLess(keys, 10), 10);
  EXPECT_EQ(IListExt::NearestOrMore(keys, 10), 10);
  EXPECT_EQ(IListExt::NearestMoreLess(keys, 10), 1);
  // Both values are 1 away from 5, and the earlier one wins.
  EXPECT_EQ(IEnumerableExt::Nearest(Ints{6, 4}, 5), 6);
  // The distance from INT_MIN to INT_MAX does not fit in an int. Wrapped to -1, it would beat the
  // true nearest value, 0.
  EXPECT_EQ(IEnumerableExt::Nearest(Ints{INT_MIN, 0}, INT_MAX), 0);
  EXPECT_EQ(IEnumerableExt::NearestOrMore(Ints{INT_MAX}, INT_MIN), INT_MAX);

  EXPECT_THROW(IListExt::NearestMoreThan(keys, 20), RangeError);
  EXPECT_THROW(IEnumerableExt::NearestOrMore(keys, 21), RangeError);
  EXPECT_EQ(IListExt::NearestOrMoreOrDefault(keys, 21), 0);
  // The sequence version returns 0 where the list version above throws for the same search.
  EXPECT_EQ(IEnumerableExt::NearestMoreThan(keys, 20), 0);

  const std::vector<Entry> entries{{4, 'a'}, {6, 'b'}};
  EXPECT_EQ(IEnumerableExt::FindNearestOrMore(entries, 5, &Entry::key).name, 'b');
  // Neither 11 nor 13 is below 0, so the selector runs on a default entry: 0 + 7 = 7.
  EXPECT_EQ(IEnumerableExt::NearestMoreLess(entries, 0, [](Entry entry) { return entry.key + 7; }), 7);
}

}  // namespace
