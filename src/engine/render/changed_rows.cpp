#include "engine/render/changed_rows.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/shadow_map.h"
#include "engine/render/signature.h"

namespace engine::render {
namespace {

/// How many texels of the shadow map a soft edge may reach beyond the true one, with room to spare.
constexpr float kPenumbraTexels = 4;

/// The least and the greatest value of a linear function over a box.
Vec2 RangeOver(const Bounds& bounds, Vec4 function) {
  const float reach = glm::dot(glm::abs(Vec3(function)), bounds.Size()) / 2;
  return glm::dot(function, Vec4(bounds.Center(), 1)) + Vec2(-reach, reach);
}

/// The box around a caster and its shadow, which ends at the bottom of the shadow area.
Bounds WithShadow(const Bounds& caster, const Lighting& lighting, float penumbra) {
  const float height = std::max(caster.max.y - lighting.shadowArea.min.y, 0.f);
  const Vec3 cast = lighting.sunDirection * height / std::max(-lighting.sunDirection.y, 1e-3f);
  Bounds both{caster.min + glm::min(cast, 0.f) - penumbra, caster.max + glm::max(cast, 0.f) + penumbra};
  both.min.y = std::min(caster.min.y, lighting.shadowArea.min.y) - penumbra;
  return both;
}

std::uint64_t SignatureOf(const MeshItem& item) {
  return Signature(*item.matrix, Signature(item.mesh->get(), (*item.mesh)->ShapeHash() + item.hiddenFaces));
}

}  // namespace

RowSpan ChangedRows::Find(const DrawList& list, const Lighting& lighting, Color background, Vec2i size) {
  const Signatures before = bands;
  bands.fill(Signature(list.view, Signature(lighting, Signature(background, Signature(size, epoch)))));
  const Mat4 rows = glm::transpose(list.view.viewProjection);
  toClipX = rows[0];
  toClipY = rows[1];
  toClipW = rows[3];

  for (const MeshItem& item : list.opaque) Mark(item.bounds, Signature(item.style, SignatureOf(item)));
  for (const MeshItem& item : list.blended) {
    Mark(item.bounds, Signature(item.style, SignatureOf(item) + item.queue));
  }
  const float penumbra = kPenumbraTexels * glm::length(lighting.shadowArea.Size()) / ShadowMap::kSize;
  for (const MeshItem& item : list.casters)
    Mark(WithShadow(item.bounds, lighting, penumbra), SignatureOf(item));

  // Effects count as new in every picture.
  ++pictures;
  for (std::size_t i = 0; i < list.effects.size(); i += 3) {
    Bounds triangle{list.effects[i].position, list.effects[i].position};
    triangle.Enclose(list.effects[i + 1].position);
    triangle.Enclose(list.effects[i + 2].position);
    Mark(triangle, Signature(i, pictures));
  }

  int first = 0;
  int end = kBands;
  while (first < end && bands[first] == before[first]) ++first;
  while (first < end && bands[end - 1] == before[end - 1]) --end;
  if (first == end) return {};
  const int low = first * size.y / kBands;
  return {low, (end * size.y + kBands - 1) / kBands - low};
}

bool ChangedRows::Reaches(const Bounds& bounds, RowSpan rows, int height) const {
  const Vec2 seen = (Projected(bounds, toClipY) * 0.5f + 0.5f) * static_cast<float>(height);
  // A pixel's samples lie within it, so a box that ends short of a row's lower edge cannot touch the row.
  return seen[0] <= static_cast<float>(rows.first + rows.count) && seen[1] >= static_cast<float>(rows.first);
}

Vec2 ChangedRows::Projected(const Bounds& bounds, Vec4 toClip) const {
  const Vec2 w = RangeOver(bounds, toClipW);
  if (!(w[0] > 0)) return Vec2(-1, 1);  // What reaches behind the camera may show anywhere.
  const Vec2 clip = RangeOver(bounds, toClip);
  return Vec2(std::min(clip[0] / w[0], clip[0] / w[1]), std::max(clip[1] / w[0], clip[1] / w[1]));
}

void ChangedRows::Mark(const Bounds& bounds, std::uint64_t signature) {
  const auto onScreen = [](Vec2 range) { return range[0] <= 1 && range[1] >= -1; };
  const Vec2 seen = Projected(bounds, toClipY);
  if (!onScreen(seen) || !onScreen(Projected(bounds, toClipX))) return;

  const Vec2i span = glm::clamp((seen * 0.5f + 0.5f) * static_cast<float>(kBands), 0.f, kBands - 1.f);
  for (int band = span[0]; band <= span[1]; ++band) bands[band] += signature;
}

}  // namespace engine::render
