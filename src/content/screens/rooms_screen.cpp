/*
 * Builds the menu sheet on which the collection rooms are shown, with its background, arrows,
 * lock, star and confetti. AddRooms creates the CollectionCanvas first and then hands it the parts
 * it drives, while the arrows and the star are given the canvas in return. The rooms themselves
 * are not made here: the canvas gets an empty strip to hold them. The room settings and the star
 * prices have to be registered before AddRooms runs, because both are read while the sheet is
 * built.
 */
#include "content/screens/rooms_screen.h"

#include "content/kit/celebration.h"
#include "content/rooms/rooms.h"
#include "content/scenes/layout.h"
#include "content/screens/currency_screen.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "panels/collection/collection_canvas.h"
#include "panels/collection/room_indicators.h"
#include "panels/collection/star_info_panel.h"

namespace content {
namespace {

/// The middle of the room on view, between the Play button and the sheet's top.
constexpr Vec2 kRoomCentre{0, 690};

// The place is measured from the bottom middle of the parent, so the parent has to share the
// sheet's bottom edge. An offset of {0, -60} ends up at {0, 630}.
Place AtRoom(Vec2 offset, Vec2 size) { return {kRoomCentre + offset, size, anchor::kBottom}; }

engine::AudioSource& Sound(SceneObject& parent, std::string name, sounds::Clip clip) {
  auto& source = Node(parent, std::move(name)).AddComponent<engine::AudioSource>();
  source.clip = std::move(clip);
  return source;
}

/// Gives the part that takes the room's colour.
engine::Image& AddBackground(SceneObject& sheet, Color color) {
  constexpr float kBelowScreen = -400;  // Past the safe area, so that only the upper corners are round.
  constexpr float kRim = 10;
  engine::Image& rim = Picture(sheet, "Rim", sprites::RoundedBox());
  rim.RectTransform().Stretch({.left = -kRim, .right = -kRim, .top = -kRim});
  // Limits the rim to the top fifth of the sheet. It has to follow Stretch, which would spread the
  // anchors over the whole sheet again.
  rim.RectTransform().SetAnchors({0, 0.8f}, anchor::kTopRight);
  // The rim lies outside the background, so its corners are scaled a little more, 2.5 against 2.2,
  // to curve round the inner ones.
  rim.borderScale = 2.5f;

  engine::Image& background = Backdrop(sheet, "Background", sprites::RoundedBox(), {}, color);
  background.RectTransform().Stretch({.bottom = kBelowScreen});
  background.borderScale = 2.2f;
  Picture(sheet, "Glow", sprites::Glow(), AtRoom({0, -60}, {900, 900}), engine::kWhite.WithAlpha(0.45f));
  return background;
}

engine::Button& AddArrow(SceneObject& sheet, std::string name, RoomDirectionButtonType direction) {
  const float side = direction == RoomDirectionButtonType::Prev ? -1 : 1;
  const ButtonParts arrow = IconButton(sheet, std::move(name), sprites::Arrow(), palette::kOrange,
                                       AtRoom({side * 472, -30}, {116, 116}));
  // One sprite serves both arrows: a scale of -1 mirrors it for the previous room. The lookup
  // relies on IconButton naming its picture "Icon".
  arrow.face.Transform().Find("Icon")->SetLocalScale({side, 1, 1});
  // This only marks the direction. The click itself is connected in AddRooms, through the returned
  // button.
  arrow.object.AddComponent<CollectionRoomDirectionButton>().directionButtonType = direction;
  return arrow.button;
}

void AddLock(SceneObject& sheet) {
  SceneObject& lock = Node(sheet, "RoomLock");
  lock.AddComponent<CollectionRoomLock>();
  const Color plate = palette::kNight.WithAlpha(0.8f);
  Picture(lock, "Plate", sprites::Circle(), AtRoom({0, -20}, {210, 210}), plate);
  Picture(lock, "Padlock", sprites::Lock(), AtRoom({0, -16}, {144, 144}));

  // In the place of the Play button, which a locked room hides.
  Place hint = layout::kPlayButton;
  // Only the size is replaced. The position and anchor stay those of the Play button, so the hint
  // follows if that button is moved in the layout.
  hint.size = {820, 110};
  Label(Picture(lock, "Hint", sprites::Pill(), hint, plate).Object(), "Text",
        "Finish the previous room first", 46, {{}, {740, 80}});
}

StarInfoPanel& AddStar(SceneObject& sheet) {
  SceneObject& object = Backdrop(sheet, "Star", {}, {{}, {190, 210}}, engine::kClear).Object();
  auto& panel = object.AddComponent<StarInfoPanel>();

  // The badge is a node of its own so that the breathing scales the star and its ring but leaves
  // the price tag still.
  SceneObject& badge = Node(object, "Badge", {{0, 16}, {164, 164}});
  badge.AddComponent<engine::Animator>()
      .Add("Beckon", 1.2f)
      .Looping()
      .Breathe(badge.Transform(), engine::Vec3(0.05f));
  Picture(badge, "Halo", sprites::Glow(), {{}, {300, 300}}, palette::kYellow);
  Picture(badge, "Edge", sprites::Circle(), {}, palette::kNight);
  Picture(badge, "Trough", sprites::Circle(), {{}, {152, 152}}, palette::kWell);
  engine::Image& fill = Picture(badge, "Fill", sprites::Circle(), {{}, {152, 152}}, palette::kConfirm);
  fill.fill = engine::Image::Fill::Radial;
  // Covers the middle of the trough and the fill, which are both 152 wide, so that a ring of (152
  // - 112) / 2 = 20 is left to show progress.
  Picture(badge, "Hub", sprites::Circle(), {{}, {112, 112}}, palette::kAdvertisement);
  panel.starTR = Picture(badge, "Icon", sprites::Star(), {{0, 4}, {104, 104}}, palette::kYellow).Transform();
  panel.fillSlider = badge.AddComponent<engine::Slider>();
  // The slider works on the radial fill, so its value shows as a part of the ring.
  panel.fillSlider->fill = fill;

  SceneObject& tag = Picture(object, "Tag", sprites::Pill(), {{0, -76}, {156, 58}}, palette::kNight).Object();
  Picture(tag, "Brick", sprites::Brick(), {{22, 2}, {64, 64}, anchor::kLeft});
  panel.starPriceTMP = Label(tag, "Price", "", 42, {{22, 0}, {96, 56}});
  panel.curve = engine::resources::Load<StarPrices>(kStarPricesPath)->curve;
  return panel;
}

SceneObject& AddConfetti(SceneObject& sheet) {
  SceneObject& celebration = Node(sheet, "RoomConfetti", AtRoom({}, kRoomSize));
  // The two bursts mirror each other, at x = -420 with an angle of 16 and at x = 420 with -16.
  for (const float side : {-1.f, 1.f}) {
    // Short-lived, so that it has faded when the celebration is switched off.
    Confetti(celebration, {side * 420, -330}, side * -16).lifetime = {1.2f, 1.55f};
  }
  // Starts by itself when the celebration is switched on, so activating that one object gives both
  // the sound and the confetti.
  Sound(celebration, "Fanfare", sounds::Fanfare()).playOnAwake = true;
  celebration.SetActive(false);
  return celebration;
}

}  // namespace

void AddRooms(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "Rooms", layout::kRooms);
  layer.AddComponent<engine::CanvasGroup>().alpha = 0;
  auto& canvas = layer.AddComponent<CollectionCanvas>();
  canvas.settings = engine::resources::Load<CollectionModuleSettings>(kRoomSettingsPath);
  canvas.uiCamera = stage.uiCamera;
  // The strip is the same size on a tablet, so the same step keeps the rooms centred.
  canvas.roomDistanceIPad = canvas.roomDistancePhone;

  SceneObject& sheet = Node(SafeArea(layer), "RoomSheet");
  sheet.RectTransform().SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
  sheet.RectTransform().SetOffsets({}, {0, layout::kRoomSheetHeight});

  // The sheet starts in the first room's colour, so the settings need at least one room: front()
  // of an empty list is undefined.
  canvas.roomBG = AddBackground(sheet, canvas.settings->roomSettings.front().bgColor);
  canvas.roomsParentTR = Node(sheet, "RoomStrip", AtRoom({}, kRoomSize)).RectTransform();
  canvas.roomTitleTMP = Label(sheet, "RoomTitle", "", 50, {{215, -72}, {350, 80}, anchor::kTopLeft});
  const SceneObject& bricks = BrickCounter(sheet, "RoomBricks", {-170, -72}, anchor::kTopRight);
  AddLock(sheet);
  AddArrow(sheet, "PreviousRoom", RoomDirectionButtonType::Prev)
      .clicked.Add(&canvas, &CollectionCanvas::PreviousRoom);
  // NextRoom takes an argument, so it needs a lambda, where PreviousRoom can be connected
  // directly.
  AddArrow(sheet, "NextRoom", RoomDirectionButtonType::Next).clicked.Add(&canvas, [&canvas] {
    canvas.NextRoom(true);
  });

  StarInfoPanel& star = AddStar(sheet);
  star.collectionCanvas = canvas;
  // The star gets the counter's icon and not the whole counter, which relies on a child named
  // "Icon" in BrickCounter.
  star.brickInfoTR = bricks.Transform().Find("Icon");
  star.onBricksArrived.Add(&Sound(sheet, "BrickSound", sounds::Tick()), &engine::AudioSource::Play);
  star.onItemBought.Add(&Sound(sheet, "ItemSound", sounds::Chime()), &engine::AudioSource::Play);

  canvas.confettiParticleGO = AddConfetti(sheet);
}

}  // namespace content
