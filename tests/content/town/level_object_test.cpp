/*
 * Launches the game on a real level and compares the running scene with the TownPlan built from
 * the same file. Visit picks the level, starts the game and returns that plan, so each test begins
 * with it. Buildings are matched by index, as the manager lists them in the order of the plan, but
 * pieces have to be matched by place. The tests cover the wiring, the faces hidden between pieces
 * and the gun in a tunnel.
 */
#include "content/town/town_plan.h"
#include "engine/render/renderer.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/buildings_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/gun_base.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/rails/path_node.h"
#include "gameplay/rails/rail.h"
#include "support/game_test.h"

namespace content::town {
namespace {

class LevelObjectTest : public GameTest {
 protected:
  /// Launches into the menu of the first level that has a tunnel and a boss.
  TownPlan Visit() {
    // The number is raised before each load, so the search starts at level 1 and number names the
    // level held in file when it ends.
    int number = 0;
    LevelFile file;
    while (file.rail.tunnels.empty() || file.bosses.empty()) file = LoadLevelFile(++number);
    // The level is chosen through the preferences, which have to be set before Launch for the game
    // to open on it.
    setup.prefs["Level"] = number;
    SkipIntroductions();
    Launch();
    return TownPlan(file);
  }
};

TEST_F(LevelObjectTest, IsWiredAsPlanned) {
  const TownPlan town = Visit();
  const auto& nodes = The<Rail>().PathNodes();
  // The path is a closed loop: its last node lies exactly on its first.
  EXPECT_EQ(nodes.front()->Transform().Position(), nodes.back()->Transform().Position());

  const auto buildings = The<BuildingsManager>().GetAllBuilding();
  // An assertion rather than an expectation, because the loop below uses the same index for both
  // lists.
  ASSERT_EQ(buildings.size(), town.buildings.size());
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    EXPECT_TRUE(buildings[i]->rootShatter);
    buildings[i]->SearchForDemolishShatter();
    EXPECT_EQ(buildings[i]->shatters.size(), town.buildings[i].pieces.size());
    EXPECT_GT(buildings[i]->ghostTextTR->Position().y, town.buildings[i].bounds.max.y);
  }
  EXPECT_GT(The<LevelController>().helicopterPoint->Position().y, town.Height());
}

TEST_F(LevelObjectTest, AFaceThatAPieceCoversShowsOnceThatPieceFalls) {
  const TownPlan town = Visit();
  const auto hasCover = [](const Piece& piece) { return !piece.covered.empty(); };
  const auto planned = std::ranges::find_if(
      town.buildings, [&](const BuildingPlan& plan) { return std::ranges::any_of(plan.pieces, hasCover); });
  ASSERT_NE(planned, town.buildings.end());
  // The place of the building in the plan is also its place in the manager's list.
  const auto building = The<BuildingsManager>().GetAllBuilding()[planned - town.buildings.begin()];
  const auto& plan = planned->pieces;
  const auto covered = std::ranges::find_if(plan, hasCover);
  // The building lists its pieces by their distance from it, not in the order of the plan.
  const auto shatterAt = [&](const Piece& piece) {
    // The plan holds positions in the building's space and the scene is searched in world space.
    // Taking the nearest piece rather than an equal position leaves room for rounding.
    const engine::Vec3 place = building->Transform().ToWorldPoint(piece.position);
    return *std::ranges::min_element(building->shatters, {}, [&](const engine::Ref<Shatter>& shatter) {
      return engine::SqrLength(shatter->Transform().Position() - place);
    });
  };
  const auto rendererOf = [](const engine::Ref<Shatter>& shatter) {
    return shatter->Object().GetComponent<engine::MeshRenderer>();
  };
  const auto hidden = rendererOf(shatterAt(*covered));
  // face.face is the number of the hidden side and face.by the index, in the plan, of the piece
  // that hides it. Each side has one bit in hiddenFaces, so side 3 is tested with 1 << 3 = 8.
  const CoveredFace face = covered->covered.front();
  const auto cover = shatterAt(plan[face.by]);
  EXPECT_TRUE(hidden->hiddenFaces & (1 << face.face));

  cover->Die();
  // No frame passes after Die, so the face has to be uncovered within that call. The fallen piece
  // must also show all its own faces, since it no longer lies against anything.
  EXPECT_FALSE(hidden->hiddenFaces & (1 << face.face));
  EXPECT_EQ(rendererOf(cover)->hiddenFaces, 0);
}

TEST_F(LevelObjectTest, ATunnelSilencesAGunUntilItIsOut) {
  const TownPlan town = Visit();
  const Track::Tunnel tunnel = town.track.Tunnels().front();
  const auto gun = engine::FindComponent<GunBase>();
  // The nodes are listed in the order in which the gun reaches them: before the entrance, just
  // inside, just before the exit and well past it. Each wait carries on from where the last one
  // ended.
  for (const auto& [node, free] : {std::pair(tunnel.entrance - 5, true),
                                   {tunnel.entrance + 1, false},
                                   {tunnel.exit - 1, false},
                                   {tunnel.exit + 4, true}}) {
    const engine::Vec2 place = town.track.Node(node);
    Until([&] { return glm::distance(Flat(gun->Transform().Position()), place) < 0.5f; }, 60);
    EXPECT_EQ(gun->CanShot(), free) << "at node " << node;
  }
}

}  // namespace
}  // namespace content::town
