/*
 * Shows dropped cards one at a time and raises the inventory's level when each one lands.
 * OpenCardPanel queues a drop, and ShowNext picks the first one still worth showing and either
 * flies it directly or reveals it with a flip and a button. Both ways meet in FlyToInventory,
 * which closes the panel, credits the card and moves on. The queue is written to the preferences
 * whenever it changes, so that OnStart can credit what an earlier scene left behind.
 */
#include "panels/inventory/card_panel.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "extension/transform_ext.h"
#include "foundation/framework/run.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "foundation/ui/pop_in.h"
#include "foundation/ui/ui_ext.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/level/canvas_manager.h"
#include "gameplay/level/object_manager.h"
#include "panels/inventory/inventory_element_scriptable.h"
#include "panels/inventory/inventory_panel_activation_button.h"
#include "platform/services.h"

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr char kDropsKey[] = "owed_cards";  ///< The kinds' names, each followed by a comma.

constexpr float kEntranceSeconds = 0.75f;
constexpr float kFlightStartScale = 0.01f;
constexpr float kFlightScale = 0.4f;
constexpr float kFlightOvershoot = 3;

constexpr float kRevealStartScale = 0.1f;
constexpr float kRevealSeconds = 1;
constexpr float kRevealOvershoot = 1;
constexpr float kHalfFlipSeconds = 0.18f;
constexpr float kButtonDelay = 0.5f;
constexpr float kButtonSeconds = 0.45f;

// The turn is added to the present rotation, so 90 and then -90 degrees end where they began, and
// the front is not mirrored.
engine::Tween HalfFlip(engine::Ref<engine::Transform> card, float degrees) {
  return tween::Rotate(card, {0, degrees, 0}, kHalfFlipSeconds, tween::RotateMode::AddedWorld).RealTime();
}

}  // namespace

void CardPanel::OnCreate() {
  // Taken before any flight scales the panel, since later flights derive their size from it.
  defaultPanelScale = SizeForScreen(*cardPanel);
  ClosePanel();
  ActionManager::OpenCardPanel.Add(this, &CardPanel::OpenCardPanel);
  ActionManager::OnExtraTutorialStepCompleted.Add(this, [this](TutorialExtraStepType step) {
    if (step == TutorialExtraStepType::ClickInventory) FinishIntroduction();
  });
  // The end of a run takes the tutorial's window away, and with it the only way to complete that step.
  ActionManager::GameEnd.Add(this, [this](bool) { FinishIntroduction(); });
}

void CardPanel::OnStart() {
  const std::string owed = platform::Current().preferences.GetString(kDropsKey);
  if (owed.empty()) return;
  // Overwrites the stored list before crediting, so that the same cards are not credited again at
  // the next start.
  StoreDrops();
  for (const auto& name : BroventGames::StringExt::Split(owed, ',')) {
    // A name that no longer matches a kind is skipped.
    if (const auto type = engine::EnumFromName<InventoryElementType>(name)) {
      ActionManager::UpdateInventoryData(*type, 1);
    }
  }
}

void CardPanel::OpenCardPanel(engine::Ref<BuildingController> building,
                              std::shared_ptr<InventoryElementScriptable> elementScriptable) {
  if (!elementScriptable) return;
  // The position is copied now, as the card may wait in the queue long after the drop.
  drops.push_back({std::move(elementScriptable), building->Transform().Position()});
  // The card on show leads on to ShowNext by itself, so a waiting card only needs storing.
  if (busy) return StoreDrops();
  ShowNext();
}

// Kinds are checked here again because a card credited meanwhile may have filled them. With a
// highest level of 5, two queued cards of a kind at level 4 give one flight, and the second is
// discarded.
void CardPanel::ShowNext() {
  while (!drops.empty() && drops.front().elementScriptable->IsReachedToMax()) drops.pop_front();
  StoreDrops();
  busy = !drops.empty();
  if (!busy) return;

  Fill(*drops.front().elementScriptable);
  cardPanel->SetActive(true);
  cardRect->Object().SetActive(true);
  const Vec3 from = BroventGames::TransformExt::Calculate3DObjectToUIPos(
      drops.front().worldPosition, ObjectManager::Instance()->OrthoCamera(),
      CanvasManager::Instance()->Transform());
  PrefManager::IsCardPanelActive() ? FlyDirectly(from) : Reveal(from);
}

void CardPanel::Fill(const InventoryElementScriptable& elementScriptable) {
  // The card shows the level it is about to grant: -1, for a kind never found, gives 1, and 2
  // gives 3.
  const int level = std::max(elementScriptable.GetLevel(), 0) + 1;
  nameText->text = elementScriptable.Title();
  descriptionText->text = elementScriptable.Description(level);
  cardBgImage->sprite = elementScriptable.CardBG(level);
  cardImage->sprite = elementScriptable.ElementIcon(level);
}

void CardPanel::ShowFace(bool front) {
  cardRect->Object().GetComponent<engine::Image>()->sprite = front ? cardFront : cardBack;
  cardUI->SetActive(front);
}

void CardPanel::FlyDirectly(Vec3 from) {
  // The card grows from a hundredth of the panel's size to 0.4 of it, and keeps that size as it
  // leaves for the inventory.
  const Vec3 scale = defaultPanelScale * kFlightScale;
  ShowFace(true);
  cardPanel->Transform().SetPosition(from);
  tween::Scale(cardPanel->Transform(), scale, kEntranceSeconds)
      .From(defaultPanelScale * kFlightStartScale)
      .Ease(Ease::OutBack, kFlightOvershoot)
      .RealTime()
      .OnComplete(this, [this, scale] { FlyToInventory(scale, &CardPanel::ShowNext); });
}

void CardPanel::Reveal(Vec3 from) {
  // Held until FinishIntroduction. The tweens from here on run in real time, so they go on while
  // the game stands still.
  hold.Set(true);
  panelBackground->SetActive(true);
  // From makes the building's position the start, and the card's present place the end.
  tween::Move(cardRect, from, kEntranceSeconds).From().Ease(Ease::OutBack).RealTime();
  tween::Scale(cardRect, cardRect->LocalScale() * kRevealStartScale, kRevealSeconds)
      .From()
      .Ease(Ease::OutBack, kRevealOvershoot)
      .RealTime()
      .OnComplete({this, &CardPanel::Flip});
}

// The face is exchanged at 90 degrees, when the card is seen edge-on and the change does not show.
void CardPanel::Flip() {
  HalfFlip(cardRect, 90).Ease(Ease::Linear).OnComplete(this, [this] {
    ShowFace(true);
    HalfFlip(cardRect, -90).Ease(Ease::OutBack).OnComplete(this, [this] {
      particle->SetActive(true);
      Run::AfterRealtime(kButtonDelay, {this, &CardPanel::ShowButton});
    });
  });
}

void CardPanel::ShowButton() {
  button->SetActive(true);
  PopIn(*button, Vec3(1), kButtonSeconds, {}, kRevealStartScale);
}

void CardPanel::NextButton() {
  // The button is hidden at the first press, so a second one cannot start another flight and
  // credit the next drop as well.
  if (!button->ActiveSelf()) return;
  button->SetActive(false);
  panelBackground->SetActive(false);
  FlyToInventory(defaultPanelScale, &CardPanel::IntroduceInventory);
}

void CardPanel::FlyToInventory(Vec3 scale, void (CardPanel::*onArrived)()) {
  // The order matters: ShowNext may open the panel again, so closing comes first, and it reads the
  // front of the queue, so the credited card must be gone by then.
  const auto arrive = [this, onArrived] {
    ClosePanel();
    Credit();
    (this->*onArrived)();
  };
  UIExt::FlyUIObject(cardPanel, scale, cardPanel->GetComponent<engine::CanvasGroup>(),
                     ActionManager::InventoryActivationButton()->Transform(), {this, arrive});
}

void CardPanel::Credit() {
  // The kind is copied first, because removing the drop may destroy the last reference to its
  // asset.
  const InventoryElementType type = drops.front().elementScriptable->ElementType();
  drops.pop_front();
  StoreDrops();
  ActionManager::UpdateInventoryData(type, 1);
}

void CardPanel::IntroduceInventory() {
  // Set before the step starts, so that its completion is recognised. `busy` stays true, and cards
  // dropped meanwhile wait in the queue.
  introducing = true;
  PrefManager::SetIsCardPanelActive(true);
  ActionManager::InitializeInventoryActivationButton();
  ActionManager::OnExtraTutorialStepStarted(TutorialExtraStepType::ClickInventory);
}

void CardPanel::FinishIntroduction() {
  // Both the completed step and the end of a run lead here. Whichever comes second, or comes
  // without an introduction, does nothing.
  if (!std::exchange(introducing, false)) return;
  hold.Set(false);
  ShowNext();
}

void CardPanel::ClosePanel() {
  for (const auto& object : {cardPanel, panelBackground, particle, button}) object->SetActive(false);
  cardRect->Object().SetActive(false);
  cardRect->SetLocalRotation({});
  ShowFace(false);
}

void CardPanel::StoreDrops() const {
  std::string names;
  // Two waiting cards of one kind store its name twice, and OnStart then credits both.
  for (const Drop& drop : drops) names += engine::EnumName(drop.elementScriptable->ElementType()) + ',';
  platform::Current().preferences.SetString(kDropsKey, names);
}
