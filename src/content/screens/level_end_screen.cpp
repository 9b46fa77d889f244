/*
 * Builds what a level ends with: a win panel with statistics, a fail panel and a timed offer to
 * revive. AddLevelEnd creates the GameEndPanel first, because the revive offer reports its timer's
 * result back to it. It then lists the three panels by PanelType and hides them, so that one can
 * be shown at a time. The counters behind the statistics stand apart from the panels, under the
 * stage's systems. RegisterStatisticCards supplies the icon and the wording for each line of the
 * log.
 */
#include "content/screens/level_end_screen.h"

#include "content/catalog.h"
#include "content/kit/celebration.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "content/scenes/layout.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/layout_group.h"
#include "foundation/state/constant_utils.h"
#include "gameplay/level/game_end_panel.h"
#include "gameplay/level/game_end_screens.h"
#include "gameplay/level/revive_panel.h"
#include "panels/statistics/level_time_counter.h"
#include "panels/statistics/statistic_holder.h"
#include "panels/statistics/statistic_panel.h"
#include "platform/data/record.h"

namespace content {
namespace {

using engine::Sprite;

constexpr Color kSunlight = Color::Hex(0xFFE98A);
// Shared by Next and Retry, so the main button is in the same spot after a win and a loss. It
// covers 60 to 220 above the card's lower edge.
constexpr Place kMainButton{{0, 140}, {500, 160}, anchor::kBottom};

struct ReviveTuning {
  PLATFORM_FIELDS((int, gemPrice), (int, seconds));

  // A price of 0 passes and makes the revive free of charge, but the timer needs at least one
  // second.
  void Validate() const {
    platform::Require(gemPrice >= 0, "gemPrice must not be negative");
    platform::Require(seconds > 0, "seconds must be positive");
  }
};

void AddStatisticCard(StatisticCardType type, std::string_view icon, std::string format) {
  // The enumerator's name ends the path, so renaming a StatisticCardType value also moves its
  // asset.
  auto& card = AddAsset<StatisticCardScriptable>(std::string(ConstantUtils::STATISTIC_CARD_SCRIPTABLES) +
                                                 '/' + engine::EnumName(type));
  card.cardType = type;
  card.cardIcon = Sprite::Icon(icon);
  // A pattern rather than a plain prefix: "{0}" marks where the value goes, so a wording may have
  // text on both sides of it.
  card.cardInfoPrefix = std::move(format);
}

void BuildStatisticCard(SceneObject& root) {
  PlaceAt(root, {{}, {680, 92}});
  Picture(root, "Row", sprites::Tile());
  auto& card = root.AddComponent<StatisticInfoCard>();
  card.cardIcon = Picture(root, "Icon", {}, {{62, 4}, {64, 64}, anchor::kLeft});
  card.cardTextTMP = Caption(root, "Text", "", 38, {{40, 4}, {540, 66}});
}

void AddStatistics(SceneObject& card) {
  SceneObject& block = Node(card, "Statistics");
  auto& statistics = block.AddComponent<StatisticPanel>();
  statistics.levelTextTMP = Caption(block, "Level", "", 72, {{0, -160}, {600, 100}, anchor::kTop});

  SceneObject& well =
      Picture(block, "Clock", sprites::Well(), {{0, -325}, {680, 210}, anchor::kTop}, palette::kWell)
          .Object();
  Picture(well, "Icon", Sprite::Icon("⏱"), {{-200, 2}, {140, 140}});
  Caption(well, "Heading", "Town down in", 38, {{55, 62}, {340, 56}});
  statistics.gameTimeTextTMP = Label(well, "Time", "", 100, {{55, -24}, {340, 140}});

  SceneObject& crown =
      Picture(well, "Crown", Sprite::Icon("👑"), {{-24, 56}, {130, 130}, anchor::kTopRight}).Object();
  crown.Transform().SetLocalEulerAngles({0, 0, -16});
  // A child of the crown, so it tilts with it, and hiding crownGO removes both.
  Label(crown, "Record", "Record!", 36, {{0, -10}, {180, 50}, anchor::kBottom}).color = palette::kYellow;
  statistics.crownGO = crown;

  Caption(block, "LogHeading", "Driver's log", 36, {{0, -476}, {680, 52}, anchor::kTop});
  // Room for one row of 92, from 510 to 602 below the card's top. The Next button begins at 660,
  // so a taller log needs a taller card.
  SceneObject& lines = Node(block, "Cards", {{0, -556}, {680, 92}, anchor::kTop});
  lines.AddComponent<engine::LayoutGroup>();
  statistics.statisticCardsParent = lines.Transform();
  statistics.statisticCardPrefab = engine::Template::Rect("StatisticCard", BuildStatisticCard);
}

/// A cup that jumps up between two stars.
void AddTrophy(SceneObject& panel, Vec2 at) {
  SceneObject& trophy = Node(panel, "Trophy", {at, {800, 300}});
  auto& animator = trophy.AddComponent<engine::Animator>();
  animator.realTime = true;
  engine::AnimationClip& cheer = animator.Add("Cheer", 1.8f).Looping();

  // One pass for each side, with every sign mirrored: the left star, at side -1, stands at x =
  // -255, leans by 18 and swings by -9, the right one the reverse. Both go into the same clip,
  // which keeps them in step.
  for (const float side : {-1.f, 1.f}) {
    engine::Transform& star =
        Picture(trophy, "Sparkle", sprites::Star(), {{side * 255, -35}, {190, 190}}, palette::kYellow)
            .Transform();
    star.SetLocalEulerAngles({0, 0, side * -18});
    cheer.Swing(star, {0, 0, side * 9}).Breathe(star, engine::Vec3(0.07f), 2);
  }
  // Added last to be drawn over the stars. The cup reaches 160 to either side, just where the
  // stars begin: 255 - 95 = 160.
  cheer.Bob(Picture(trophy, "Cup", Sprite::Icon("🏆"), {{0, 45}, {320, 320}}).Transform(), {0, 12, 0});
}

SceneObject& WinPanel(SceneObject& holder) {
  constexpr Vec2 kTrophy{0, 545};
  // Children are drawn in the order they are added, so rays, glow, confetti, trophy and card must
  // be made in this sequence. The node holds them all, so one SetActive covers the entire
  // celebration.
  SceneObject& panel = Node(holder, "WinPanel");
  TurningRays(panel, {kTrophy, {1500, 1500}}, kSunlight);
  Picture(panel, "Glow", sprites::Glow(), {kTrophy, {900, 900}}, kSunlight);
  // Behind the cup and the card, which stay readable.
  for (const float side : {-1.f, 1.f}) Confetti(panel, {side * 470, -100}, side * -7);
  AddTrophy(panel, kTrophy);

  SceneObject& card =
      TitledCard(panel, "Card", "Demolished!", palette::kOrange, {{0, -100}, {880, 880}}).card;
  AddStatistics(card);
  panel.AddComponent<GameWinScreen>().nextButton =
      TextButton(card, "Next", "Next", palette::kConfirm, kMainButton).button;

  auto& fanfare = panel.AddComponent<engine::AudioSource>();
  fanfare.clip = sounds::Fanfare();
  fanfare.playOnAwake = true;
  return panel;
}

SceneObject& FailPanel(SceneObject& holder) {
  SceneObject& card = TitledCard(holder, "FailPanel", "Derailed!", palette::kRed, {{0, 20}, {860, 820}}).card;
  Picture(card, "Icon", Sprite::Icon("🚧"), {{0, 150}, {240, 240}});
  Caption(card, "Message", "The town still stands. Give it another go!", 46, {{0, -60}, {720, 150}});
  // The screen component sits on the card, as there is no scenery around it that would need a node
  // of its own.
  card.AddComponent<GameFailScreen>().retryButton =
      TextButton(card, "Retry", "Retry", palette::kConfirm, kMainButton).button;
  return card;
}

UITimer& Countdown(SceneObject& card, Place place) {
  SceneObject& dial = Picture(card, "Countdown", sprites::Ring(), place, palette::kWell).Object();
  auto& timer = dial.AddComponent<UITimer>();
  // The same ring in red, exactly over the dark one. Wherever the radial fill leaves it out, the
  // dark ring shows through.
  timer.timerFillImage = Picture(dial, "Fill", sprites::Ring(), {}, palette::kRed);
  timer.timerFillImage->fill = engine::Image::Fill::Radial;
  timer.timerCounterText = Label(dial, "Seconds", "", 110);
  return timer;
}

SceneObject& ReviveOffer(SceneObject& holder, GameEndPanel& ending) {
  // Read on each call, before any object of the offer is made.
  const auto tuning = platform::LoadAssetFile<ReviveTuning>("assets/revive.json");
  SceneObject& card =
      TitledCard(holder, "RevivePanel", "Keep Going?", palette::kTeal, {{0, 20}, {860, 860}}).card;
  auto& revive = card.AddComponent<RevivePanel>();
  revive.revivePrice = tuning.gemPrice;
  revive.reviveSeconds = tuning.seconds;
  revive.medkitTR = Picture(card, "Toolbox", Sprite::Icon("🧰"), {{-160, 160}, {240, 240}}).Transform();
  revive.reviveTimer = Countdown(card, {{160, 160}, {250, 250}});
  // The timer's callback names the panel to show next and passes it straight on. The lambda keeps
  // a reference to the ending, which sits on a parent of this card and so lasts as long as the
  // card does.
  revive.ReviveTimerCompletedCallback.Add(ending, [&ending](PanelType next) { ending.ActivatePanel(next); });

  // The two offers are stacked with 20 between them: this one covers 230 to 380 above the lower
  // edge, the free one 60 to 210.
  const ButtonParts gems =
      BlankButton(card, "ReviveForGems", palette::kGems, {{0, 305}, {500, 150}, anchor::kBottom});
  Label(gems.face, "Label", "Revive", 58, {{-95, 7}, {230, 100}});
  Picture(gems.face, "Icon", sprites::Gem(), {{75, 7}, {80, 80}});
  // Starts empty, since the price is handed to the component as a number and not written here.
  revive.reviveDiamondButtonTMP = Label(gems.face, "Price", "", 58, {{170, 7}, {100, 100}});
  revive.reviveDiamondButton = gems.button;
  revive.reviveRWButton = TextButton(card, "ReviveFree", "Free Revive", palette::kConfirm,
                                     {{0, 135}, {500, 150}, anchor::kBottom})
                              .button;
  return card;
}

}  // namespace

void RegisterStatisticCards() {
  AddStatisticCard(StatisticCardType::EnemyKill, "💀", "Enemies beaten: {0}");
  AddStatisticCard(StatisticCardType::GameTime, "🚂", "On the rails: {0}");
}

void AddLevelEnd(Stage& stage) {
  // Kept off the canvas layer, so that hiding the end panels cannot switch the counters off.
  SceneObject& counters = Marker(stage.systems, "LevelStatistics");
  counters.AddComponent<StatisticHolder>();
  counters.AddComponent<LevelTimeCounter>();

  SceneObject& layer = Layer(stage.canvas, "LevelEnd", layout::kLevelEnd);
  auto& ending = layer.AddComponent<GameEndPanel>();
  ending.dimeBG = Dimmer(layer).Object();
  ending.dimeBG->SetActive(false);

  SceneObject& holder = Node(layer, "EndPanels");
  ending.panelGO = holder;
  // A braced list is evaluated from left to right, so the panels become children of the holder in
  // this order.
  ending.panelContainer = {{PanelType::GameWinPanel, WinPanel(holder)},
                           {PanelType::GameFailPanel, FailPanel(holder)},
                           {PanelType::RevivePanel, ReviveOffer(holder, ending)}};
  // The panels are built active and hidden only once all are complete. The holder itself stays
  // active here.
  for (const GameEndPanelData& entry : ending.panelContainer) entry.SetActive(false);
}

}  // namespace content
