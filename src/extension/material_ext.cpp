#include "extension/material_ext.h"

#include <utility>

#include "engine/tween/tween.h"
#include "extension/ranges.h"

namespace BroventGames::MaterialExt {
namespace {

namespace property = engine::property;
using engine::Action;
using engine::BlendFactor;
using engine::Ease;
using engine::Material;
using engine::PropertyBlock;
using engine::Tween;
using engine::UpdateType;

struct BlendSetup {
  BlendFactor source;
  BlendFactor destination;
  bool writesDepth;
  std::string_view keyword;  ///< Each mode turns its own on and the others' off.
  int queue;
};

/// By `BlendMode`.
constexpr std::array<BlendSetup, 4> kBlendSetups{{
    {BlendFactor::One, BlendFactor::Zero, true, engine::keyword::kEmission, Material::kDefaultQueue},
    {BlendFactor::One, BlendFactor::Zero, true, engine::keyword::kAlphaTest, 2450},
    {BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha, false, "_ALPHABLEND_ON", 3000},
    {BlendFactor::One, BlendFactor::OneMinusSourceAlpha, false, "_ALPHAPREMULTIPLY_ON", 3000},
}};

bool IsSet(engine::Color color) {
  const engine::Color squares = color * color;
  return squares.r + squares.g + squares.b + squares.a >= 9.9999994e-11f;
}

template <auto Get, auto Set>
Tween TweenOf(Material& material, auto end, float time) {
  return engine::tween::Property(
      material, [&material] { return Get(material); }, [&material](auto value) { Set(material, value); }, end,
      time);
}

template <auto Get, auto Set>
Tween TweenOf(RendererRef renderer, int materialIndex, auto end, float time) {
  if (!renderer->HasPropertyBlock()) {
    return TweenOf<Get, Set>(*detail::At(renderer->OwnMaterials(), materialIndex), end, time);
  }
  const auto set = [renderer](auto value) {
    PropertyBlock block = renderer->GetPropertyBlock();
    Set(block, value);
    renderer->SetPropertyBlock(std::move(block));
  };
  return engine::tween::Property(
      renderer, [=] { return Get(renderer->GetPropertyBlock(materialIndex)); }, set, end, time);
}

float Alpha(const Material& material) { return Color(material).a; }
void SetAlpha(Material& material, float alpha) { SetColor(material, Color(material).WithAlpha(alpha)); }

}  // namespace

engine::Color Color(const PropertyBlock& values) { return values.GetColor(property::kColor); }
engine::Color EmissionColor(const PropertyBlock& values) { return values.GetColor(property::kEmission); }
float Metallic(const PropertyBlock& values) { return values.GetFloat(property::kMetallic); }
float Smoothness(const PropertyBlock& values) { return values.GetFloat(property::kSmoothness); }
void SetColor(PropertyBlock& values, engine::Color value) { values.color = value; }
void SetEmissionColor(PropertyBlock& values, engine::Color value) { values.emission = value; }
void SetMetallic(PropertyBlock& values, float value) { values.metallic = value; }
void SetSmoothness(PropertyBlock& values, float value) { values.smoothness = value; }
void SetTexture(PropertyBlock& values, engine::TexturePtr value) {
  values.SetTexture("_MainTex", std::move(value));
}

Materials& SetMaterial(Materials& materials, int index, engine::MaterialPtr theNewMaterial) {
  detail::At(materials, index) = std::move(theNewMaterial);
  return materials;
}

Material& SetupMaterialWithBlendMode(Material& material, BlendMode blendMode) {
  const auto index = static_cast<std::size_t>(blendMode);
  if (index >= kBlendSetups.size()) return material;
  const BlendSetup& setup = kBlendSetups[index];
  material.SetBlend(setup.source, setup.destination);
  material.SetFloat("_ZWrite", setup.writesDepth ? 1 : 0);
  for (const BlendSetup& each : kBlendSetups) material.SetKeyword(each.keyword, &each == &setup);
  material.renderQueue = setup.queue;
  return material;
}

void SetupMaterialWithBlendMode(const Materials& materials, BlendMode blendMode) {
  for (const auto& material : materials) SetupMaterialWithBlendMode(*engine::Ref(material.get()), blendMode);
}

PropertyBlock GetPropertyBlock(RendererRef renderer, int materialIndex) {
  return renderer->GetPropertyBlock(materialIndex);
}

std::optional<PropertyBlock> SetMaterialPropertyBlock(RendererRef renderer,
                                                      const std::optional<MaterialPropertyInfo>& info) {
  if (!info) return std::nullopt;
  PropertyBlock block;
  if (IsSet(info->mainColor)) SetColor(block, info->mainColor);
  if (IsSet(info->emissionColor)) SetEmissionColor(block, info->emissionColor);
  if (info->albedoTexture) SetTexture(block, info->albedoTexture);
  if (info->smoothness != MaterialPropertyInfo::kNotSet) SetSmoothness(block, info->smoothness);
  if (info->metallic != MaterialPropertyInfo::kNotSet) SetMetallic(block, info->metallic);
  renderer->SetPropertyBlock(block, info->materialIndex);
  return block;
}

void FadeMaterials(const Materials& materials, float fadeValue, float time, Ease ease,
                   Action<> doOnComplete) {
  SetupMaterialWithBlendMode(materials, BlendMode::Fade);
  for (const auto& material : materials) {
    TweenOf<Alpha, SetAlpha>(*material, fadeValue, time).Ease(ease).OnComplete(doOnComplete);
  }
}

void FadeMaterials(RendererRef renderer, float fadeValue, float time, Ease ease, Action<> doOnComplete) {
  FadeMaterials(renderer->OwnMaterials(), fadeValue, time, ease, std::move(doOnComplete));
}

void FadeMaterials(const std::vector<RendererRef>& renderers, float fadeValue, float time, Ease ease,
                   Action<> doOnComplete) {
  const auto pending = std::make_shared<Action<>>(std::move(doOnComplete));
  const Action<> once{engine::Owner::Nobody(), [pending] { std::exchange(*pending, {})(); }};
  for (const RendererRef& renderer : renderers) FadeMaterials(renderer, fadeValue, time, ease, once);
}

Tween DoMetallicValue(Material& material, float value, Ease ease, UpdateType updateType, float time,
                      Action<> onComplete) {
  return TweenOf<Metallic, SetMetallic>(material, value, time)
      .Ease(ease)
      .Update(updateType)
      .OnComplete(onComplete);
}

Tween DoSmoothnessValue(Material& material, float value, Ease ease, UpdateType updateType, float time,
                        Action<> onComplete) {
  return TweenOf<Smoothness, SetSmoothness>(material, value, time)
      .Ease(ease)
      .Update(updateType)
      .OnComplete(onComplete);
}

Tween DoMetallicValue(RendererRef renderer, float value, Ease ease, UpdateType updateType, float time,
                      Action<> onComplete) {
  const Tween tween = TweenOf<Metallic, SetMetallic>(renderer, 0, value, time);
  return tween.Ease(ease).Update(updateType).OnComplete(onComplete);
}

Tween DoSmoothnessValue(RendererRef renderer, float value, Ease ease, UpdateType updateType, float time,
                        Action<> onComplete) {
  const Tween tween = TweenOf<Smoothness, SetSmoothness>(renderer, 0, value, time);
  return tween.Ease(ease).Update(updateType).OnComplete(onComplete);
}

Tween DoColor(RendererRef renderer, engine::Color targetColor, int materialIndex, Ease ease,
              UpdateType updateType, float time, Action<> onComplete) {
  const Tween tween = TweenOf<Color, SetColor>(renderer, materialIndex, targetColor, time);
  return tween.Ease(ease).Update(updateType).OnComplete(onComplete);
}

Tween DoEmissionColor(RendererRef renderer, engine::Color targetColor, int materialIndex, Ease ease,
                      UpdateType updateType, float time, Action<> onComplete) {
  const Tween tween = TweenOf<EmissionColor, SetEmissionColor>(renderer, materialIndex, targetColor, time);
  return tween.Ease(ease).Update(updateType).OnComplete(onComplete);
}

}  // namespace BroventGames::MaterialExt
