/*
 * Turns the wheel's JSON file into an asset and builds the wheel's panel and menu button from it.
 * `RegisterWheel` must run before `AddWheel`, which loads the asset by the same path. The order of
 * slots in the file ties everything together: a slot's index decides its prize data, the colour of
 * its slice and the angle of its icon and amount. The art is painted in code, and `WheelOfFortune`
 * receives the parts it moves and the clicks of the panel's buttons.
 */
#include "content/screens/wheel_screen.h"

#include "content/catalog.h"
#include "content/kit/celebration.h"
#include "content/kit/gift_pack.h"
#include "content/kit/painter.h"
#include "content/scenes/layout.h"
#include "panels/wheel/spin_panel_activation_button.h"
#include "panels/wheel/wheel_of_fortune.h"
#include "panels/wheel/wheel_parts.h"

namespace content {
namespace {

using engine::Sprite;

constexpr char kWheelPath[] = "Wheel";
// Has to agree with `WheelOfFortune::kSlotDegrees`: eight slices close the circle only at 45
// degrees each.
constexpr int kSlotCount = 8;
constexpr float kSlotDegrees = WheelOfFortune::kSlotDegrees;
constexpr int kBulbCount = 16;
constexpr float kDiscRadius = 410;
constexpr float kFrameRadius = 476;
constexpr Color kCream = Color::Hex(0xFFF6DC);

struct SlotEntry {
  PLATFORM_FIELDS((WheelSlotType, type), (int, tickets),  // A money slot's amount goes by its type.
                  (int, chance), (int, heap, 1), (Color, color));

  void Validate() const {
    // With this cap the chances of all eight slots add up to 8,000,000 at most, far within an int.
    platform::Require(chance >= 0 && chance <= 1'000'000, "chance must be from 0 to a million");
    platform::Require(heap >= 1 && heap <= kLargestHeap, "heap must be from 1 to 6");
    // A temporary slot answers whether the type is money, so this check and the choice of picture
    // in `RegisterWheel` follow the same rule. A money slot with 5 tickets is refused, and so is a
    // ticket slot with 0.
    platform::Require(WheelSlotInfo{.wheelSlotType = type}.IsMoney() ? tickets == 0 : tickets > 0,
                      "ticket slots, and only they, need tickets");
  }
};

using SlotColors = std::array<Color, kSlotCount>;
using SlotEntries = std::array<SlotEntry, kSlotCount>;

struct WheelFile {
  PLATFORM_FIELDS((std::vector<WheelSlotType>, firstPrizes), (SlotEntries, slots));

  void Validate() const {
    // The chance itself is the predicate, and any value but 0 counts as true. With zeros alone
    // there would be nothing to draw by weight.
    platform::Require(std::ranges::any_of(slots, &SlotEntry::chance), "some slot needs a chance");
    // An empty list passes, a prize may be repeated, and its slot may have a chance of 0.
    for (const WheelSlotType prize : firstPrizes) {
      platform::Require(std::ranges::count(slots, prize, &SlotEntry::type) > 0,
                        "a first prize is not on the wheel");
    }
  }
};

// The colours stay beside the wheel's data because only the painting of the disc and the menu icon
// needs them.
struct WheelContent final : engine::Asset {
  std::shared_ptr<WheelData> data = std::make_shared<WheelData>();
  std::vector<WheelSlotType> firstPrizes;
  SlotColors colors;
};

/// The point that far from the centre, that many degrees clockwise from the top.
Vec2 Around(float degrees, float radius) {
  // Sine and cosine are swapped against the usual formula, since the angle starts at the top: 0
  // gives (0, radius) and 90 gives (radius, 0).
  return radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

// Angles here run counterclockwise from the right, so the first slice is centred at 90, the top,
// and each next one lies further clockwise, as the slots in `AddSlots` do. Shrinking every slice
// by `gap` lets the cream below show as dividing lines.
void PaintSlices(Painter& painter, Vec2 centre, float radius, float gap, const SlotColors& colors) {
  for (float middle = 90; const Color& color : colors) {
    painter.Fill(Shape::Pie(centre, radius, middle - kSlotDegrees / 2, middle + kSlotDegrees / 2).Grown(-gap),
                 Ink::Radial(centre, Mix(color, engine::kWhite, 0.45f), radius, color));
    middle -= kSlotDegrees;
  }
}

Sprite Disc(const SlotColors& colors) {
  return PaintedSprite("Wheel/Disc", Vec2(2 * kDiscRadius), [colors](Painter& painter) {
    const Vec2 centre(kDiscRadius);
    painter.Fill(Shape::Circle(centre, kDiscRadius - 1), kCream);
    PaintSlices(painter, centre, kDiscRadius - 4, 4, colors);
  });
}

/// The wheel in small, for its menu button.
Sprite Icon(const SlotColors& colors) {
  return PaintedSprite("Wheel/Icon", {100, 100}, [colors](Painter& painter) {
    const Vec2 centre(50);
    painter.Outlined(Shape::Circle(centre, 46), kCream, 3);
    PaintSlices(painter, centre, 42, 1, colors);
    painter.Outlined(Shape::Circle(centre, 8), kCream, 3);
    painter.Outlined(Shape::Polygon({{40, 97}, {50, 76}, {60, 97}}), palette::kYellow, 3);
  });
}

Sprite Frame() {
  return PaintedSprite("Wheel/Frame", Vec2(2 * kFrameRadius), [](Painter& painter) {
    const Vec2 centre(kFrameRadius);
    // The frame is 476 - 410 = 66 wide. The yellow ring reaches from 407 to 469 and the red one
    // from 415 to 461, which leaves a yellow rim of 8 on either side. The inner edge overlaps the
    // disc by 3, so no gap opens between them.
    constexpr float kWidth = kFrameRadius - kDiscRadius;
    painter.Fill(Shape::Ring(centre, kDiscRadius, 16), engine::kBlack.WithAlpha(0.3f), 16);
    painter.Outlined(Shape::Ring(centre, kFrameRadius - 7, kWidth - 4), palette::kYellow, 6);
    painter.Fill(Shape::Ring(centre, kFrameRadius - 15, kWidth - 20),
                 Ink::Vertical(0, palette::kRed.Shaded(0.72f), 2 * kFrameRadius, palette::kRed));
  });
}

Sprite Flapper() {
  return PaintedSprite("Wheel/Flapper", {110, 160}, [](Painter& painter) {
    // Only the triangle is grown, before it is joined to the circle. Its tip points down, towards
    // the wheel.
    const Shape drop = Shape::Circle({55, 108}, 44) | Shape::Polygon({{21, 92}, {55, 14}, {89, 92}}).Grown(6);
    painter.Outlined(drop, Ink::Vertical(10, palette::kOrange, 130, palette::kYellow), 6);
    painter.Outlined(Shape::Circle({55, 108}, 14), kCream, 5);
  });
}

Sprite Stand() {
  return PaintedSprite("Wheel/Stand", {520, 200}, [](Painter& painter) {
    painter.Outlined(Shape::Polygon({{130, 50}, {390, 50}, {335, 192}, {185, 192}}),
                     palette::kRed.Shaded(0.6f), 6);
    // Painted last, so that the base, which reaches up to 68, covers the lower edge of the leg at
    // 50.
    painter.Outlined(Shape::Box({8, 8, 504, 60}, 28),
                     Ink::Vertical(8, palette::kRed.Shaded(0.55f), 68, palette::kRed.Shaded(0.8f)), 6);
  });
}

void AddSlots(SceneObject& disc) {
  for (int i = 0; i < kSlotCount; ++i) {
    SceneObject& place = Node(disc, "Slot");
    // The node sits at the disc's centre and is turned clockwise, which carries its children into
    // slice `i`: with 45 degrees a slot, slot 2 points right. The children need only a distance
    // from the centre.
    place.Transform().SetLocalEulerAngles({0, 0, -kSlotDegrees * static_cast<float>(i)});
    auto& slot = place.AddComponent<WheelSlot>();
    slot.icon = Picture(place, "Icon", {}, {{0, 228}, {176, 135}});
    slot.textMesh = Label(place, "Amount", "", 68, {{0, 336}, {210, 90}});
  }
}

SceneObject& AddBulbs(SceneObject& frame) {
  SceneObject& bulbs = Node(frame, "Bulbs");
  for (int i = 0; i < kBulbCount; ++i) {
    // The radius is (410 + 476) / 2 - 5 = 438, the middle of the frame's red band. Sixteen bulbs
    // stand 22.5 degrees apart.
    const Vec2 at = Around(360.f * static_cast<float>(i) / kBulbCount, (kDiscRadius + kFrameRadius) / 2 - 5);
    SceneObject& bulb =
        Picture(bulbs, "Bulb", sprites::Circle(), {at, {32, 32}}, Color::Hex(0xFFC65A)).Object();
    bulb.AddComponent<WheelLight>().lightGlow =
        Picture(bulb, "Glow", sprites::Glow(), {{}, {110, 110}}, Color::Hex(0xFFFFE8));
  }
  return bulbs;
}

// Later parts are drawn over earlier ones, so the order runs from the rays at the back to the
// flapper in front. Slots are children of the disc and turn with it; bulbs belong to the frame and
// the hub to the part, so they stay still.
void AddWheelPart(SceneObject& panel, WheelOfFortune& wheel, const Sprite& discSprite) {
  SceneObject& part = Node(panel, "WheelPart", {{0, 40}, Vec2(2 * kFrameRadius)});
  TurningRays(part, {{}, {1700, 1700}}, Color::Hex(0xE2B8FF, 0.7f));
  Picture(part, "Stand", Stand(), {{0, -kFrameRadius - 10}, Stand().Size()});
  SceneObject& disc = Picture(part, "Disc", discSprite, {{}, discSprite.Size()}).Object();
  AddSlots(disc);
  SceneObject& frame = Picture(part, "Frame", Frame()).Object();
  SceneObject& hub = Picture(part, "Hub", sprites::RoundButton(), {{}, {170, 170}}, palette::kRed).Object();
  Picture(hub, "Star", sprites::Star(), {{0, 8}, {104, 104}}, palette::kYellow);

  auto& flapper = Picture(part, "Flapper", Flapper(), {{}, Flapper().Size()}).RectTransform();
  // Moves the pivot to the middle of the drop's circle, 108 up in a sprite 160 high, so that the
  // flapper swings about its pin. The position is set afterwards and therefore places the pin, at
  // 480 above the centre; the tip, 94 lower, reaches over the disc.
  flapper.SetPivot({0.5f, 108.f / 160});
  flapper.SetAnchoredPosition({0, kFrameRadius + 4});

  wheel.wheelPart = part.Transform();
  wheel.wheel = disc.Transform();
  wheel.lightParent = AddBulbs(frame).Transform();
  wheel.indicator = flapper;
}

}  // namespace

void RegisterWheel() {
  const auto file = platform::LoadAssetFile<WheelFile>("assets/wheel.json");
  auto& wheel = AddAsset<WheelContent>(kWheelPath);
  wheel.firstPrizes = file.firstPrizes;
  // Copied in file order, the order in which the loop below appends the slots, so that each slice
  // keeps its own prize.
  std::ranges::transform(file.slots, wheel.colors.begin(), &SlotEntry::color);
  for (const SlotEntry& entry : file.slots) {
    // The values are matched by position, so their order must follow the fields of
    // `WheelSlotInfo`.
    WheelSlotInfo slot{engine::EnumName(entry.type), entry.type, entry.tickets, entry.chance};
    slot.icon = CurrencyHeap(slot.IsMoney() ? GiftType::Money : GiftType::Ticket, entry.heap);
    wheel.data->wheelSlots.push_back(slot);
  }
}

void AddWheel(Stage& stage) {
  const auto asset = engine::resources::Load<WheelContent>(kWheelPath);
  SceneObject& layer = Layer(stage.canvas, "WheelPanel", layout::kPanels);
  layer.AddComponent<engine::CanvasGroup>();
  auto& wheel = layer.AddComponent<WheelOfFortune>();
  wheel.wheelData = asset->data;
  wheel.designatedOrderPrizes = asset->firstPrizes;

  SceneObject& panel = Node(layer, "Panel");
  // Only the panel starts hidden. The wheel's component sits on the layer above it, which stays
  // active.
  panel.SetActive(false);
  Backdrop(panel, "Backdrop", {}, {}, Color::Hex(0x4A2A8C));
  AddWheelPart(panel, wheel, Disc(asset->colors));
  SceneObject& ribbon =
      Picture(panel, "Ribbon", sprites::Ribbon(), {{0, 670}, {740, 150}}, palette::kPink).Object();
  Label(ribbon, "Title", "Lucky Wheel", 62, {{0, 18}, {540, 100}});
  CloseButton(Node(panel, "Corner", {{}, {980, 1440}})).clicked.Add(&wheel, &WheelOfFortune::ExitButton);

  // Both spin buttons occupy this place, so only one of them should be visible at a time; the
  // wheel receives both objects.
  const Place buttonPlace{{0, -660}, {460, 150}};
  const ButtonParts free = TextButton(panel, "FreeSpin", "Free Spin", palette::kConfirm, buttonPlace);
  free.button.clicked.Add(&wheel, &WheelOfFortune::FreeSpin);
  wheel.freeSpinButton = free.object;
  const ButtonParts paid = BlankButton(panel, "AdSpin", palette::kAdvertisement, buttonPlace);
  AdvertisementFace(paid.face, "Spin");
  paid.button.clicked.Add(&wheel, &WheelOfFortune::WheelRewardAd);
  wheel.spinAdButton = paid.object;

  const ButtonParts menu = MenuButton(stage.leftColumn, "Wheel", Icon(asset->colors), "Spin", palette::kPink);
  LockOverlay(menu.face);
  menu.object.AddComponent<SpinPanelActivationButton>();
}

}  // namespace content
