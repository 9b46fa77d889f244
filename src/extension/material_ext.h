#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_handle.h"

ENGINE_ENUM(BlendMode, (Opaque, 0), (Cutout, 1), (Fade, 2), (Transparent, 3));

/// What to put into a property block. A value that is left at its default is not put in.
struct MaterialPropertyInfo {
  static constexpr float kNotSet = -1;

  engine::Color mainColor = engine::kClear;
  engine::Color emissionColor = engine::kClear;
  engine::TexturePtr albedoTexture;
  float smoothness = kNotSet;
  float metallic = kNotSet;
  int materialIndex = 0;
};

/// Operations on a renderer work on its own copies of its materials. A tween ends with its material, or
/// with its renderer when it writes a property block.
namespace BroventGames::MaterialExt {

using Materials = std::vector<engine::MaterialPtr>;
using RendererRef = engine::Ref<engine::Renderer>;

// These take a material or a block.

engine::Color Color(const engine::PropertyBlock& values);
engine::Color EmissionColor(const engine::PropertyBlock& values);
float Metallic(const engine::PropertyBlock& values);
float Smoothness(const engine::PropertyBlock& values);
void SetColor(engine::PropertyBlock& values, engine::Color value);
void SetEmissionColor(engine::PropertyBlock& values, engine::Color value);
void SetMetallic(engine::PropertyBlock& values, float value);
void SetSmoothness(engine::PropertyBlock& values, float value);
void SetTexture(engine::PropertyBlock& values, engine::TexturePtr value);

/// Throws `RangeError` when there is no such slot.
Materials& SetMaterial(Materials& materials, int index, engine::MaterialPtr theNewMaterial);

engine::Material& SetupMaterialWithBlendMode(engine::Material& material, BlendMode blendMode);
void SetupMaterialWithBlendMode(const Materials& materials, BlendMode blendMode);

engine::PropertyBlock GetPropertyBlock(RendererRef renderer, int materialIndex);

/// Gives the block that it applied; nothing without a record.
std::optional<engine::PropertyBlock> SetMaterialPropertyBlock(
    RendererRef renderer, const std::optional<MaterialPropertyInfo>& materialPropertyInfo);

// These switch to `BlendMode::Fade` and tween the alpha. `doOnComplete` runs once for each material, but
// only once in all for a list of renderers.

void FadeMaterials(const Materials& materials, float fadeValue, float time, engine::Ease ease,
                   engine::Action<> doOnComplete = {});
void FadeMaterials(RendererRef renderer, float fadeValue, float time, engine::Ease ease,
                   engine::Action<> doOnComplete = {});
void FadeMaterials(const std::vector<RendererRef>& renderers, float fadeValue, float time, engine::Ease ease,
                   engine::Action<> doOnComplete = {});

engine::Tween DoMetallicValue(engine::Material& material, float value, engine::Ease ease,
                              engine::UpdateType updateType, float time, engine::Action<> onComplete = {});
engine::Tween DoSmoothnessValue(engine::Material& material, float value, engine::Ease ease,
                                engine::UpdateType updateType, float time, engine::Action<> onComplete = {});

// On a renderer that has a property block, these start from the material's block and write the
// renderer-wide one. Otherwise they tween the material.

engine::Tween DoMetallicValue(RendererRef renderer, float value, engine::Ease ease,
                              engine::UpdateType updateType, float time, engine::Action<> onComplete = {});
engine::Tween DoSmoothnessValue(RendererRef renderer, float value, engine::Ease ease,
                                engine::UpdateType updateType, float time, engine::Action<> onComplete = {});
engine::Tween DoColor(RendererRef renderer, engine::Color targetColor, int materialIndex, engine::Ease ease,
                      engine::UpdateType updateType, float time, engine::Action<> onComplete = {});
engine::Tween DoEmissionColor(RendererRef renderer, engine::Color targetColor, int materialIndex,
                              engine::Ease ease, engine::UpdateType updateType, float time,
                              engine::Action<> onComplete = {});

}  // namespace BroventGames::MaterialExt
