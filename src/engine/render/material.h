#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {

/// The property names that mean something to the engine. Any other is only stored.
namespace property {
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kEmission = "_EmissionColor";
inline constexpr std::string_view kSmoothness = "_Glossiness";
inline constexpr std::string_view kMetallic = "_Metallic";
inline constexpr std::string_view kSourceBlend = "_SrcBlend";       ///< A `BlendFactor`.
inline constexpr std::string_view kDestinationBlend = "_DstBlend";  ///< A `BlendFactor`.
}  // namespace property

namespace keyword {
inline constexpr std::string_view kAlphaTest = "_ALPHATEST_ON";  ///< Hidden while alpha is below a half.
inline constexpr std::string_view kEmission = "_EMISSION";       ///< Emission shows. On in a new material.
}  // namespace keyword

enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// Named values. On a renderer, those that are set take the place of its material's.
class PropertyBlock {
 public:
  // The properties that are read for every renderer in every frame. Their names reach them too.
  std::optional<Color> color;
  std::optional<Color> emission;    ///< Light of its own, added to the lit colour.
  std::optional<float> smoothness;  ///< From 0 to 1: how bright the sun's highlight is.
  std::optional<float> metallic;    ///< From 0 to 1: how much it mirrors the sky, in its own colour.

  bool Empty() const { return !color && !emission && !smoothness && !metallic && others.empty(); }

  // A property that is not set reads as 0, transparent black or null.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TexturePtr value);

 protected:
  std::optional<float> sourceBlend;
  std::optional<float> destinationBlend;

 private:
  static std::optional<float> PropertyBlock::*FloatField(std::string_view name);
  static std::optional<Color> PropertyBlock::*ColorField(std::string_view name);

  template <class T>
  T Other(std::string_view name, T fallback) const;

  std::map<std::string, std::variant<float, Color, TexturePtr>, std::less<>> others;
};

enum class Shading {
  Lit,
  Unlit,
  Monochrome,  ///< For interface graphics: shades of grey.
};

/// How a surface looks. A new one is opaque, lit and matt. One that blends is drawn after the opaque ones,
/// by queue and then from back to front, and neither writes depth nor casts a shadow.
class Material final : public Tracked, public PropertyBlock {
 public:
  static constexpr int kDefaultQueue = -1;

  std::string name;
  Shading shading = Shading::Lit;
  int renderQueue = kDefaultQueue;

  /// Paints the whole mesh in `color`, whatever its vertices' colours and tints: for gold and flashes.
  bool overridesVertexColors = false;

  explicit Material(std::string name = {}, Color color = kWhite);

  BlendFactor SourceBlend() const { return static_cast<BlendFactor>(sourceBlend.value_or(1)); }
  BlendFactor DestinationBlend() const { return static_cast<BlendFactor>(destinationBlend.value_or(0)); }
  void SetBlend(BlendFactor source, BlendFactor destination);

  bool HasKeyword(std::string_view word) const { return keywords.contains(word); }
  void SetKeyword(std::string_view word, bool on);
  bool TestsAlpha() const { return testsAlpha; }
  bool Emits() const { return emits; }

 private:
  std::set<std::string, std::less<>> keywords;
  bool testsAlpha = false;
  bool emits = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
