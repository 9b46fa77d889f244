/*
 * Kills pieces in rows of known shape and checks what falls with them, what is paid, and which
 * cards, bombs, debris and numbers follow. A piece stands while a chain of neighbours joins it to
 * the root, so killing one in the middle also brings down what lies beyond it. Several tests
 * replace or join ActionManager's events with handlers that count or record. Expected values rest
 * on FiringRange's 100 health and 5 money per piece.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "firing_range.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/buildings/buildings_manager.h"
#include "gameplay/buildings/ghost_text.h"
#include "gameplay/combat/rocket.h"

namespace {

using engine::Owner;
using engine::Vec3;
using DestructionTest = FiringRange;

TEST_F(DestructionTest, WhatIsCutOffCollapsesAndPaysPieceByPiece) {
  Open();
  const Pieces row = Row(6);
  const int standing = The<BuildingsManager>().PiecesLeft();
  const int money = PrefManager::GetMoney();
  ActionManager::OnRWOfferActivated(OfferType::Income);

  row[3]->TakeDamage(kHealth - 1);
  EXPECT_FALSE(row[3]->IsDead());
  row[3]->TakeDamage(1);
  // The piece is already dead; a second Die must not pay or count again.
  row[3]->Die();

  // Pieces 4 and 5 hang on piece 3, so three fall and 0 to 2 stay.
  EXPECT_EQ(building->shatters, Pieces(row.begin(), row.begin() + 3));
  EXPECT_EQ(The<BuildingsManager>().PiecesLeft(), standing - 3);
  EXPECT_EQ(PrefManager::GetMoney(), money + 3 * 9);  // 5 x 1.75, rounded up.
}

TEST_F(DestructionTest, ADeadRootConductsEvenWhenItsObjectIsGoneButItsDeadNeighbourDoesNot) {
  Open();
  const Pieces row = Row(5);
  row[0]->Die();
  EXPECT_EQ(building->ShatterCount(), 4);
  // Waits until the root's object is destroyed, so that the next steps show the others still held
  // up by a root that no longer exists.
  Until([&] { return !row[0]; });

  row[4]->Die();
  EXPECT_EQ(building->ShatterCount(), 3);
  // Pieces 2 and 3 reach the root only through piece 1, so all three go.
  row[1]->Die();
  EXPECT_EQ(building->ShatterCount(), 0);
}

TEST_F(DestructionTest, HealthGrowsWithEachPassThroughTheLevels) {
  Open();
  for (const auto& [passes, factor] : {std::pair{0, 1}, {1, 2}, {2, 4}}) {
    BroventManager::Instance().LevelManager()->SetLoopCount(passes);
    // The health doubles with each pass: 100, 200, 400. The row is built after the count is set.
    EXPECT_EQ(Row(1)[0]->CurrentHealth(), kHealth * factor);
  }
}

TEST_F(DestructionTest, TheNearestPieceIgnoresHeightAndIsTheLowestOfItsColumn) {
  Open();
  Row(1, kSite + Vec3(2, 0, 0));
  // The column hangs from 20 down to 18 above the site, 1 away along x. In three dimensions the
  // single piece, 2 away, would be nearer; measured on the ground, the column is.
  const Pieces column = Row(3, kSite + Vec3(1, 20, 0), -engine::kUp);
  EXPECT_EQ(ActionManager::GetShatter(kSite), column[2]);
  column[2]->Die();
  EXPECT_EQ(ActionManager::GetShatter(kSite), column[1]);
}

TEST_F(DestructionTest, TheLastPieceEndsTheRunOnce) {
  Open();
  std::vector<bool> ends;
  ActionManager::GameEnd.Set(Owner::Nobody(), [&](bool won) { ends.push_back(won); });
  const int due = PrefManager::GetMoney() + The<BuildingsManager>().PiecesLeft() * kMoney;
  for (const auto& each : ActionManager::GetAllBuilding()) each->AutoDemolish();
  EXPECT_EQ(ends, std::vector{true});
  EXPECT_EQ(PrefManager::GetMoney(), due);
  EXPECT_FALSE(ActionManager::GetShatter({}));
}

TEST_F(DestructionTest, ABuildingDecidesOnItsCardOnceBelowHalfAndOnBombsAtEveryTenth) {
  Open();
  Pieces row = Row(22);
  std::vector<int> cardRolls;
  std::vector<int> bombRolls;
  const auto noting = [this](std::vector<int>& rolls) {
    return [this, &rolls] {
      rolls.push_back(building->ShatterCount());
      // No roll succeeds, so a single card roll means that the decision is not repeated after a
      // refusal.
      return false;
    };
  };
  ActionManager::HasCardDropChance.Set(Owner::Nobody(), noting(cardRolls));
  ActionManager::HasDropBombChance.Set(Owner::Nobody(), noting(bombRolls));
  building->AutoDemolish();
  // Half of 22 is 11, so the first count below half is 10. Bombs are rolled at the multiples of
  // ten: 20, 10 and 0.
  EXPECT_EQ(cardRolls, std::vector{10});
  EXPECT_EQ(bombRolls, (std::vector{20, 10, 0}));
}

TEST_F(DestructionTest, ACardWaitsForTheEndOfTheTutorialsAndDropsOnlyOnce) {
  Open();
  Grant(InventoryElementType::CardDropRate, 100);
  BroventManager::Instance().LevelManager()->activeLevel->dropCardTypes = {InventoryElementType::Speed};
  bool tutorialsCompleted = false;
  int reveals = 0;
  ActionManager::AllTutorialsCompleted.Set(Owner::Nobody(), [&] { return tutorialsCompleted; });
  ActionManager::GetInventoryElementScriptable.Set(Owner::Nobody(), [](InventoryElementType card) {
    EXPECT_EQ(card, InventoryElementType::Speed);
    return nullptr;
  });
  ActionManager::OpenCardPanel.Set(Owner::Nobody(), [&](auto, auto) { ++reveals; });

  // Leaves 2 of 10 pieces, well below half, with a card chance of 100; the unfinished tutorials
  // hold the card back.
  Row(10)[2]->Die();
  EXPECT_EQ(reveals, 0);
  tutorialsCompleted = true;
  building->AutoDemolish();
  Row(10)[1]->Die();
  EXPECT_EQ(reveals, 1);
}

TEST_F(DestructionTest, ABombThatTouchesTwoPiecesAtOnceExplodesOnceAndCanBeUsedAgain) {
  Open();
  const Pieces row = Row(4, kSite + Vec3(0, 5, 0));
  int shakes = 0;
  ActionManager::CameraShake.Add(Owner::Nobody(), [&] { ++shakes; });
  const auto dropBetweenTheFirstTwo = [&] {
    // At x + 0.5 the bomb falls between pieces 0 and 1 and meets both.
    Take<Rocket>(PoolType::Rocket, kSite + Vec3(0.5f, 8, 0)).Drop(30.f);
    Wait(3.6);
  };

  dropBetweenTheFirstTwo();
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(row[0]->CurrentHealth(), kHealth - 50);
  EXPECT_EQ(row[1]->CurrentHealth(), kHealth - 50);
  EXPECT_EQ(row[3]->CurrentHealth(), kHealth);

  dropBetweenTheFirstTwo();
  EXPECT_EQ(shakes, 2);
  // Two blasts of 50 use up the 100 health of pieces 0 and 1, and the rest goes with them.
  EXPECT_EQ(building->ShatterCount(), 0);
  EXPECT_EQ(PoolManager::GetPoolSize(PoolType::Rocket), 1);
}

TEST_F(DestructionTest, DebrisPopsUpLandsNearbyAndShrinksAwayBeforeItIsRemoved) {
  Open(6);
  const engine::Ref<Shatter> piece = ActionManager::GetShatter({});
  const Vec3 start = piece->Transform().Position();
  const float size = piece->Transform().LocalScale().x;
  piece->Die();
  Wait(0.2);
  EXPECT_GT(piece->Transform().Position().y, start.y + 0.4f);
  // 0.2 + 5.7 = 5.9 s, just before the 6 s set by Open; 0.2 s later the piece is gone.
  Wait(5.7);
  const Vec3 end = piece->Transform().Position();
  EXPECT_LT(std::hypot(end.x - start.x, end.z - start.z), 8);
  EXPECT_NEAR(end.y, 0, 0.2f);
  EXPECT_LT(piece->Transform().LocalScale().x, size * 0.15f);
  Wait(0.2);
  EXPECT_FALSE(piece);
}

TEST_F(DestructionTest, TheNumbersOfACollapseDoNotCoverEachOther) {
  Open();
  Row(100)[1]->Die();
  std::vector<Vec3> shown;
  for (const auto& number : engine::FindComponents<GhostText>()) {
    const auto text = number->Object().GetComponentInChildren<engine::Text>();
    EXPECT_EQ(text->text, "$5");
    // A number may exist with its text disabled; those shown must be more than a font size apart.
    if (!text->Enabled()) continue;
    for (const Vec3& other : shown)
      EXPECT_GT(glm::distance(other, text->Transform().Position()), text->fontSize);
    shown.push_back(text->Transform().Position());
  }
  EXPECT_GE(shown.size(), 5u);
  Wait(0.6);
  EXPECT_FALSE(engine::FindComponent<GhostText>());
}

TEST_F(DestructionTest, AuthoringAidsSwapOnlyTheFirstTurretMaterialAndFitAColliderToItsMesh) {
  Open();
  const engine::Ref<Shatter> piece = ActionManager::GetShatter({});
  engine::SceneObject& object = piece->Object();
  const auto named = [](const char* name) { return std::make_shared<engine::Material>(name); };
  std::vector materials{named("wall"), named("red turret"), named("blue turret")};
  object.GetComponent<engine::MeshRenderer>()->SetMaterials(materials);
  // The list given to the renderer now becomes the expected one: slot 1 is gold, and the second
  // turret material in slot 2 stays.
  materials[1] = named("gold");
  object.GetComponentInParents<BuildingController>()->ChangeMaterial(materials[1]);
  EXPECT_EQ(object.GetComponent<engine::MeshRenderer>()->SharedMaterials(), materials);

  const auto& collider = object.AddComponent<engine::MeshCollider>();
  piece->FixMeshCollider();
  EXPECT_EQ(collider.mesh, object.GetComponent<engine::MeshFilter>()->mesh);
}

}  // namespace
