/*
 * Draws small scenes to an offscreen surface and compares the pixels read back with colours worked
 * out by hand. Put adds a mesh to the scene, DrawAt draws a frame and reads the pixel under one
 * world point, and At reads further points of the same picture without drawing again. Some tests
 * also bound the number of draw calls of the latest frame, since batching must not change what is
 * seen. The last test does without the fixture and runs two engines in turn over one surface and
 * one mesh.
 */
#include "engine/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes.h"
#include "support/engine_test.h"
#include "support/with_surface.h"

namespace engine {
namespace {

using Pixel = platform::Picture::Pixel;

constexpr int kSide = 200;
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// A level square of side 2 that faces up.
MeshPtr Tile(Color color = kWhite, float tint = 1) {
  std::vector<Vertex> corners;
  for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    corners.push_back({corner, kUp, color, tint});
  }
  return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// A cube of side 1 in red, with a blue square a little above its top.
MeshPtr LiddedCube() {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Appends a square in the plane y = lift and turns it about the origin, so one shape serves all
  // six sides. Its indices are offset by the vertices already present: the second square uses 4 to
  // 7.
  const auto square = [&](Quat turn, float half, float lift, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      vertices.push_back({turn * Vec3(corner.x * half, lift, corner.y * half), turn * kUp, color});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  };
  for (const Vec3& turn :
       {Vec3(0), Vec3(180, 0, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0), Vec3(0, 0, 90), Vec3(0, 0, -90)}) {
    square(Euler(turn), 0.5f, 0.5f, kRed);
  }
  // A half side of 0.25 leaves a red rim around the lid, and 0.52 lifts it clear of the top face
  // at 0.5.
  square({}, 0.25f, 0.52f, kBlue);
  return std::make_shared<Mesh>(vertices, indices);
}

MaterialPtr Unlit(Color color) {
  auto material = std::make_shared<Material>("Unlit", color);
  material->shading = Shading::Unlit;
  return material;
}

/// Looks straight down on 20 x 20 units of black.
class DrawingTest : protected WithSurface, public EngineTest {
 protected:
  // WithSurface is the first base, so the surface exists before the engine and outlives it. With
  // 200 pixels for 20 units, one unit is 10 pixels wide.
  DrawingTest() {
    screen.info = {kSide, kSide};
    surface.Resize(kSide, kSide);
    camera.orthographic = true;
    camera.orthographicSize = 10;
    camera.clearColor = kBlack;
    camera.Transform().SetPosition({0, 50, 0});
    camera.Transform().SetEulerAngles({90, 0, 0});
  }

  static MeshRenderer& Put(MeshPtr mesh, Vec3 position, MaterialPtr material = {}) {
    SceneObject& object = SceneObject::Create("Mesh");
    object.Transform().SetPosition(position);
    return AddMesh(object, std::move(mesh), std::move(material));
  }

  Pixel At(Vec3 point) const {
    const Vec2i pixel = camera.WorldToScreenPoint(point);
    return surface.ReadPixels().At(pixel.x, pixel.y);
  }

  Pixel DrawAt(Vec3 point) {
    DrawFrame();
    return At(point);
  }

  Camera& camera = Spawn<Camera>();
};

TEST_F(DrawingTest, MaterialsAndBlocksColourTheMesh) {
  const MaterialPtr shared = Unlit(kRed);
  MeshRenderer& tinted = Put(Tile(), {}, shared);
  // A tint of 0 keeps the vertex blue free of the material's red, until overridesVertexColors lets
  // the material's colour replace it.
  Put(Tile(kBlue, 0), {4, 0, 0}, shared);
  EXPECT_EQ(DrawAt({}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At({4, 0, 0}), (Pixel{0, 0, 255, 255}));

  shared->overridesVertexColors = true;
  // The emission goes to this renderer's own material, so the other tile, still on the shared one,
  // must stay plain red.
  tinted.OwnMaterial().SetColor(property::kEmission, {0, 1, 0});
  EXPECT_EQ(DrawAt({}), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(At({4, 0, 0}), (Pixel{255, 0, 0, 255}));

  PropertyBlock block;
  block.SetColor(property::kColor, kBlue);
  tinted.SetPropertyBlock(block, 0);
  // The shared material's red is set for the whole renderer and must not displace the blue set for
  // slot 0. Blue plus the green emission gives cyan.
  tinted.SetPropertyBlock(*shared);
  EXPECT_EQ(DrawAt({}), (Pixel{0, 255, 255, 255}));
}

TEST_F(DrawingTest, BlendedMeshesGoFromBackToFront) {
  // Red is made first but lies nearer the camera. Drawn from back to front, blue gives 128 and is
  // then halved to 64 beneath a red of 128; in order of creation the two values would be swapped.
  for (const auto& [color, height] : {std::pair(kRed, 2.f), {kBlue, 1.f}}) {
    const MaterialPtr glass = Unlit(color.WithAlpha(0.5f));
    glass->SetBlend(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    Put(Tile(), kUp * height, glass);
  }
  const Pixel pixel = DrawAt({});
  EXPECT_NEAR(pixel.r, 128, 2);
  EXPECT_NEAR(pixel.b, 64, 2);
}

TEST_F(DrawingTest, BacksAndMaskedLayersAreHiddenButMirroredFrontsShow) {
  MeshRenderer& tile = Put(Tile(), {}, Unlit(kRed));
  // A negative scale on one axis reverses the winding of the triangles, which must not make the
  // front count as a back.
  tile.Transform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(DrawAt({}).r, 255);
  tile.Object().SetLayer(kUiLayer);
  EXPECT_EQ(DrawAt({}).r, 0);
  tile.Object().SetLayer(kDefaultLayer);
  tile.Transform().SetEulerAngles({180, 0, 0});
  EXPECT_EQ(DrawAt({}).r, 0);
}

TEST_F(DrawingTest, AKeptShadowMapFollowsEveryChange) {
  Put(Tile(), {}).Transform().SetLocalScale(Vec3(10));
  DrawFrame();
  const platform::Picture bare = surface.ReadPixels();
  // Where the shadow of a caster 4 units up lands on the floor, relative to the point below the
  // caster. It holds for that height, which is why the passer is later moved to a height of 4 too.
  const Vec3 shadowOffset(2.7f, 0, 2.4f);
  const int sunny = At(shadowOffset).r;

  MeshRenderer& caster = Put(Tile(), {0, 4, 0});
  EXPECT_LT(DrawAt(shadowOffset).r, sunny - 40);
  const platform::Picture shaded = surface.ReadPixels();

  MeshRenderer& passer = Put(Tile(), {0.5f, 5, 0});
  // The passer is drawn once before it moves, so a shadow map kept from this frame would be out of
  // date in the next.
  DrawFrame();
  passer.Transform().SetPosition({-6, 4, -6});
  EXPECT_LT(DrawAt(Vec3(-6, 0, -6) + shadowOffset).r, sunny - 40);
  DestroyNow(passer.Object());
  DrawFrame();
  // The whole picture is compared, so a trace of the departed shadow anywhere would fail the test.
  EXPECT_TRUE(surface.ReadPixels() == shaded);

  caster.SetEnabled(false);
  DrawFrame();
  EXPECT_TRUE(surface.ReadPixels() == bare);
}

TEST_F(DrawingTest, ManyMeshesTakeFewCallsAndLookAlikeInstancedOrMerged) {
  constexpr int kMeshes = 100;
  // Lays the tiles out in rows of ten, two units apart: 37 goes to x = 7 * 2 - 9 = 5 and z = 3 * 2
  // - 9 = -3.
  const auto placeOf = [](int i) { return Vec3(i % 10 * 2 - 9, 0, i / 10 * 2 - 9); };
  for (int i = 0; i < kMeshes; ++i) {
    const MeshPtr mesh = Tile();
    for (int copy = 0; copy < 100; ++copy) {
      // Each copy has a material of its own, equal in content, so 10,000 renderers fit into 50
      // calls only if equal materials are drawn together.
      Transform& tile =
          Put(mesh, placeOf(i), std::make_shared<Material>("Lit", kRed.Shaded(0.5f))).Transform();
      tile.SetLocalScale({0.5f, 3, 0.4f});
      tile.SetEulerAngles({0, 0, 30});
    }
  }
  const int expected = DrawAt(placeOf(0)).r;
  EXPECT_GT(expected, 100);
  EXPECT_LE(gl::FrameStatistics().drawCalls, 50);
  for (int i = 0; i < kMeshes; ++i) EXPECT_NEAR(At(placeOf(i)).r, expected, 1) << i;
}

TEST_F(DrawingTest, AHiddenFaceIsLeftOutWithWhatLiesOnItInstancedOrMerged) {
  constexpr Pixel kBlack{0, 0, 0, 255};
  constexpr Pixel kLid{0, 0, 255, 255};
  constexpr std::uint8_t kBottom = 1 << 2;
  constexpr std::uint8_t kTop = 1 << 3;
  // One is merged into the stream; many are instanced.
  for (const int copies : {1, 30}) {
    const MeshPtr cube = LiddedCube();
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < copies; ++i) {
      cubes.push_back(&Put(cube, {static_cast<float>(i % 6 * 2 - 5), 0, static_cast<float>(i / 6 * 2 - 5)},
                           Unlit(kWhite)));
    }
    const auto topOf = [&](int i) { return cubes[i]->Transform().Position() + kUp * 0.5f; };
    const auto hide = [&](std::uint8_t faces) {
      // With 30 cubes the last one keeps its faces, to show that hiding is per renderer; a single
      // cube is hidden itself.
      for (int i = 0; i < std::max(copies - 1, 1); ++i) cubes[i]->hiddenFaces = faces;
      DrawFrame();
    };
    // 0.4 from the centre lies beyond the lid's 0.25 but within the cube's 0.5, so this point
    // shows the red top face.
    const Vec3 rim = topOf(0) + Vec3(0.4f, 0, 0);
    EXPECT_EQ(DrawAt(topOf(0)), kLid) << copies;
    EXPECT_EQ(At(rim), (Pixel{255, 0, 0, 255})) << copies;

    hide(kBottom);
    EXPECT_EQ(At(topOf(0)), kLid) << copies;
    hide(kTop);
    EXPECT_GE(gl::FrameStatistics().drawCalls, copies == 1 ? 1 : 2) << copies;
    // With the top gone the camera looks into the cube, where the other faces turn their backs and
    // are culled, so the black background shows.
    EXPECT_EQ(At(topOf(0)), kBlack) << copies;
    EXPECT_EQ(At(rim), kBlack) << copies;
    if (copies > 1) {
      EXPECT_EQ(At(topOf(copies - 1)), kLid);
    }
    hide(0);
    EXPECT_EQ(At(rim), (Pixel{255, 0, 0, 255})) << copies;
    // The cubes go at once, so that the next round starts from an empty scene.
    for (MeshRenderer* renderer : cubes) DestroyNow(renderer->Object());
  }
}

TEST_F(DrawingTest, ParticlesTakeTheirMaterialsTintAndGlowingLinesAddLight) {
  auto& puff = Spawn<ParticleSystem>();
  puff.bursts = {{0, 1}};
  puff.size = {4};
  puff.OwnMaterial().color = kRed;
  auto& line = Spawn<LineRenderer>();
  line.points = {{-8, 0, 0}, {8, 0, 0}};
  line.startWidth = line.endWidth = 1;
  line.startColor = line.endColor = kBlue;
  line.glow = 1;
  Frame();
  // The line crosses the puff at the origin. Its blue has to add to the red there, where ordinary
  // blending would have replaced it.
  const Pixel pixel = DrawAt({});
  EXPECT_GT(pixel.r, 245);
  EXPECT_EQ(pixel.g, 0);
  EXPECT_EQ(pixel.b, 255);
  DrawFrame();
  EXPECT_EQ(gl::FrameStatistics().drawCalls, 1);
}

TEST_F(DrawingTest, CanvasMeshesCoverThePictureAndAreOnlyTestedAmongThemselves) {
  // The green sheet at height 10 is nearer the camera than both room tiles, so they can appear
  // only if its depth is ignored.
  Put(Tile(), {0, 10, 0}, Unlit({0, 1, 0})).Transform().SetLocalScale(Vec3(10));
  const std::array<Renderer*, 2> room{&Put(Tile(), {0, 1, 0}, Unlit(kRed)),
                                      &Put(Tile(), {1, 0, 1}, Unlit(kBlue))};
  DrawFrame();
  render::DrawRenderers(camera, room);
  // Both tiles cover this point. Red is listed first yet wins by its height, so the two are depth
  // tested against each other.
  EXPECT_EQ(At({0.5f, 0, 0.5f}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At({1.5f, 0, 1.5f}), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At({1.5f, 0, -0.5f}), (Pixel{0, 255, 0, 255}));
}

TEST_F(DrawingTest, FollowsAResizeAndFreesMeshesThatAreGone) {
  MeshPtr mesh = Tile();
  const std::weak_ptr<const Mesh> watched = mesh;
  // The test's one strong handle is moved into the renderer, so the weak one expires only when
  // nothing else holds the mesh.
  Destroy(Put(std::move(mesh), {}).Object());
  Put(Tile(), {15, 0, 0}, Unlit(kRed));
  DrawFrame();
  Frame();
  // The height stays at 20 units, so twice the width shows x from -20 to 20 and brings the tile at
  // 15 into view.
  screen.info.width = 2 * kSide;
  surface.Resize(2 * kSide, kSide);
  EXPECT_EQ(DrawAt({15, 0, 0}).r, 255);
  EXPECT_TRUE(watched.expired());
}

TEST_F(DrawingTest, APictureDrawnAheadComesIntoTheFramebufferJustBeforeItIsShown) {
  constexpr Pixel kRedPixel{255, 0, 0, 255};
  MeshRenderer& tile = Put(Tile(), {}, Unlit(kRed));
  std::vector<Pixel> shown;
  const auto show = [&] { shown.push_back(At({})); };
  DrawFrame(show);
  tile.SetEnabled(false);
  // This frame is drawn without the tile, but its callback must still find the first picture, in
  // red.
  DrawFrame(show);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], kRedPixel);
  // The second picture waits for its turn; without one it comes at once.
  EXPECT_EQ(At({}), kRedPixel);
  EXPECT_EQ(DrawAt({}), (Pixel{0, 0, 0, 255}));
}

TEST(DrawingAcrossLaunches, OneContextAndOneMeshServeSeveralEngines) {
  const platform::OffscreenSurface surface(kSide, kSide);
  const MeshPtr mesh = Tile(kRed);
  SteppedClock clock;
  SeededEntropy entropy(1);
  VirtualScreen screen;
  ScriptedInput input;
  screen.info = {kSide, kSide};
  // The services, surface and mesh outlive each engine, which ends with its round. The second
  // round therefore draws a mesh that an earlier engine has already drawn.
  for (const Color color : {kWhite, kBlack}) {
    const Engine launch({clock, entropy, screen, input});
    Transform& eye = SceneObject::Create("Camera").AddComponent<Camera>().Transform();
    eye.SetPosition({0, 5, -5});
    eye.LookAt({});
    AddMesh(SceneObject::Create("Tile"), mesh, Unlit(color));
    DrawFrame();
    EXPECT_EQ(surface.ReadPixels().At(kSide / 2, kSide / 2).r, ToByte(color.r));
  }
}

}  // namespace
}  // namespace engine
