#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/curve.h"
#include "engine/render/effect_atlas.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits small pictures that face the camera. Lengths, speeds and gravity are multiplied by the object's
/// scale. Its material's colour tints it, and the material's emission is added.
class ParticleSystem final : public Renderer {
 public:
  /// Each particle draws its own value from between the two.
  struct Range {
    float min = 0;
    float max = min;
  };

  struct Burst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 0;
  };

  enum class Shape {
    Sphere,  ///< From within `radius`, outwards.
    Cone,    ///< From a level disc of `radius`, up the object's y axis within `coneAngle`.
    Ring,    ///< From a level circle of `radius`, outwards.
  };

  bool playOnAwake = true;  ///< Starts afresh whenever it is enabled.
  bool loop = false;
  bool realTime = false;   ///< Goes on during a pause.
  bool worldSpace = true;  ///< Otherwise particles move with the object.
  float duration = 1;      ///< Seconds of one cycle of emission.
  float rate = 0;          ///< Particles per second.
  std::vector<Burst> bursts;

  Shape shape = Shape::Sphere;
  float radius = 0;
  float coneAngle = 25;  ///< Degrees from the axis.

  Range lifetime{1};
  Range speed{1};
  Range size{1};  ///< Diameter.
  Range rotation{0, 360};
  Range spin;         ///< Degrees per second.
  float flutter = 0;  ///< Turns per second about an axis across the view, as paper does.
  float gravity = 0;  ///< Downward acceleration; negative rises.
  float drag = 0;     ///< Speed decays by this rate per second.

  ParticleLook look = ParticleLook::Puff;
  float glow = 0;                     ///< At 0 it covers what is behind it; at 1 it only adds light.
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  std::vector<Color> colorOverLife;   ///< Multiplies that: evenly spaced stops from birth to death.
  Curve sizeOverLife;                 ///< Multiplies the size, over 0 to 1, unless it has no keys.

  /// Starts the emission from its beginning, also in the systems below. Particles that are alive stay.
  void Play();

  /// While it emits or any particle is alive.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  engine::Bounds Bounds() const override;
  void Submit(render::DrawList& list) const override;

 private:
  /// How it was born; all the rest follows from its age.
  struct Particle {
    double birth;
    Vec3 origin;
    Vec3 velocity;
    Color color;
    float scale;
    float lifetime;
    float size;
    float rotation;
    float spin;
  };

  struct Pose {
    Vec3 center;
    float radius;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Restart();
  void EmitBetween(float from, float to);
  void Spawn(double birth);
  float Draw(Range range) { return random.Range(range.min, range.max); }
  float AgeOf(const Particle& particle) const {
    return std::max(0.f, static_cast<float>(clock - particle.birth));
  }
  Particle InWorld(Particle particle) const;
  Pose PoseOf(const Particle& stored) const;

  std::vector<Particle> particles;
  RandomGenerator random;
  double clock = 0;
  double cycleStart = 0;
  float owed = 0;  ///< The fraction of a particle that the rate has earned so far.
  bool emitting = false;
};

}  // namespace engine
