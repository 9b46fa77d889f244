/*
 * Builds the strip behind the banners, the banner itself and two full-screen adverts. Both
 * full-screen ones start from BuildPoster, which draws the picture and hands back the node that
 * takes their buttons. The motion of an advert is gathered in a single looping clip on its root.
 * The HouseAdView beside it is given the close buttons and, for a rewarded advert, the parts that
 * belong to the countdown.
 */
#include "content/advertising/adverts.h"

#include "content/kit/celebration.h"
#include "content/kit/painter.h"
#include "content/scenes/layout.h"
#include "content/scenes/stage.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "platform/ads/house_ad_view.h"
#include "services/ads/banner_canvas.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::kWhite;
using engine::Sprite;
using platform::HouseAdView;

// The values count up from kAdvertisements, so a banner sorts above the strip and a full-screen
// advert above both.
enum Order { kStripOrder = layout::kAdvertisements, kBannerOrder, kFullScreenOrder };

// Half of this is 3000, far past the sides of a poster 1080 wide, so the ground and its edge show
// no ends on a wide screen.
constexpr float kBeyondScreen = 6000;
constexpr float kLoopSeconds = 24;
// The centre lies 90 in from both edges. Half of 124 is 62, which leaves 28 free at the top and at
// the right.
constexpr Place kCloseCorner{{-90, -90}, {124, 124}, anchor::kTopRight};

void MakeCanvas(SceneObject& root, Order order) {
  root.SetLayer(engine::kUiLayer);
  root.AddComponent<engine::Canvas>().sortingOrder = order;
}

// Returns an empty clip for the caller to add its motions to. Call it once for each root, as every
// call adds another animator.
AnimationClip& Loop(SceneObject& root) {
  auto& animator = root.AddComponent<engine::Animator>();
  animator.realTime = true;
  return animator.Add("Loop", kLoopSeconds).Looping();
}

void AddAdTag(SceneObject& parent, Place place) {
  Label(Picture(parent, "Tag", sprites::Pill(), place, palette::kNight.WithAlpha(0.45f)).Object(), "Label",
        "Ad", 32)
      .outlineColor = engine::kClear;
}

Sprite Cloud() {
  return PaintedSprite("AdvertCloud", {300, 150}, [](Painter& painter) {
    painter.Fill(
        Shape::Capsule({45, 45}, {255, 45}, 40) | Shape::Circle({120, 82}, 62) | Shape::Circle({195, 72}, 46),
        kWhite);
  });
}

/// Fills the sky of a tall screen.
void AddClouds(SceneObject& poster, AnimationClip& loop) {
  // Each size keeps the sprite's ratio of two to one, so no cloud is squashed.
  constexpr Place kClouds[]{{{-270, 830}, {300, 150}}, {{330, 760}, {220, 110}}, {{80, 990}, {180, 90}}};
  for (const Place& place : kClouds) {
    auto& cloud = Picture(poster, "Cloud", Cloud(), place, kWhite.WithAlpha(0.55f));
    // The drift follows from the place: -270 gives -54, 330 gives 66 and 80 gives 16. So the
    // clouds move by different amounts, and the left one sets out the other way.
    loop.Bob(cloud.Transform(), {place.at.x / 5, 0, 0}, 2);
  }
}

void AddMascot(SceneObject& poster, const Advert& advert, AnimationClip& loop) {
  constexpr std::array<Vec2, 6> kConfettiPlaces{
      {{-420, 190}, {430, 230}, {-440, -40}, {440, 10}, {-400, -250}, {420, -215}}};
  for (std::size_t i = 0; i < kConfettiPlaces.size(); ++i) {
    // Six places share three icons, so each icon appears twice. Places 0 and 3 take the first one,
    // and the order of the places puts the two copies on opposite sides of the mascot.
    const Sprite icon = Sprite::Icon(advert.confetti[i % advert.confetti.size()]);
    auto& piece = Picture(poster, "Confetti", icon, {kConfettiPlaces[i], {120, 120}}).Transform();
    // Staggers the pieces, which would otherwise all rise and tilt together.
    const float phase = 0.37f * static_cast<float>(i);
    loop.Bob(piece, {0, 20, 0}, 10, phase).Swing(piece, {0, 0, 14}, 7, phase);
  }
  Picture(poster, "Shadow", sprites::Pill(), {{0, -378}, {600, 56}}, palette::kNight.WithAlpha(0.25f));
  auto& mascot =
      Picture(poster, "Mascot", advert.mascot, {{0, -395}, advert.mascot.Size() * 1.1f}).RectTransform();
  // With the pivot on the lower edge, the mascot stretches and sways about its feet at -395, which
  // stay on the shadow. About its centre, each breath would lift them off the ground.
  mascot.SetPivot(anchor::kBottom);
  loop.Breathe(mascot, {-0.03f, 0.05f, 0}, 24).Swing(mascot, {0, 0, 2.5f}, 12);

  // The tail and the slogan are children of the balloon, so the one bob below moves all three.
  SceneObject& balloon = Picture(poster, "Balloon", sprites::Balloon(), {{0, 385}, {820, 160}}).Object();
  Picture(balloon, "Tail", sprites::BalloonTail(), {{90, -8}, {64, 48}, anchor::kBottom});
  Caption(balloon, "Slogan", advert.slogan, 56, {{0, 4}, {760, 120}});
  loop.Bob(balloon.Transform(), {0, 8, 0}, 12);
}

void AddReview(SceneObject& poster, const Advert& advert, AnimationClip& loop) {
  for (int i = -2; i <= 2; ++i) {
    const auto place = static_cast<float>(i);
    auto& star = Picture(poster, "Star", sprites::Star(), {{place * 96, -500}, {88, 88}}, palette::kYellow);
    // The phase falls from 0.24 at the left star to -0.24 at the right one, which sends a wave
    // along the row.
    loop.Bob(star.Transform(), {0, 7, 0}, 20, -0.12f * place);
  }
  Label(poster, "Review", advert.review, 44, {{0, -625}, {820, 140}}).wrap = true;
}

/// Covers the screen, and gives the safe area in which the controls belong.
SceneObject& BuildPoster(SceneObject& root, const Advert& advert) {
  constexpr float kHorizon = -330;
  MakeCanvas(root, kFullScreenOrder);
  AnimationClip& loop = Loop(root);
  Backdrop(root, "Sky", {}, {}, advert.sky);
  SceneObject& poster = Node(root, "Poster", {{0, 30}, {1080, 1600}});
  // Made before the ground, which then hides the rays below the horizon.
  TurningRays(poster, {{0, -60}, {2000, 2000}}, kWhite.WithAlpha(0.35f));
  // A picture is placed by its centre, so half the height is taken off: the centre is at -330 -
  // 3000 = -3330, and the upper edge lies exactly on the horizon.
  Picture(poster, "Ground", {}, {{0, kHorizon - kBeyondScreen / 2}, Vec2(kBeyondScreen)}, advert.ground);
  Picture(poster, "Edge", {}, {{0, kHorizon}, {kBeyondScreen, 16}}, advert.ground.Shaded(0.8f));
  AddClouds(poster, loop);
  auto& brand = Label(poster, "Brand", advert.brand, 104, {{0, 620}, {1000, 170}});
  loop.Swing(brand.Transform(), {0, 0, 1.5f}, 8);
  AddMascot(poster, advert, loop);
  AddReview(poster, advert, loop);

  SceneObject& controls = SafeArea(root);
  AddAdTag(controls, {{90, -90}, {110, 64}, anchor::kTopLeft});
  return controls;
}

engine::Button& AdCloseButton(SceneObject& parent) {
  return IconButton(parent, "AdClose", sprites::Cross(), palette::kRed, kCloseCorner).button;
}

}  // namespace

void BuildBannerStrip(SceneObject& root) {
  MakeCanvas(root, kStripOrder);
  auto& strip = Backdrop(SafeArea(root), "BannerStrip", {}, {}, palette::kNight).RectTransform();
  // Anchored to both lower corners, the strip spans the width of the safe area, and it grows
  // upwards from the bottom.
  strip.SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
  strip.SetPivot(anchor::kBottom);
  root.AddComponent<BannerCanvas>().bannerArea = strip;
}

void BuildBanner(SceneObject& root, const Advert& advert) {
  MakeCanvas(root, kBannerOrder);
  root.AddComponent<HouseAdView>();
  const auto strip = BannerCanvas::Instance();
  // The card follows the strip's real height and falls back on the layout's constant when there is
  // no strip. With a strip 150 high, the card is 134 high and centred at 75, which leaves 8 free
  // above and below.
  const float stripHeight = strip ? strip->bannerArea->Size().y : layout::kBannerHeight;
  const float height = stripHeight - 16;
  const Place place{{0, stripHeight / 2}, {1050, height}, anchor::kBottom};
  SceneObject& card = Picture(SafeArea(root), "Card", sprites::RoundedBox(), place, advert.sky).Object();

  auto& mascot = Picture(card, "Mascot", advert.mascot, {{110, 0}, {150, height - 14}, anchor::kLeft});
  auto& icon = Picture(card, "Icon", Sprite::Icon(advert.confetti[0]), {{-170, 0}, {80, 80}, anchor::kRight});
  Label(card, "Brand", advert.brand, 44, {{-10, 22}, {600, 64}});
  Caption(card, "Slogan", advert.slogan, 32, {{-10, -28}, {600, 48}}).color = palette::kNight;
  AddAdTag(card, {{-58, -36}, {84, 48}, anchor::kTopRight});
  Loop(root).Swing(mascot.Transform(), {0, 0, 4}, 8).Bob(icon.Transform(), {0, 5, 0}, 10);
}

void BuildInterstitial(SceneObject& root, const Advert& advert) {
  SceneObject& controls = BuildPoster(root, advert);
  root.AddComponent<HouseAdView>().closeButtons = {AdCloseButton(controls)};
}

void BuildRewarded(SceneObject& root, const Advert& advert) {
  constexpr Place kStatus{{0, 130}, {760, 96}, anchor::kBottom};
  SceneObject& controls = BuildPoster(root, advert);
  auto& view = root.AddComponent<HouseAdView>();

  // Whatever belongs to the countdown hangs under this node and whatever follows it under
  // "Earned", so that the view can switch each group as a whole.
  SceneObject& during = Node(controls, "Countdown");
  view.duringCountdown = during;
  view.progress = Bar(during, "Progress", palette::kAdvertisement, kStatus);
  Label(view.progress->Object(), "Label", "Reward in", 46, {{-34, 2}, {280, 70}});
  view.secondsLeft = Label(view.progress->Object(), "Seconds", "", 54, {{130, 2}, {70, 80}});
  const Place skipPlace{{-140, -90}, {224, 116}, anchor::kTopRight};
  view.closeButtons.emplace_back(TextButton(during, "AdSkip", "Skip", palette::kOrange, skipPlace).button);

  SceneObject& after = Node(controls, "Earned");
  view.afterCountdown = after;
  view.closeButtons.emplace_back(AdCloseButton(after));
  // Takes the place and anchor of the progress bar, so the button appears where the player was
  // watching the countdown.
  const Place collectPlace{kStatus.at, {620, 150}, kStatus.anchor};
  view.closeButtons.emplace_back(
      TextButton(after, "AdCollect", "Get reward", palette::kConfirm, collectPlace).button);
  // Starts hidden, so that "Skip" is the only button to press at first, although all three are in
  // the view's list already.
  after.SetActive(false);
}

}  // namespace content
