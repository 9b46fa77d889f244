/*
 * Builds the level's overlay in four independent parts: the menu music, the Play button, the
 * progress bar and the level map. The music goes under the stage's systems and the other three
 * under its HUD. Numbers and markers start out empty, for the components to fill in. In the map,
 * the marker size, the gap and the group size also set the length of the track and the fill for
 * each level, so change them through the constants.
 */
#include "content/screens/level_hud_screen.h"

#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "content/scenes/layout.h"
#include "content/sounds/sounds.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "gameplay/hud/level_complete_bar.h"
#include "gameplay/hud/play_button.h"
#include "gameplay/level/room_music_controller.h"
#include "panels/levelmap/level_map_bar.h"

namespace content {
namespace {

constexpr int kMarkersInGroup = 4;
constexpr float kMarkerSize = 78;
constexpr float kMarkerGap = 36;

void AddMusic(Stage& stage) {
  SceneObject& music = Marker(stage.systems, "MenuMusic");
  auto& source = music.AddComponent<engine::AudioSource>();
  source.bus = engine::AudioBus::Music;
  source.loop = true;
  music.AddComponent<RoomMusicController>().audioClips = {sounds::Lullaby(), sounds::Stroll()};
}

void AddPlayButton(Stage& stage) {
  const ButtonParts play = BlankButton(stage.hud, "Play", palette::kConfirm, layout::kPlayButton);
  Picture(play.face, "Icon", engine::Sprite::Icon("🚂"), {{-135, 12}, {104, 104}});
  Label(play.face, "Label", "PLAY", 84, {{58, 8}, {270, 120}});
  play.object.AddComponent<PlayButton>();
}

void AddProgressBar(Stage& stage) {
  SceneObject& root = Node(stage.hud, "LevelProgress", layout::kProgressBar);
  auto& bar = root.AddComponent<LevelCompleteBar>();
  bar.slider = Bar(root, "Progress", palette::kYellow, {{-76, 0}, {372, 54}});

  const Place left{{50, 0}, {100, 100}, anchor::kLeft};
  SceneObject& badge = Picture(root, "LevelBadge", sprites::RoundButton(), left, palette::kOrange).Object();
  bar.levelTextTMP = Label(badge, "LevelNumber", "", 50, {{0, 4}, {76, 70}});

  const Place right{{-100, 0}, {204, 58}, anchor::kRight};
  SceneObject& plate =
      Picture(root, "Bricks", sprites::Pill(), right, palette::kNight.WithAlpha(0.8f)).Object();
  // Centred 4 inside the plate's left end, so 33 of the brick's 74 hang outside. The count starts
  // 3 to the right of it.
  Picture(plate, "Icon", sprites::Brick(), {{4, 0}, {74, 74}, anchor::kLeft});
  bar.brickCountTMP = Label(plate, "BrickCount", "", 38, {{19, 0}, {154, 54}});
  bar.bonusBrickCountTMP = Label(plate, "BrickBonus", "+{0}", 56, {{}, {150, 70}});
  bar.bonusBrickCountTMP->color = palette::kYellow;
}

void BuildLevelMarker(SceneObject& root) {
  PlaceAt(root, {{}, Vec2(kMarkerSize)});
  auto& marker = root.AddComponent<LevelMapLevelInfo>();
  marker.bgImage = Picture(root, "Disc", sprites::RoundButton(), {}, palette::kAdvertisement);
  marker.levelTMP = Label(root, "Number", "", 36, {{0, 3}, {74, 52}});
  marker.passedElementColor = palette::kConfirm;
}

void BuildGiftMarker(SceneObject& root) {
  PlaceAt(root, {{}, Vec2(kMarkerSize)});
  root.AddComponent<LevelMapGiftBox>();
  // The picture is 10 larger than the marker, but the root keeps the common size, so the row's
  // spacing still agrees with the track.
  Picture(root, "Gift", engine::Sprite::Icon("🎁"), {{0, 4}, Vec2(kMarkerSize + 10)});
}

void AddLevelMap(Stage& stage) {
  SceneObject& root = Node(stage.hud, "LevelMap", layout::kLevelMap);
  auto& row = root.AddComponent<engine::LayoutGroup>();
  row.columns = engine::LayoutGroup::kOneRow;
  row.spacing = {kMarkerGap, 0};

  // Below a plain object, so that the row does not take it for a marker.
  const Place between{{}, {(kMarkersInGroup - 1) * (kMarkerSize + kMarkerGap), 32}};
  // Made before any marker, so the markers are drawn over it.
  engine::Slider& track = Bar(Marker(root, "Track"), "Way", palette::kConfirm, between);
  track.SetEnabled(false);  // The map sets the fill itself.

  auto& map = root.AddComponent<LevelMapBar>();
  map.fillImage = track.fill;
  map.mapLevelCount = kMarkersInGroup;
  // A third of the track for each level, or 114 of the 342, which ends at the next marker's
  // centre. The group needs at least two markers, or this divides by zero, and the 1.f keeps it
  // from being an integer division that gives 0.
  map.fillAmountPerLevel = 1.f / (kMarkersInGroup - 1);
  map.elementsContainer = {{LevelType::Standard, engine::Template::Rect("LevelMarker", BuildLevelMarker)},
                           {LevelType::Collection, engine::Template::Rect("GiftMarker", BuildGiftMarker)}};
}

}  // namespace

void AddLevelHud(Stage& stage) {
  AddMusic(stage);
  AddPlayButton(stage);
  AddProgressBar(stage);
  AddLevelMap(stage);
}

}  // namespace content
