/*
 * Enters graphics in the shared list while they are enabled, and tells grey ones by their
 * material's monochrome shading, which the one shared grey material has.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/enabled_list.h"

namespace engine {
namespace {

struct Grey {
  MaterialPtr material = std::make_shared<Material>("Grey");

  Grey() { material->shading = Shading::Monochrome; }
};

}  // namespace

MaterialPtr ui::GreyMaterial() { return Global<Grey>().material; }

bool Graphic::IsGrey() const { return material && material->shading == Shading::Monochrome; }

void Graphic::OnEnable() { ui::EnabledList<Graphic>::Add(*this); }

void Graphic::OnDisable() { ui::EnabledList<Graphic>::Remove(*this); }

}  // namespace engine
