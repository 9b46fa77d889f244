/*
 * Checks the town of each level one by one, then the levels as a set. Support is a walk over the
 * pieces' neighbour lists from a building's root, and the looseness count, the simulated
 * demolition and the sweep over sizes all rest on it. The parameterised tests share a loaded file
 * and the plan built from it, while the others load what they need themselves. The demolition
 * keeps its own flags of what still stands, so the plan is never changed.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "content/town/joints.h"
#include "content/town/scenery.h"
#include "support/engine_test.h"
#include "support/known_bosses.h"
#include "support/refused_file.h"

namespace content::town {
namespace {

constexpr int kLevels = 30;

/// The standing pieces that hang together with the root, which conducts even when it has fallen.
std::vector<bool> HeldByRoot(const BuildingPlan& building, const std::vector<bool>& standing) {
  // Both vectors are indexed like building.pieces. A piece is marked as it is pushed, so rings of
  // neighbours cannot make the walk endless.
  std::vector<bool> held(standing.size());
  std::vector<int> open{building.root};
  // The root is opened whatever its state, but counts as held only while it stands. With root 0
  // fallen and its neighbour 1 standing, the walk still reaches 1 and the result is {false, true}.
  held[building.root] = standing[building.root];
  while (!open.empty()) {
    const Piece& piece = building.pieces[open.back()];
    open.pop_back();
    for (const int next : piece.neighbours) {
      if (!standing[next] || held[next]) continue;
      held[next] = true;
      open.push_back(next);
    }
  }
  return held;
}

// Counts the pieces that no chain of neighbours ties to the root while everything stands. Zero
// means that the building is one connected whole.
auto LoosePieces(const BuildingPlan& building) {
  return std::ranges::count(HeldByRoot(building, std::vector<bool>(building.pieces.size(), true)), false);
}

// biggestCollapse is the most pieces lost to a single shot, the one that was hit included.
struct Demolition {
  int pieces = 0;
  int shots = 0;
  int biggestCollapse = 0;
};

/// A gun that circles the town and fells the nearest piece, of a column the lowest, every few units.
Demolition Demolish(const TownPlan& town) {
  Demolition result;
  std::vector<std::vector<bool>> standing;
  for (const BuildingPlan& building : town.buildings) {
    standing.emplace_back(building.pieces.size(), true);
    result.pieces += static_cast<int>(building.pieces.size());
  }
  // Each shot fells at least the standing piece it picks, so left shrinks every time round and the
  // loop ends at exactly zero.
  for (int left = result.pieces; left > 0; ++result.shots) {
    // The gun moves five nodes per shot and the index just keeps growing, so this relies on Node
    // taking indices past the end of the track.
    const Vec2 gun = town.track.Node(result.shots * 5);
    std::tuple<float, std::size_t, std::size_t> nearest{1e9f, 0, 0};
    for (std::size_t b = 0; b < standing.size(); ++b) {
      for (std::size_t p = 0; p < standing[b].size(); ++p) {
        if (!standing[b][p]) continue;
        const Vec3 at = town.buildings[b].ToWorld(town.buildings[b].pieces[p].position);
        // Tuples compare from the left, so distance decides first and the indices only break ties.
        // Pieces of one column are equally far on the ground, and the height term then favours the
        // lower: one unit of height weighs as much as 0.001 units of distance.
        nearest = std::min(nearest, {glm::distance(Flat(at), gun) + at.y * 1e-3f, b, p});
      }
    }
    const auto [distance, b, p] = nearest;
    const auto before = std::ranges::count(standing[b], true);
    standing[b][p] = false;
    // Whatever lost its last tie to the root goes down with the piece that was hit. The count
    // taken before the shot makes the difference the whole collapse.
    standing[b] = HeldByRoot(town.buildings[b], standing[b]);
    const int fallen = static_cast<int>(before - std::ranges::count(standing[b], true));
    result.biggestCollapse = std::max(result.biggestCollapse, fallen);
    left -= fallen;
  }
  return result;
}

class LevelFileTest : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  // The plan is built from the file, and members are initialised in the order of their
  // declaration, so file has to stay above town.
  const LevelFile file = LoadLevelFile(GetParam());
  const TownPlan town{file};
};

// Corners are tested rather than centres, since a piece can have its centre clear of the track and
// still reach into it. With a single building fromOthers stays at its huge start value and the
// check holds trivially.
TEST_P(LevelFileTest, BuildingsAreWholeAndStandClear) {
  for (const BuildingPlan& building : town.buildings) {
    SCOPED_TRACE(fmt::format("{} at {}, {}", engine::EnumName(building.kind), building.position.x,
                             building.position.z));
    EXPECT_EQ(LoosePieces(building), 0);
    EXPECT_TRUE(IsOnGround(building.pieces[building.root]));

    float fromTrack = 1e9f;
    float fromOthers = 1e9f;
    for (int index = 0; const Piece& piece : building.pieces) {
      // Neighbourhood has to be mutual and free of duplicates: each neighbour lists this piece
      // exactly once. A one-way link would make support depend on the direction of the walk.
      for (const int other : piece.neighbours)
        ASSERT_EQ(std::ranges::count(building.pieces[other].neighbours, index), 1);
      ++index;
      ASSERT_TRUE(town.track.Encloses(Flat(building.ToWorld(piece.position))));
      for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}) {
        // A corner of ±1 times half the size gives the offset from the centre, so a piece 2 wide
        // reaches 1 to each side. It is turned by the piece first and only then taken into the
        // world by the building.
        const Vec2 point =
            Flat(building.ToWorld(piece.position + piece.rotation * (corner * piece.size / 2.f)));
        fromTrack = std::min(fromTrack, town.track.Clearance(point));
        for (const BuildingPlan& other : town.buildings) {
          // A building is skipped against itself, as its own corners would leave no clearance.
          if (&other != &building) fromOthers = std::min(fromOthers, other.Clearance(point));
        }
      }
    }
    EXPECT_GT(fromTrack, 0);
    EXPECT_GT(fromOthers, 0);
  }
  EXPECT_LE(town.Height(), kHighestRoof);
}

TEST_P(LevelFileTest, HasRoomForTheTrainAndTheBosses) {
  float length = 0;
  for (int node = 0; node < town.track.NodeCount(); ++node) {
    // At the last node, node + 1 is the step that closes the loop, so its length and its bend are
    // checked too.
    length += glm::distance(town.track.Node(node), town.track.Node(node + 1));
    EXPECT_LT(std::abs(engine::DeltaAngle(town.track.Yaw(node), town.track.Yaw(node + 1))), 20) << node;
  }
  EXPECT_GE(length, 70);
  if (!file.bosses.empty()) {
    // The demand grows with the bosses: a level with two needs at least 6 + 2 * 2 = 10 free
    // points. Levels without a boss have no minimum.
    EXPECT_GE(town.freePoints.size(), 6 + 2 * file.bosses.size());
  }
  for (const Vec2& point : town.freePoints) EXPECT_GT(town.Clearance(point), 1);
}

/// Also prints the figures by which a level is fitted to its health.
TEST_P(LevelFileTest, CollapsesUnderFireAndFitsTheTriangleBudget) {
  const Demolition demolition = Demolish(town);
  // Collapses have to do a good part of the work: a level of 100 pieces must be down within 64
  // shots.
  EXPECT_LT(demolition.shots, demolition.pieces * 0.65f);
  EXPECT_GE(demolition.biggestCollapse, 6);

  std::size_t triangles = 0;
  for (const BuildingPlan& building : town.buildings) {
    // Three indices make a triangle. A mesh is counted again for every piece that uses it, and
    // faces hidden by neighbours are not taken off.
    for (const Piece& piece : building.pieces) triangles += PieceMesh(piece.shape)->Indices().size() / 3;
  }
  const Scenery scenery = BuildScenery(town, file.scenery);
  triangles += scenery.flat.TriangleCount() + scenery.standing.TriangleCount();
  EXPECT_LT(triangles, 28000u);
  fmt::print("level {:2}: {:4} pieces, {:3} to shoot, {:3} in the biggest collapse, {:5} triangles\n",
             GetParam(), demolition.pieces, demolition.shots, demolition.biggestCollapse, triangles);
}

// Range leaves out its end, hence the + 1: the levels run from 1 to kLevels.
INSTANTIATE_TEST_SUITE_P(Level, LevelFileTest, testing::Range(1, kLevels + 1),
                         testing::PrintToStringParamName());

using LevelSetTest = EngineTest;

// Gathers what all levels use into sets, so that repeats do not count, and compares them with what
// the game defines. A new theme, rail shape, building kind or boss fails here until some level
// uses it.
TEST_F(LevelSetTest, ShowsAllThatTheGameHas) {
  ASSERT_EQ(LevelFileCount(), kLevels);
  std::set<std::string> themes;
  std::set<RailShape> shapes;
  std::set<BuildingKind> kinds;
  std::set<PoolType> bosses;
  std::set<InventoryElementType> cards;
  std::set<std::size_t> sizes;
  for (int number = 1; number <= kLevels; ++number) {
    const LevelFile file = LoadLevelFile(number);
    themes.insert(file.theme);
    shapes.insert(file.rail.shape);
    bosses.insert(file.bosses.begin(), file.bosses.end());
    cards.insert(file.cards.begin(), file.cards.end());
    std::size_t pieces = 0;
    for (const BuildingPlan& building : TownPlan(file).buildings) {
      kinds.insert(building.kind);
      pieces += building.pieces.size();
    }
    sizes.insert(pieces);
    // Every fourth level, starting with the third, is a collection level: 3, 7, 11 and so on up to
    // 27. No other may be.
    EXPECT_EQ(file.type == LevelType::Collection, number % 4 == 3) << number;
  }
  EXPECT_EQ(themes.size(), Themes().themes.size());
  EXPECT_EQ(shapes.size(), engine::kEnumMembers<RailShape>.size());
  EXPECT_EQ(kinds.size(), engine::kEnumMembers<BuildingKind>.size());
  EXPECT_EQ(bosses, KnownBossTypes());
  EXPECT_EQ(cards.size(), 12u);
  // The set is sorted, so its first element is the smallest town and its last the biggest.
  EXPECT_LE(*sizes.begin(), 80u);
  EXPECT_GE(*sizes.rbegin(), 1200u);
}

// Level 1 serves only as a valid file to start from. Its list of buildings is replaced on each
// round, so front() is the one under test.
TEST_F(LevelSetTest, EveryKindHoldsTogetherAtEverySize) {
  LevelFile file = LoadLevelFile(1);
  file.mortar = 0;
  for (const auto& kind : engine::kEnumMembers<BuildingKind>) {
    for (const engine::Vec3i& size : {engine::Vec3i(2, 1, 2),
                                      {3, 2, 2},
                                      {2, 5, 3},
                                      {4, 3, 4},
                                      {5, 2, 7},
                                      {6, 4, 6},
                                      {8, 3, 7},
                                      {11, 4, 12}}) {
      file.buildings = {{.kind = kind.value, .size = size, .palette = "cream"}};
      const BuildingPlan building = TownPlan(file).buildings.front();
      SCOPED_TRACE(fmt::format("{} of {}, {}, {}", kind.name, size.x, size.y, size.z));
      EXPECT_EQ(LoosePieces(building), 0);
      EXPECT_TRUE(std::ranges::all_of(building.pieces, [](const Piece& piece) {
        // The smallest side decides: a piece that is flat or inverted along even one axis fails.
        return std::min({piece.size.x, piece.size.y, piece.size.z}) > 0;
      }));
    }
  }
}

// Each text is paired with the complaint it has to cause. Positions count from zero, so the fault
// in the second building is reported at buildings[1], and a valid first boss does not hide a bad
// second one.
TEST_F(LevelSetTest, RefusesAFaultyFileAndNamesTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"theme": "moon", "buildings": [{}]})", "unknown theme"},
      {R"({"theme": "meadow"})", "buildings must not be empty"},
      {R"({"theme": "meadow", "buildings": [{}, {"size": [1, 1, 1]}]})", "buildings[1]: size"},
      {R"({"theme": "meadow", "buildings": [{"palette": "plaid"}]})", "unknown palette"},
      {R"({"theme": "meadow", "buildings": [{}], "bosses": ["Wagon"]})", "bosses[0]: Wagon is not a boss"},
      {R"({"theme": "meadow", "buildings": [{}], "bosses": ["Enemy_GolemIce", "CactusMinion"]})",
       "bosses[1]: CactusMinion is not a boss"},
      {R"({"theme": "meadow", "buildings": [{}], "bosses": ["Enemy_Yeti"]})",
       "Enemy_Yeti is not a boss: enemies are the rows of FOUNDATION_ENEMIES in "
       "foundation/framework/enemy_table.h"},
  };
  for (const auto& [text, complaint] : cases) ExpectRefused<LevelFile>("level.json", text, complaint);
}

}  // namespace
}  // namespace content::town
