/*
 * Turns the achievements in the JSON file into assets, and builds the panel and the menu button
 * that show them. RegisterAchievements stores each achievement under a path made from the
 * controller's own constant and the name of its type. AddAchievements gives the controller a
 * template that runs BuildRow for a row. The rows are built with empty texts and icons, and hand
 * these to AchievementElement through its fields.
 */
#include "content/screens/achievements_screen.h"

#include "content/catalog.h"
#include "content/kit/gift_pack.h"
#include "content/scenes/layout.h"
#include "content/tutorial/hand_model.h"
#include "engine/animation/animator.h"
#include "extension/calc_utils.h"
#include "extension/string_ext.h"
#include "panels/achievements/achievement_element.h"
#include "panels/achievements/achievement_panel_button.h"
#include "panels/achievements/achievement_panel_controller.h"
#include "panels/achievements/achievement_panel_data_controller.h"
#include "panels/hud/money_particle.h"

namespace content {
namespace {

using engine::Sprite;

constexpr Vec2 kRowSize{880, 216};
// Shared by the reward, the Claim button and the hand's place, so that the button covers the
// reward exactly and the hand points at it.
constexpr Place kRewardPlace{{-132, 4}, {216, 160}, anchor::kRight};

struct LevelEntry {
  PLATFORM_FIELDS((int, target), (float, gift));
};

struct AchievementEntry {
  PLATFORM_FIELDS((AchievementType, type, AchievementType::None), (std::string, emblem),
                  (std::string, description),  // Its {0} receives the target.
                  (GiftType, currency), (std::vector<LevelEntry>, levels));

  // Checks what the rest of the code relies on: a type to name the asset by, at least one level, a
  // currency that has an icon, and levels in rising order.
  void Validate() const {
    // None is also the field's default, so a type that was never set is caught here too.
    platform::Require(type != AchievementType::None && !levels.empty(),
                      "an achievement needs a type and a level");
    platform::Require(CurrencyOf(currency) != CurrencyType::None, "currency must be Money, Gem or Ticket");
    // Each target is compared with the one before, starting from 0, while exchange stores the new
    // one for the next turn. Targets 10, 25, 25 fail at the third, and a first target of 0 fails
    // at once.
    for (int previous = 0; const LevelEntry& level : levels) {
      platform::Require(level.target > std::exchange(previous, level.target),
                        "targets must be positive and rise");
      platform::Require(level.gift >= 1, "a gift must be at least 1");
    }
  }
};

// Builds one row below `root`, which the template supplies, and connects its parts to the
// AchievementElement on it.
void BuildRow(SceneObject& root) {
  PlaceAt(root, {{}, kRowSize});
  auto& row = root.AddComponent<AchievementElement>();
  row.elementCanvasGroup = root.AddComponent<engine::CanvasGroup>();
  row.achievementFieldBG = Picture(root, "Back", sprites::Tile());
  row.completedAchievementBG = sprites::ColoredTile(palette::kDone);

  SceneObject& medal = Picture(root, "Medal", sprites::RoundButton(), {{104, 2}, {160, 160}, anchor::kLeft},
                               Color::Hex(0x5B6BE0))
                           .Object();
  row.emblemImage = Picture(medal, "Emblem", {}, {{0, 7}, {104, 104}});

  auto& description = Caption(root, "Description", "", 42, {{-28, 44}, {420, 80}});
  description.alignment = engine::TextAnchor::MiddleLeft;
  description.wrap = false;
  row.achievementDescriptionTexts = {description};

  // Also the place of the word "Completed!", which takes the bar's position once the row is done.
  const Place barPlace{{-28, -30}, {420, 62}};
  auto& bar = Bar(root, "Progress", palette::kConfirm, barPlace);
  bar.SetEnabled(false);  // The row sets the fill itself.
  row.achievementSliderImage = bar.fill;
  row.currentLevelText = Label(bar.Object(), "Count", "", 36, {{0, 1}, {380, 54}});

  SceneObject& reward = Node(root, "Reward", kRewardPlace);
  SceneObject& hollow = Picture(reward, "Hollow", sprites::Well(), {}, palette::kWell).Object();
  row.achievementFieldsGO = reward;
  row.moneyIconGO = hollow;
  // The list holds two icons, this one in the hollow and the one on the Claim button, since both
  // show the currency of the gift.
  row.achievementGiftIcon.emplace_back(Picture(hollow, "Icon", {}, {{0, 26}, {110, 84}}));
  row.giftText = Label(hollow, "Amount", "", 44, {{0, -44}, {190, 56}});

  // Created after the reward at the same place, so it lies over it.
  const ButtonParts collect = BlankButton(root, "Collect", palette::kConfirm, kRewardPlace);
  row.claimButton = collect.button;
  Label(collect.face, "Label", "Claim", 44, {{0, 38}, {180, 56}});
  row.achievementGiftIcon.emplace_back(Picture(collect.face, "Icon", {}, {{-52, -22}, {62, 62}}));
  row.claimGiftText = Label(collect.face, "Amount", "", 42, {{36, -22}, {108, 56}});
  row.tutorialHandParentTR = Node(root, "HandPlace", kRewardPlace).Transform();

  SceneObject& completed = Node(root, "Completed");
  auto& word = Label(completed, "Word", "Completed!", 44, barPlace);
  word.alignment = engine::TextAnchor::MiddleLeft;
  Picture(completed, "Check", sprites::CheckMark(), {kRewardPlace.at, {130, 130}, anchor::kRight},
          palette::kConfirm);
  // Hidden in a new row. The row's component gets the object in completedTextGO to show it.
  completed.SetActive(false);
  row.completedTextGO = completed;
}

AchievementPanelButton& AddMenuButton(SceneObject& column) {
  const ButtonParts parts = MenuButton(column, "Achievements", Sprite::Icon("🏆"), "Goals", palette::kTeal);
  auto& button = parts.object.AddComponent<AchievementPanelButton>();
  button.buttonCanvasGroup = parts.object.AddComponent<engine::CanvasGroup>();
  // Finds the picture by its name, so MenuButton must go on calling that child of its face "Icon".
  button.rewardIconTR = parts.face.Transform().Find("Icon");
  button.warningIconTR = AlertBadge(parts.face).Transform();
  return button;
}

}  // namespace

void RegisterAchievements() {
  for (const auto& entry :
       platform::LoadAssetFile<std::vector<AchievementEntry>>("assets/achievements.json")) {
    // The path ends in the name of the type, so two entries of one type would claim the same path.
    // Renaming a member of AchievementType changes the path as well.
    auto& achievement = AddAsset<AchievementScriptable>(fmt::format(
        "{}/{}", AchievementPanelController::ACHIEVEMENT_SCRIPTABLE_PATH, engine::EnumName(entry.type)));
    achievement.achievementType = entry.type;
    achievement.emblem = Sprite::Icon(entry.emblem);
    achievement.SetGiftIcon(CurrencyIcon(entry.currency));
    // Levels keep the order of the file, which Validate requires to rise, so a later element has a
    // higher target.
    for (const LevelEntry& level : entry.levels) {
      const std::string target = BroventGames::CalcUtils::FormatNumber(level.target, ".");
      // The target goes in twice, as text within the description and as a number to compare with.
      // "Break {0} walls" with a target of 50 becomes "Break 50 walls" for that level alone.
      achievement.achievementElementData.push_back(
          {BroventGames::StringExt::FormatWith(entry.description, target),
           level.target,
           {entry.currency, level.gift}});
    }
  }
}

void AddAchievements(Stage& stage) {
  // Sits on the systems object rather than the panel's layer, and is there before the panel and
  // its button are created.
  stage.systems.AddComponent<AchievementPanelDataController>();

  SceneObject& layer = Layer(stage.canvas, "AchievementsPanel", layout::kPanels);
  const PanelParts parts = Panel(layer, "Achievements", palette::kTeal, {980, 1400});
  auto& panel = layer.AddComponent<AchievementPanelController>();
  panel.elementPrefab = engine::Template::Rect("Achievement", BuildRow);
  panel.dimeBG = parts.dimmer;
  panel.panelGO = parts.card;
  // The list is 900 wide, 20 more than a row, and so fits the card of 980. A row of 216 and a gap
  // of 20 take 236, which lets about five rows show in the height of 1200.
  panel.scrollRect = ScrollList(parts.card, "Rows", {{0, -24}, {kRowSize.x + 20, 1200}}, 1, {0, 20});
  panel.contentTR = panel.scrollRect->content;

  panel.offerEndTimeText = CountdownPlate(parts.card);
  // The timer is shown and hidden with its plate, which is the text's parent.
  panel.endTimerGO = panel.offerEndTimeText->Transform().Parent()->Object();
  panel.offerEndTimeColor = palette::kYellow;
  panel.tutorialHandTR = PointingHand(layer).Transform();
  panel.missionButtons = {AddMenuButton(stage.rightColumn)};
  // The button component sits on the same object as the AchievementPanelButton. The list was
  // filled on the line above, so its front exists.
  panel.menuButton = panel.missionButtons.front()->Object().GetComponent<engine::Button>();
  CloseButton(parts.card).clicked.Add(&panel, &AchievementPanelController::CloseButton);
}

}  // namespace content
