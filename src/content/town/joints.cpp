#include "content/town/joints.h"

#include <algorithm>
#include <numeric>

namespace content::town {
namespace {

using engine::Vec3;

/// A gap up to this still counts as touching.
constexpr float kSlack = 0.06f;

/// Added to the weakness of a contact where neither piece rests on the other.
constexpr float kHanging = 100;

/// The box with which a piece touches others.
struct Hull {
  Vec3 center;
  glm::mat3 axes;
  Vec3 half;
  engine::Bounds bounds;

  explicit Hull(const Piece& piece)
      : center(piece.position),
        axes(glm::mat3_cast(piece.rotation)),
        half(piece.size / 2.f),
        bounds(piece.Bounds()) {}

  float Reach(Vec3 direction) const { return glm::dot(glm::abs(direction * axes), half); }

  bool IsApartFrom(const Hull& other) const {
    for (int i = 0; i < 3; ++i) {
      const float distance = std::abs(glm::dot(other.center - center, axes[i]));
      if (distance > half[i] + other.Reach(axes[i]) + kSlack) return true;
    }
    return false;
  }

  /// Whether the other's middle is straight above or below this one.
  bool Covers(const Hull& other) const {
    const Vec3 offset = glm::abs(((other.center - center) * Vec3(1, 0, 1)) * axes);
    return offset.x <= half.x + kSlack && offset.z <= half.z + kSlack;
  }
};

struct Contact {
  int a;
  int b;
  float weakness;  ///< Of the contacts that could hold a loose part, the low and near ones are taken.
};

/// Which pieces hang together.
class Groups {
 public:
  explicit Groups(std::size_t count) : leaders(count) { std::iota(leaders.begin(), leaders.end(), 0); }

  /// False when the two were together already.
  bool Unite(int a, int b) {
    a = Leader(a);
    b = Leader(b);
    leaders[a] = b;
    return a != b;
  }

 private:
  int Leader(int piece) {
    while (leaders[piece] != piece) piece = leaders[piece] = leaders[leaders[piece]];
    return piece;
  }

  std::vector<int> leaders;
};

}  // namespace

bool IsOnGround(const Piece& piece) { return piece.position.y - piece.size.y / 2 < kSlack; }

void Join(std::vector<Piece>& pieces, float mortar, engine::RandomGenerator& random) {
  const std::vector<Hull> hulls(pieces.begin(), pieces.end());
  const int count = static_cast<int>(pieces.size());
  Groups groups(pieces.size());
  const auto link = [&](int a, int b) {
    pieces[a].neighbours.push_back(b);
    pieces[b].neighbours.push_back(a);
  };

  std::vector<Contact> spare;
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      const Hull& one = hulls[a];
      const Hull& other = hulls[b];
      const Vec3 overlap =
          glm::min(one.bounds.max, other.bounds.max) - glm::max(one.bounds.min, other.bounds.min);
      if (std::min({overlap.x, overlap.y, overlap.z}) < -kSlack) continue;
      if (one.IsApartFrom(other) || other.IsApartFrom(one)) continue;

      const bool sideBySide = overlap.y > kSlack;
      const bool stacked = !sideBySide && (one.Covers(other) || other.Covers(one));
      const bool foundation = IsOnGround(pieces[a]) && IsOnGround(pieces[b]);
      if (foundation || ((sideBySide || stacked) && random.Value() < mortar)) {
        groups.Unite(a, b);
        link(a, b);
      } else {
        const float span = glm::distance(one.center, other.center);
        spare.push_back({a, b, std::min(one.center.y, other.center.y) + span + (stacked ? 0 : kHanging)});
      }
    }
  }

  std::ranges::stable_sort(spare, {}, &Contact::weakness);
  for (const Contact& contact : spare) {
    if (groups.Unite(contact.a, contact.b)) link(contact.a, contact.b);
  }
}

}  // namespace content::town
