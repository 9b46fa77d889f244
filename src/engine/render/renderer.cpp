/*
 * Keeps the global list of enabled renderers and works out what each one shows. A renderer enters
 * the list in `OnEnable` and leaves it in `OnDisable`, remembering its own place there.
 * `CurrentSurface` lays the property blocks over the first material, and `MeshRenderer::Submit`
 * hands the result to a draw list with the mesh and matrix.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Renderers {
  std::vector<Renderer*> enabled;
  const Material plain{"Plain"};
};

}  // namespace

std::span<Renderer* const> Renderer::AllEnabled() { return Global<Renderers>().enabled; }

void Renderer::SetMaterials(std::vector<MaterialPtr> value) {
  // Ownership survives only when the same pointers come back, as when the list from `OwnMaterials`
  // is set again. With other pointers the next `OwnMaterials` copies anew.
  ownsMaterials = ownsMaterials && value == materials;
  materials = std::move(value);
}

const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
  if (std::exchange(ownsMaterials, true)) return materials;
  // One null entry becomes a copy of the plain material below, so `OwnMaterial` can rely on
  // `front()`.
  if (materials.empty()) materials.emplace_back();
  for (MaterialPtr& material : materials) {
    material = std::make_shared<Material>(material ? *material : Global<Renderers>().plain);
  }
  return materials;
}

bool Renderer::HasPropertyBlock() const { return !std::ranges::all_of(blocks, &PropertyBlock::Empty); }

std::size_t Renderer::SlotOf(int materialIndex) {
  if (materialIndex < 0) throw std::out_of_range("A material's index cannot be negative");
  return static_cast<std::size_t>(materialIndex) + 1;
}

PropertyBlock Renderer::BlockAt(std::size_t slot) const {
  return slot < blocks.size() ? blocks[slot] : PropertyBlock();
}

void Renderer::SetBlockAt(std::size_t slot, PropertyBlock block) {
  // Gaps are filled with empty blocks: setting one for material 2 first makes four slots, 0 to 3.
  if (slot >= blocks.size()) blocks.resize(slot + 1);
  blocks[slot] = std::move(block);
}

void Renderer::OnEnable() {
  auto& all = Global<Renderers>().enabled;
  enabledIndex = all.size();
  all.push_back(this);
}

void Renderer::OnDisable() {
  auto& all = Global<Renderers>().enabled;
  // The last renderer fills the gap and learns its new index, so nothing is searched or shifted.
  // If this one is the last, it merely overwrites itself.
  all[enabledIndex] = all.back();
  all[enabledIndex]->enabledIndex = enabledIndex;
  all.pop_back();
}

render::Surface Renderer::CurrentSurface() const {
  const Material& material = !materials.empty() && materials[0] ? *materials[0] : Global<Renderers>().plain;
  render::Surface surface{&material, kWhite, kClear, 0, 0};
  const auto apply = [&surface](const PropertyBlock& values) {
    surface.color = values.color.value_or(surface.color);
    surface.emission = values.emission.value_or(surface.emission);
    surface.smoothness = values.smoothness.value_or(surface.smoothness);
    surface.metallic = values.metallic.value_or(surface.metallic);
  };
  apply(material);
  // Slot 0 goes first, so a value in the first material's own block, slot 1, replaces it. Later
  // slots are ignored.
  for (std::size_t slot = 0; slot < blocks.size() && slot <= SlotOf(0); ++slot) apply(blocks[slot]);
  // A block cannot make a material glow that does not emit.
  if (!material.Emits()) surface.emission = kClear;
  return surface;
}

const MeshFilter* MeshRenderer::Filter() const {
  if (!filter) filter = Object().GetComponent<MeshFilter>();
  // A filter without a mesh counts as none, so `Submit` adds nothing.
  return filter && filter->mesh ? filter.Get() : nullptr;
}

Bounds MeshRenderer::Bounds() const {
  const MeshFilter* source = Filter();
  return (source ? source->mesh->Bounds() : engine::Bounds()).Transformed(Transform().Matrix());
}

void MeshRenderer::Submit(render::DrawList& list) const {
  if (const MeshFilter* source = Filter())
    list.AddMesh(source->mesh, Transform().Matrix(), CurrentSurface(), castShadows, hiddenFaces);
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
  object.AddComponent<MeshFilter>().mesh = std::move(mesh);
  auto& renderer = object.AddComponent<MeshRenderer>();
  if (material) renderer.SetMaterial(std::move(material));
  return renderer;
}

}  // namespace engine
