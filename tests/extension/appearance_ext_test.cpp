/*
 * Checks the colour, material, rich text and tween helpers on engine objects. Timed changes are
 * waited for, sought or completed, and the results are then read from the renderer, text or line
 * itself.
 */
#include "engine/ui/text.h"
#include "extension/color_ext.h"
#include "extension/material_ext.h"
#include "extension/rich_text_ext.h"
#include "extension/tween_ext.h"
#include "support/engine_test.h"

namespace BroventGames {
namespace {

using namespace engine;

using AppearanceExtTest = EngineTest;

TEST_F(AppearanceExtTest, ColoursSurviveTheWayThroughHsv) {
  for (const Color color : ColorExt::MyColors::colors) {
    const auto [hue, saturation, value] = ColorExt::GetHSVValue(color);
    EXPECT_EQ(ColorExt::ConvertHSV2Color(hue, saturation, value).ToHex(), color.ToHex());
  }
  // 15 is halfway from 10 to 20, which lands halfway from 0.25 to 0.75: a hue of 0.5, cyan.
  EXPECT_EQ(ColorExt::GetHueColor(15, 10, 20, 1, 1, {0.25f, 0.75f}).ToHex(), "00FFFFFF");
  EXPECT_EQ(RichTextExt::RichColored("Hot", {1, 0, 0}), "<color=#FF0000FF>Hot</color>");
}

TEST_F(AppearanceExtTest, FadesCallBackPerMaterialOrOncePerList) {
  const auto shared = std::make_shared<Material>();
  const std::vector<Ref<Renderer>> renderers{Spawn<MeshRenderer>(), Spawn<MeshRenderer>()};
  for (const auto& renderer : renderers) renderer->SetMaterials({shared, shared, shared});
  int calls = 0;
  const Action<> count{Owner::Nobody(), [&] { ++calls; }};

  MaterialExt::FadeMaterials(renderers, 0.25f, 0.1f, Ease::Linear, count);
  Wait(0.1);
  EXPECT_EQ(calls, 1);
  const Material& faded = *renderers[1]->SharedMaterials()[2];
  EXPECT_EQ(MaterialExt::Color(faded), kWhite.WithAlpha(0.25f));
  EXPECT_EQ(faded.SourceBlend(), BlendFactor::SourceAlpha);
  EXPECT_TRUE(faded.HasKeyword("_ALPHABLEND_ON") && !faded.Emits());
  // The fade gave the renderers copies, so the shared material keeps its white.
  EXPECT_EQ(MaterialExt::Color(*shared), kWhite);

  MaterialExt::FadeMaterials(renderers[0], 1, 0.1f, Ease::Linear, count);
  Wait(0.1);
  // One call for the whole list, then one for each of the single renderer's three materials.
  EXPECT_EQ(calls, 4);
}

TEST_F(AppearanceExtTest, TweensGoToTheBlockWhenThereIsOne) {
  auto& renderer = Spawn<MeshRenderer>();
  MaterialExt::DoMetallicValue(renderer, 1, Ease::Linear, UpdateType::Frame, 1).Complete();
  EXPECT_EQ(renderer.OwnMaterial().metallic, 1);

  EXPECT_FALSE(MaterialExt::SetMaterialPropertyBlock(renderer, std::nullopt));
  const auto block = MaterialExt::SetMaterialPropertyBlock(renderer, MaterialPropertyInfo{.metallic = 0.5f});
  EXPECT_FALSE(block->color || block->emission || block->smoothness);
  MaterialExt::DoMetallicValue(renderer, 0, Ease::Linear, UpdateType::Frame, 1).GoTo(0.5);
  // Halfway from the block's 0.5 to 0. A start at the material's own 1 would give 0.5 here.
  EXPECT_EQ(renderer.GetPropertyBlock().metallic, 0.25f);
  EXPECT_EQ(renderer.OwnMaterial().metallic, 1);
}

TEST_F(AppearanceExtTest, AFontSizeAlwaysArrives) {
  for (const float step : {2.f, 3.f, 0.f, -1.f, NAN}) {
    auto& text = Spawn<Text>();
    text.fontSize = 30;
    const RoutineHandle growing = RichTextExt::DoFontSize(text, 40, step);
    // The first step is taken at once. A step of 3 goes to 33, 36 and 39 and must then stop at 40.
    // Zero, negative and NaN steps all fail the comparison and have to set the size directly, as
    // they would never arrive.
    EXPECT_EQ(text.fontSize, step > 0 ? 30 + step : 40);
    Wait(0.1);
    EXPECT_EQ(text.fontSize, 40) << step;
    EXPECT_FALSE(growing.IsRunning());
  }
}

TEST_F(AppearanceExtTest, ResizesBothEndsOfALine) {
  auto& line = Spawn<LineRenderer>();
  TweenExt::DoResize(line, 1, 3, 0.1f, Ease::Linear);
  Wait(0.1);
  EXPECT_EQ(Vec2(line.startWidth, line.endWidth), Vec2(1, 3));
}

}  // namespace
}  // namespace BroventGames
