/*
 * Builds the faces of a mesh part from its settings and cuts faces into triangles. MakeShape picks
 * a maker by the key that the part holds. The solids, except for the ball, are stacks of rings
 * that Loft joins, while the flat shapes go through Sheet. All rely on winding: a ring's area must
 * point the way the rings are stacked, or Loft's faces would look inwards. Triangulate keeps the
 * winding of the face it is given.
 */
#include "engine/render/shapes.hpp"

#include <algorithm>
#include <numbers>

#include <glm/gtx/quaternion.hpp>

namespace qm {
namespace {

using Faces = std::vector<Face>;

Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// Twice the face's area, pointing outwards.
Vec3 AreaOf(const Face& face) {
    Vec3 area{0};
    // Triangles fan out from corner 0; those outside a concave outline count negatively. A unit
    // square adds 1 and 1, so the length is 2.
    for (std::size_t i = 2; i < face.size(); ++i)
        area += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    return area;
}

/// A level ring, clockwise from above, with a flat side towards -z.
Face Ring(const DataTree& part, float radius, float y = 0) {
    const int sides = part.Get("sides", 6);
    if (sides < 3) part.Fail("a round shape needs at least 3 sides");
    Face ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first and last corners side by side at -z: four sides run from 45
        // to 315 degrees. The radius reaches the corners, not the flat sides.
        const float angle = (i + 0.5f) * 2 * std::numbers::pi_v<float> / sides;
        ring.emplace_back(-radius * std::sin(angle), y, -radius * std::cos(angle));
    }
    return ring;
}

/// Joins each ring to the next and, unless the part is `open`, closes both ends.
Faces Loft(const Faces& rings, const DataTree& part) {
    if (rings.size() < 2) part.Fail("at least two points are needed");
    Faces faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Face& low = rings[level - 1];
        const Face& high = rings[level];
        // Corner i joins corner i of the ring above, so all rings need equally many corners.
        // `next` wraps to close the last side.
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            faces.push_back({low[i], low[next], high[next], high[i]});
        }
    }
    // A ring faces the way the stack grows, so only the first must be turned round to face out of
    // the solid.
    if (!part.Get("open", false)) faces.insert(faces.end(), {Reversed(rings.front()), rings.back()});
    return faces;
}

/// Stands a base up to a top that may be narrower (`taper`) and shifted (`lean`).
Faces Raise(const Face& base, float height, float usualTaper, const DataTree& part) {
    const Vec2 taper = part.Get("taper", Vec2{usualTaper});
    const Vec2 lean = part.Get("lean", Vec2{0});
    Face top;
    for (const Vec3& point : base)
        top.emplace_back(point.x * taper.x + lean.x, height, point.z * taper.y + lean.y);
    return Loft({base, top}, part);
}

Faces MakeBox(const DataTree& value, const DataTree& part) {
    const auto size = value.As<Vec3>();
    const float x = size.x / 2;
    const float z = size.z / 2;
    return Raise({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, size.y, 1, part);
}

Faces MakePrism(const DataTree& value, const DataTree& part) {
    const auto size = value.As<Vec2>();
    return Raise(Ring(part, size.x), size.y, value.key == "cone" ? 0 : 1, part);
}

// Points are radius and height. Walls face outwards where the height rises and towards the axis
// where it falls, as inside a cup.
Faces MakeLathe(const DataTree& profile, const DataTree& part) {
    Faces rings;
    for (const DataTree& point : profile.List())
        rings.push_back(Ring(part, point.As<Vec2>().x, point.As<Vec2>().y));
    return Loft(rings, part);
}

Faces MakeTube(const DataTree& path, const DataTree& part) {
    std::vector<Vec4> points;
    for (const DataTree& point : path.List()) points.push_back(point.As<Vec4>());

    // Each ring turns only as far as the path does, so that the tube never twists.
    Faces rings;
    Quat turn{1, 0, 0, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // From the previous point to the next, so that a ring at a bend splits the angle; the ends
        // have one neighbour. A lone point, or a path that doubles straight back to the same spot,
        // gives zero, which cannot be normalized.
        const Vec3 along{points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]};
        if (along == Vec3{0}) path.Fail("the tube goes nowhere");
        turn = glm::rotation(turn * Vec3{0, 1, 0}, glm::normalize(along)) * turn;
        for (Vec3& corner : rings.emplace_back(Ring(part, points[i].w)))
            corner = Vec3{points[i]} + turn * corner;
    }
    return Loft(rings, part);
}

Faces MakeExtrusion(const DataTree& outline, const DataTree& part) {
    const auto depth = part["depth"].As<float>();
    Face front;
    for (const DataTree& point : outline.List()) front.emplace_back(point.As<Vec2>(), -depth / 2);
    if (front.size() < 3) outline.Fail("an outline needs at least 3 points");
    // Either drawing direction is accepted: the front must face -z, since Loft stacks from the
    // back to the front.
    if (AreaOf(front).z > 0) front = Reversed(front);
    Face back = front;
    for (Vec3& point : back) point.z = depth / 2;
    return Loft({back, front}, part);
}

/// Two rings between two poles: an icosahedron for five sides, and its likes for others.
Faces MakeBall(const DataTree& value, const DataTree& part) {
    const int sides = part.Get("sides", 5);
    const int rings = part.Get("rings", 2);
    if (sides < 3 || rings < 1) part.Fail("a ball needs at least 3 sides and 1 ring");
    const auto radii = value.As<Vec3>();
    // Ring 0 and ring `rings` + 1 have a polar angle of 0 and 180 degrees, so they are the poles.
    // Each ring is turned half a side further than the one before.
    const auto at = [&](int ring, int side) {
        const float polar = std::numbers::pi_v<float> * ring / (rings + 1);
        const float angle = 2 * std::numbers::pi_v<float> * (side + ring / 2.f) / sides;
        return radii *
               Vec3{std::sin(polar) * std::sin(angle), std::cos(polar), std::sin(polar) * std::cos(angle)};
    };
    Faces faces;
    for (int ring = 1; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            // Thanks to that half turn, each edge of a ring has a tip midway above it and another
            // below. Five sides and two rings give 20 faces.
            faces.push_back({at(ring - 1, side + 1), at(ring, side), at(ring, side + 1)});
            faces.push_back({at(ring + 1, side), at(ring, side + 1), at(ring, side)});
        }
    }
    return faces;
}

Faces Sheet(const Face& face, const DataTree& part) {
    return part.Get("both", false) ? Faces{face, Reversed(face)} : Faces{face};
}

Faces MakePlate(const DataTree& value, const DataTree& part) {
    const auto size = value.As<Vec2>();
    const float x = size.x / 2;
    return Sheet({{-x, 0, 0}, {-x, size.y, 0}, {x, size.y, 0}, {x, 0, 0}}, part);
}

Faces MakeDisc(const DataTree& radius, const DataTree& part) {
    return Sheet(Ring(part, radius.As<float>()), part);
}

// The corners keep their given order, which alone decides the side that the face looks to.
Faces MakeFace(const DataTree& corners, const DataTree& part) {
    Face face;
    for (const DataTree& corner : corners.List()) face.push_back(corner.As<Vec3>());
    if (face.size() < 3) corners.Fail("a face needs at least 3 corners");
    return Sheet(face, part);
}

struct ShapeKind {
    std::string_view key;
    Faces (*make)(const DataTree& value, const DataTree& part);
};

// The order matters: a part with two of these keys gets the shape listed first here.
constexpr std::array<ShapeKind, 10> kShapeKinds{{
    {"box", MakeBox},
    {"prism", MakePrism},
    {"cone", MakePrism},
    {"ball", MakeBall},
    {"lathe", MakeLathe},
    {"tube", MakeTube},
    {"extrude", MakeExtrusion},
    {"plate", MakePlate},
    {"disc", MakeDisc},
    {"face", MakeFace},
}};

/// A convex corner with no other corner of the face inside it can be cut off.
bool IsEar(const Triangle& corner, const Face& face, Vec3 normal) {
    const auto isInsideEdge = [&](int edge, Vec3 point) {
        return glm::dot(glm::cross(corner[(edge + 1) % 3] - corner[edge], point - corner[edge]), normal) >= 0;
    };
    // The first test is for convexity. Points equal to one of the three corners are skipped, as
    // they would count as inside; others on an edge do block the cut.
    return isInsideEdge(0, corner[2]) && std::ranges::none_of(face, [&](Vec3 point) {
               return std::ranges::count(corner, point) == 0 && isInsideEdge(0, point) &&
                      isInsideEdge(1, point) && isInsideEdge(2, point);
           });
}

}  // namespace

std::vector<Face> MakeShape(const DataTree& part) {
    for (const auto& [key, make] : kShapeKinds) {
        if (const DataTree* value = part.Find(key)) return make(*value, part);
    }
    part.Fail("this part names no shape");
}

std::vector<Triangle> Triangulate(Face face) {
    const Vec3 normal = AreaOf(face);
    const auto cornerAt = [&face](std::size_t i) {
        return Triangle{face[(i + face.size() - 1) % face.size()], face[i], face[(i + 1) % face.size()]};
    };
    std::vector<Triangle> triangles;
    while (face.size() >= 3) {
        // The search stops at the last corner even if it is no ear, so each round removes one
        // corner and the loop ends, with n - 2 triangles for n corners. A square 0 1 2 3 gives 3 0
        // 1, then 3 1 2.
        std::size_t ear = 0;
        while (ear + 1 < face.size() && !IsEar(cornerAt(ear), face, normal)) ++ear;
        triangles.push_back(cornerAt(ear));
        face.erase(face.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace qm
