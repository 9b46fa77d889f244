/*
 * Renders a canvas into a surface, reads the pixels back and compares colours and outlines in
 * canvas units. Draw has to follow every change that is to be seen, because Shows and Inked look
 * at the picture it stored last. Banded sprites count their paintings, which tells when a sprite
 * is painted and when it is painted anew.
 */
#include "engine/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "support/canvas_fixture.h"
#include "support/with_surface.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGreen{0, 1, 0};

// As the first base, the surface exists before the canvas fixture is built and outlives it.
class CanvasDrawingTest : protected WithSurface, public CanvasFixture {
 protected:
  void Draw() {
    Frame();
    DrawFrame();
    picture = surface.ReadPixels();
  }

  testing::AssertionResult Shows(Vec2 point, Color color) const {
    const Vec2i pixel = PixelOf(point);
    const auto seen = picture.At(pixel.x, pixel.y);
    return Near(Vec3(seen.r, seen.g, seen.b) / 255.f, {color.r, color.g, color.b}, 0.02f);
  }

  /// The box around all that is not black, in canvas units.
  Rect Inked() const {
    Vec2 min(1e6f);
    Vec2 max(-1e6f);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Blue alone decides: white text and blue images count, pure red does not.
        if (picture.At(x, y).b < 16) continue;
        min = glm::min(min, Vec2(x, y));
        max = glm::max(max, Vec2(x, y) + 1.f);
      }
    }
    // A pixel is two canvas units wide. With nothing found the bounds stay crossed, and the width
    // is negative.
    return Rect::MinMax((min - kCentre) * 2.f, (max - kCentre) * 2.f);
  }

  /// 80 square: blue, with a red band of 20 along the bottom. It counts how often it is painted.
  Sprite Banded(std::string name, Padding borders = {}) {
    // Rows are stored from the bottom up, so the first quarter of them is the red band. The
    // painter keeps a pointer to the fixture and must not run after it is gone.
    const auto paint = [this](Vec2i pixels) {
      ++paintings;
      Bitmap bitmap(pixels);
      std::ranges::fill(bitmap.pixels, Pixel(0, 0, 255, 255));
      std::fill_n(bitmap.pixels.begin(), pixels.x * (pixels.y / 4), Pixel(255, 0, 0, 255));
      return bitmap;
    };
    return {std::move(name), {80, 80}, paint, borders};
  }

  platform::Picture picture;
  int paintings = 0;
};

TEST_F(CanvasDrawingTest, SortsFadesGreysAndClipsInOneCall) {
  Image& raised = Add(root, {100, 100});
  raised.color = kRed;
  raised.Object().AddComponent<Canvas>().sortingOrder = 1;

  auto& group = Add<CanvasGroup>(root, {400, 400});
  group.alpha = 0.5f;
  group.Object().AddComponent<Mask>();
  Add(group.Object(), {800, 200}).color = kBlue;

  Image& grey = Add(root, {80, 80}, {0, 400});
  grey.sprite = Banded("Banded");
  grey.material = ui::GreyMaterial();

  Draw();
  // The raised image comes first in the hierarchy and is seen on top by its sorting order alone.
  // The mask cuts the blue at 200, and half alpha over black halves it. Pure red turns to 0.3 when
  // greyed.
  EXPECT_TRUE(Shows({0, 0}, kRed));
  EXPECT_TRUE(Shows({190, 0}, {0, 0, 0.5f}));
  EXPECT_TRUE(Shows({210, 0}, kBlack));
  EXPECT_TRUE(Shows({0, 370}, {0.3f, 0.3f, 0.3f}));
  EXPECT_EQ(gl::FrameStatistics().drawCalls, 1);
}

TEST_F(CanvasDrawingTest, BordersKeepTheirWidthAndASpriteIsPaintedOnceWhenFirstDrawn) {
  for (const float x : {-250, 250}) Add(root, {400, 800}, {x, 0}).sprite = Banded("Sliced", {24, 24, 24, 24});
  Frame();
  EXPECT_EQ(paintings, 0);

  Draw();
  Draw();
  EXPECT_EQ(paintings, 1);
  // The image ends at -400 and the band is 20 high, inside the border of 24 that is not stretched.
  // Stretched with the whole height of 800, it would be 200 high and cover -370 as well.
  EXPECT_TRUE(Shows({250, -390}, kRed));
  EXPECT_TRUE(Shows({250, -370}, kBlue));
  EXPECT_TRUE(Shows({250, 0}, kBlue));
}

TEST_F(CanvasDrawingTest, FillsShowTheirShare) {
  struct Case {
    Image::Fill fill;
    float amount;
    std::string_view quarters;  // Clockwise from the upper right.
  };
  using enum Image::Fill;
  Image& image = Add(root, {400, 400});
  // One test point lies in each quarter of the image. Radial fills go clockwise from the top: 0.7
  // is 252 degrees, past the third point at 225 but short of the fourth at 315.
  for (const Case& test : {Case{Horizontal, 0.5f, "..##"},
                           {Radial, 0.25f, "#..."},
                           {Radial, 0.5f, "##.."},
                           {Radial, 0.7f, "###."},
                           {Radial, 0, "...."}}) {
    image.fill = test.fill;
    image.fillAmount = test.amount;
    Draw();
    std::string quarters;
    for (const Vec2& point : {Vec2(99, 99), Vec2(99, -99), Vec2(-99, -99), Vec2(-99, 99)}) {
      quarters += Shows(point, kWhite) ? '#' : '.';
    }
    EXPECT_EQ(quarters, test.quarters);
  }
}

TEST_F(CanvasDrawingTest, NothingIsLostWhenTheAtlasOverflowsWithinAFrame) {
  constexpr int kLayers = 24;
  for (int i = 0; i < kLayers; ++i) {
    // Each layer lies 20 higher than the one before and leaves only the lowest 20 units of it
    // visible. Layer i starts at 20 * i - 900, so 20 * i - 890 is the middle of its strip, well
    // within its red band of 300.
    Image& layer = Add(root, {1000, 1200}, {0, i * 20 - 300});
    layer.sprite = Banded(std::to_string(i));
    layer.color = kWhite.Shaded(i % 2 ? 1 : 0.5f);
  }
  Draw();
  Draw();
  ASSERT_GT(paintings, kLayers);
  for (int i = 0; i < kLayers; ++i) EXPECT_TRUE(Shows({0, i * 20 - 890}, kRed.Shaded(i % 2 ? 1 : 0.5f))) << i;
}

TEST_F(CanvasDrawingTest, TheWorldShowsUnderTheInterfaceButDoesNotKeepIt) {
  camera.cullingMask = ~LayerBit(kUiLayer);
  std::vector<Vertex> corners;
  for (const Vec2& corner : {Vec2(-20, -20), Vec2(-20, 20), Vec2(20, 20), Vec2(20, -20)}) {
    corners.push_back({Vec3(corner, 10), -kForward});
  }
  auto wall = std::make_shared<Material>("Wall", kGreen);
  wall->shading = Shading::Unlit;
  AddMesh(SceneObject::Create("Wall"),
          std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}), wall);
  // More than the atlas holds at once, so that it starts afresh while the world is still being drawn.
  constexpr int kLayers = 24;
  std::vector<SceneObject*> layers;
  for (int i = 0; i < kLayers; ++i) {
    Image& layer = Add(root, {1000, 1200}, {0, i * 20 - 300});
    layer.sprite = Banded(std::to_string(i));
    layers.push_back(&layer.Object());
  }
  Draw();
  Draw();
  ASSERT_GT(paintings, kLayers);
  // The highest layer ends at 23 * 20 - 300 + 600 = 760, so at 1000 there is nothing but the wall.
  EXPECT_TRUE(Shows({0, 1000}, kGreen));
  for (int i = 0; i < kLayers; ++i) EXPECT_TRUE(Shows({0, i * 20 - 890}, kRed)) << i;

  // With the layers gone, anything kept from the last picture would still show as red or blue.
  for (SceneObject* layer : layers) layer->SetActive(false);
  Draw();
  for (const float y : {-890.f, 0.f, 1000.f}) EXPECT_TRUE(Shows({0, y}, kGreen)) << y;
}

TEST_F(CanvasDrawingTest, TextIsAlignedAndStaysInsideItsRectangle) {
  Text& label = Add<Text>(root, {400, 200});
  label.text = "HH";
  Draw();
  EXPECT_TRUE(Near(Inked().Center(), {0, 0}, 4));

  label.alignment = TextAnchor::UpperLeft;
  Draw();
  EXPECT_TRUE(Near(Vec2(Inked().x, Inked().Max().y), {-200, 100}, 12));

  label.text = "Wiggly 💎 text, <size=200>far</size> too long";
  Draw();
  EXPECT_GE(Inked().x, -200);
  EXPECT_NEAR(Inked().Max().x, 188, 12);
}

TEST_F(CanvasDrawingTest, TextInTheWorldReadsTheSameFromBehindAndVanishesBehindTheCamera) {
  auto& label = Spawn<Text>();
  label.text = "+12K";
  label.fontSize = 1;
  label.Transform().SetPosition({0, 2, 10});
  Draw();
  // A world unit spans 234 canvas units here, so 2 units up are 468.
  EXPECT_TRUE(Near(Inked().Center(), {0, 468}, 16));

  const platform::Picture front = picture;
  label.Transform().SetEulerAngles({0, 180, 0});
  Draw();
  // Letters seen from behind would be mirrored; nearly equal pixels mean that they still read the
  // right way round.
  EXPECT_TRUE(std::ranges::equal(picture.rgba, front.rgba, [](int a, int b) { return std::abs(a - b) < 8; }));

  label.Transform().SetPosition({0, 2, -10});
  Draw();
  EXPECT_LT(Inked().width, 0);
}

TEST_F(CanvasDrawingTest, ACanvasInTheWorldLiesUnderTheInterfaceAndCanFaceTheCamera) {
  SceneObject& bar = SceneObject::CreateRect("Bar");
  Wired([&] { bar.AddComponent<Canvas>().space = Canvas::Space::World; });
  bar.Transform().SetPosition({0, 0, 10});
  bar.Transform().SetLocalScale(Vec3(0.01f));
  bar.Transform().SetEulerAngles({0, 60, 0});
  Add(bar, {200, 100}).color = kBlue;
  Add(root, {50, 50}).color = kRed;
  Draw();
  EXPECT_TRUE(Shows({0, 0}, kRed));
  // The bar is 2 by 1 world units, or 468 by 234. Turned by 60 degrees it shows half its width, as
  // the cosine is 0.5.
  EXPECT_TRUE(Near(Inked().Size(), {234, 234}, 4));

  bar.GetComponent<Canvas>()->facesCamera = true;
  Draw();
  EXPECT_TRUE(Near(Inked().Size(), {468, 234}, 4));
}

}  // namespace
}  // namespace engine
