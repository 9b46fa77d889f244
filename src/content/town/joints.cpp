/*
 * Works out how the pieces of one building relate: which of them hold together and which faces lie
 * hidden behind another piece. Join tests pairs of pieces as oriented boxes, links some contacts
 * at once and keeps the others as spares, then uses the spares to connect groups that are still
 * separate. FindCoveredFaces works on axis-aligned bounds and looks at square cubes alone. Both
 * store indices into the vector of pieces, so its order must stay as it is afterwards.
 */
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

  // Half the length of the box's shadow along a unit direction. Multiplying with the vector on the
  // left turns it into the box's own axes: a 2 by 2 square seen along its diagonal reaches 0.71 +
  // 0.71 = 1.41.
  float Reach(Vec3 direction) const { return glm::dot(glm::abs(direction * axes), half); }

  // Tries the face axes of this box alone, which is why Join asks both ways round.
  bool IsApartFrom(const Hull& other) const {
    for (int i = 0; i < 3; ++i) {
      const float distance = std::abs(glm::dot(other.center - center, axes[i]));
      if (distance > half[i] + other.Reach(axes[i]) + kSlack) return true;
    }
    return false;
  }

  /// Whether the other's middle is straight above or below this one.
  bool Covers(const Hull& other) const {
    // Height is dropped before the offset is turned into this box's axes, so the footprint test
    // follows a piece that is turned about the vertical.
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
    // When both have the same leader this writes a leader onto itself and changes nothing.
    leaders[a] = b;
    return a != b;
  }

 private:
  // Follows the chain to the piece that leads itself, pointing the pieces it passes at their
  // grandparents so that later searches are shorter.
  int Leader(int piece) {
    while (leaders[piece] != piece) piece = leaders[piece] = leaders[leaders[piece]];
    return piece;
  }

  std::vector<int> leaders;
};

}  // namespace

void FindCoveredFaces(std::vector<Piece>& pieces) {
  // The details on a face stand at most this share of the piece in front of it.
  constexpr float kDetailDepth = 0.2f;
  constexpr float kSquare = 1e-3f;
  constexpr float kFlush = 2e-3f;

  // True for turns by multiples of 90 degrees, where each entry of the matrix is 0 or ±1 within
  // the tolerance. For those the bounds are the cube itself, so the tests below can compare
  // bounds.
  const auto standsSquare = [](const Piece& piece) {
    const glm::mat3 axes = glm::mat3_cast(piece.rotation);
    for (int column = 0; column < 3; ++column) {
      for (int row = 0; row < 3; ++row) {
        const float value = std::abs(axes[column][row]);
        if (value > kSquare && value < 1 - kSquare) return false;
      }
    }
    return true;
  };
  std::vector<int> cubes;
  std::vector<engine::Bounds> boxes;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    boxes.push_back(pieces[i].Bounds());
    if (FillsItsCube(pieces[i].shape) && standsSquare(pieces[i])) cubes.push_back(i);
  }

  for (const int i : cubes) {
    Piece& piece = pieces[i];
    const engine::Bounds& box = boxes[i];
    for (int face = 0; face < 6; ++face) {
      Vec3 out(0);
      // Faces are numbered -x, +x, -y, +y, -z, +z in the piece's own axes, so face 3 is +y. The
      // direction is then turned to find which side of the bounds the face lies on.
      out[face / 2] = face % 2 ? 1.f : -1.f;
      const Vec3 direction = piece.rotation * out;
      const Vec3 along = glm::abs(direction);
      const int axis = along.x >= along.y && along.x >= along.z ? 0 : along.y >= along.z ? 1 : 2;
      const bool towardsMax = direction[axis] > 0;
      const float plane = towardsMax ? box.max[axis] : box.min[axis];
      const float depth = kDetailDepth * (box.max[axis] - box.min[axis]);
      const auto covers = [&](int other) {
        const engine::Bounds& cover = boxes[other];
        const float near = towardsMax ? cover.min[axis] : cover.max[axis];
        const float far = towardsMax ? cover.max[axis] - plane : plane - cover.min[axis];
        // The cover has to start at the face's plane and reach a fifth of the piece's depth beyond
        // it: before a unit cube, a panel 0.1 thick does not count.
        if (std::abs(near - plane) > kFlush || far < depth) return false;
        for (int across = 0; across < 3; ++across) {
          if (across == axis) continue;
          if (cover.min[across] > box.min[across] + kFlush || cover.max[across] < box.max[across] - kFlush)
            return false;
        }
        return true;
      };
      // A single cube must cover the whole face; two that cover half each leave it uncovered.
      const auto by = std::ranges::find_if(cubes, [&](int other) { return other != i && covers(other); });
      if (by != cubes.end()) piece.covered.push_back({face, *by});
    }
  }
}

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
      // A negative overlap is a gap. This cheap test on the bounds spares most distant pairs the
      // one on the turned boxes.
      if (std::min({overlap.x, overlap.y, overlap.z}) < -kSlack) continue;
      if (one.IsApartFrom(other) || other.IsApartFrom(one)) continue;

      // Pieces that share some height stand side by side, while one resting on another overlaps by
      // about nothing.
      const bool sideBySide = overlap.y > kSlack;
      const bool stacked = !sideBySide && (one.Covers(other) || other.Covers(one));
      const bool foundation = IsOnGround(pieces[a]) && IsOnGround(pieces[b]);
      // A random number is drawn just for contacts that are side by side or stacked and not both
      // on the ground, so a change to these conditions or to the order of pieces shifts the later
      // draws.
      if (foundation || ((sideBySide || stacked) && random.Value() < mortar)) {
        groups.Unite(a, b);
        link(a, b);
      } else {
        const float span = glm::distance(one.center, other.center);
        // A unit block at height 0.5 under one at 1.5 scores 0.5 + 1 = 1.5. The same distance
        // sideways scores 101.5, so a stacked contact goes first in buildings of ordinary height.
        spare.push_back({a, b, std::min(one.center.y, other.center.y) + span + (stacked ? 0 : kHanging)});
      }
    }
  }

  // The stable sort keeps equal contacts in the order they were found, so ties fall the same way
  // for the same pieces.
  std::ranges::stable_sort(spare, {}, &Contact::weakness);
  for (const Contact& contact : spare) {
    // Going from the lowest weakness up and linking just those that connect two groups adds no
    // needless joint. Groups without any contact between them stay apart.
    if (groups.Unite(contact.a, contact.b)) link(contact.a, contact.b);
  }
}

}  // namespace content::town
