#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

namespace render {
class DrawList;
struct Surface;
}  // namespace render

/// Something that cameras draw while it is active and enabled. The first material is the one that shows;
/// without any it is plain white.
class Renderer : public Component {
 public:
  /// Every one that is active and enabled, in no particular order.
  static std::span<Renderer* const> AllEnabled();

  /// As they were given: changing one of them changes every renderer that has it.
  const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
  void SetMaterials(std::vector<MaterialPtr> value);
  void SetMaterial(MaterialPtr value) { SetMaterials({std::move(value)}); }

  /// Copies that only this renderer has, made on first use; at least one.
  const std::vector<MaterialPtr>& OwnMaterials();
  Material& OwnMaterial() { return *OwnMaterials().front(); }

  /// A material's own block counts before the renderer-wide one. An empty block is as good as none.
  bool HasPropertyBlock() const;
  PropertyBlock GetPropertyBlock() const { return BlockAt(0); }
  PropertyBlock GetPropertyBlock(int materialIndex) const { return BlockAt(SlotOf(materialIndex)); }
  void SetPropertyBlock(PropertyBlock block) { SetBlockAt(0, std::move(block)); }
  void SetPropertyBlock(PropertyBlock block, int materialIndex) {
    SetBlockAt(SlotOf(materialIndex), std::move(block));
  }

  /// In world space.
  virtual engine::Bounds Bounds() const = 0;

  /// Adds what it shows now to a picture.
  virtual void Submit(render::DrawList& list) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The first material as the blocks leave it.
  render::Surface CurrentSurface() const;

 private:
  static std::size_t SlotOf(int materialIndex);
  PropertyBlock BlockAt(std::size_t slot) const;
  void SetBlockAt(std::size_t slot, PropertyBlock block);

  std::vector<MaterialPtr> materials;
  std::vector<PropertyBlock> blocks;  ///< The renderer-wide one, then one for each material.
  std::size_t enabledIndex = 0;
  bool ownsMaterials = false;
};

/// The mesh of an object, for its renderer and its collider.
class MeshFilter final : public Component {
 public:
  MeshPtr mesh;
};

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer final : public Renderer {
 public:
  bool castShadows = true;  ///< Turn it off for the ground and whatever lies flat on it.

  /// Faces of the cube from -0.5 to 0.5 about the mesh's origin that something else, closed and opaque,
  /// covers: bit 2 × axis for the face towards -axis, the next bit for +axis. The triangles on such a face
  /// and facing out of it are left out, those slightly outside it too, so the mesh has to give each of them
  /// vertices of its own.
  std::uint8_t hiddenFaces = 0;

  engine::Bounds Bounds() const override;
  void Submit(render::DrawList& list) const override;

 private:
  const MeshFilter* Filter() const;

  mutable Ref<MeshFilter> filter;
};

/// Gives the object a filter and a renderer.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material = {});

}  // namespace engine
