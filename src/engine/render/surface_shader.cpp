/*
 * Shades meshes with one sun, an ambient blend of sky and ground, and shadows. The lighting is
 * worked out per vertex in two parts, shade and sun, and the fragment shader only scales the sun's
 * part by what the shadow map lets through. `Use` sets what holds for a whole view, and takes
 * matrix and texel size from the shadow map, which therefore has to be updated beforehand.
 */
#include "engine/render/surface_shader.h"

#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/shadow_map.h"

namespace engine::render {
namespace {

// Dividing the normal by the squared scale before the model's rows multiply it by the scale leaves
// it divided once, which keeps it upright on stretched meshes: at scale 2, x is divided by 4 and
// then doubled. With `eye.w` at 0, `eye.xyz` serves as one direction for all vertices; at 1 it is
// a position. Three squarings raise the highlight to the eighth power, and it fades in until
// `sunlit` reaches 0.25. Where `emission.a` is 1, the sun and ambient light drop out and the plain
// colour remains.
constexpr std::string_view kVertexShader = R"(
  uniform mat4 viewProjection;
  uniform mat4 toShadowMap;
  uniform vec4 eye;
  uniform vec3 toSun;
  uniform vec3 sunColor;
  uniform vec3 skyColor;
  uniform vec3 groundColor;
  uniform float shadowLift;

  out vec4 inShade;
  out vec3 fromSun;
  out vec3 inShadowMap;

  void main() {
    vec3 world = vec4(position, 1.0) * modelRows;
    mat3 rows = mat3(modelRows);
    vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    vec3 normal = normalize((normalAndTint.xyz / max(scaleSquared, 1e-12)) * rows);
    vec3 toEye = normalize(eye.xyz - world * eye.w);
    gl_Position = viewProjection * vec4(world, 1.0);
    inShadowMap = (toShadowMap * vec4(world + normal * shadowLift, 1.0)).xyz;

    float smoothness = finish.x;
    float metallic = finish.y;
    vec3 albedo = mix(vertexColor.rgb * mix(vec3(1.0), color.rgb, normalAndTint.w), color.rgb, finish.z);

    // A little of the sun is scattered into the shade, so that two walls there still differ.
    float facing = dot(normal, toSun);
    vec3 ambient = mix(groundColor, skyColor, normal.y * 0.5 + 0.5) * (0.95 + 0.13 * facing);
    // Light that has bounced off the same paint keeps the shade colourful instead of grey.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    ambient += 0.15 * hue * hue;
    vec3 mirrored = reflect(-toEye, normal);
    ambient *= 1.0 + metallic * (0.1 + 0.25 * mirrored.y);

    float highlight = max(dot(normal, normalize(toSun + toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight * smoothness;
    float sunlit = max(facing, 0.0);
    vec3 sun = sunColor * (albedo * sunlit * (1.6 - 0.6 * sunlit) + 2.0 * highlight * min(4.0 * sunlit, 1.0));

    float unlit = emission.a;
    float strength = color.a * vertexColor.a;
    vec3 shade = albedo * mix(ambient, vec3(1.0), unlit) + emission.rgb;
    inShade = vec4(shade * strength, finish.w * vertexColor.a);
    fromSun = sun * (1.0 - unlit) * strength;
    if (OnHiddenFace()) gl_Position = kLeftOut;
  }
)";

// `turn` alternates between 1 and -1: pixel centres whose coordinates add up to 1 give 1, those
// adding up to 2 give -1. The two look-ups thus lie on one diagonal or the other, and their mean
// is the share of sun that arrives.
constexpr std::string_view kFragmentShader = R"(
  uniform highp sampler2DShadow shadowMap;
  uniform float blur;

  in vec4 inShade;
  in vec3 fromSun;
  in vec3 inShadowMap;
  out vec4 pixel;

  void main() {
    // Look-ups are most of a pixel's cost. Two soften an edge like four when neighbours take turns with
    // the diagonals.
    float turn = 4.0 * fract((gl_FragCoord.x + gl_FragCoord.y) * 0.5 + 0.25) - 2.0;
    // Short of 1, which an empty texel may miss by a rounding.
    vec3 center = vec3(inShadowMap.xy, min(inShadowMap.z, 0.9999));
    vec3 aside = vec3(blur, blur * turn, 0.0);
    float sunlit = 0.5 * (texture(shadowMap, center + aside) + texture(shadowMap, center - aside));
    pixel = vec4(inShade.rgb + fromSun * sunlit, inShade.a);
  }
)";

/// How many texels above a surface the shadow map is asked, so that the surface does not shadow itself.
constexpr float kShadowLift = 1.3f;

/// In texels.
constexpr float kShadowBlur = 0.6f;

}  // namespace

SurfaceShader::SurfaceShader()
    : program(std::string(MeshBatcher::kInputs).append(kVertexShader), kFragmentShader) {}

void SurfaceShader::Use(const View& view, const Lighting& lighting, const ShadowMap& shadows) const {
  const auto setColor = [this](const char* name, Color c) {
    glUniform3f(program.Uniform(name), c.r, c.g, c.b);
  };
  program.Use();
  // The sampler is not set here, and samplers start out at unit 0, so that unit has to be active.
  shadows.Depths().Bind();
  glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(program.Uniform("toShadowMap"), 1, GL_FALSE, glm::value_ptr(shadows.Matrix()));
  glUniform4fv(program.Uniform("eye"), 1, glm::value_ptr(view.eye));
  // The lighting gives the way the light travels; the shader wants the unit vector back to the
  // sun.
  glUniform3fv(program.Uniform("toSun"), 1, glm::value_ptr(Normalized(-lighting.sunDirection)));
  // In world units: an area 51.2 wide has texels of 0.05, which lifts the look-up by 0.065 along
  // the normal.
  glUniform1f(program.Uniform("shadowLift"), shadows.TexelSize() * kShadowLift);
  // In map coordinates from 0 to 1, hence the division by the map's side.
  glUniform1f(program.Uniform("blur"), kShadowBlur / ShadowMap::kSize);
  setColor("sunColor", lighting.sunColor);
  setColor("skyColor", lighting.skyColor);
  setColor("groundColor", lighting.groundColor);
}

}  // namespace engine::render
