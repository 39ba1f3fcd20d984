/*
 * Packs small bitmaps into rows, called shelves, of one shared texture and gives larger ones their
 * own. Add picks the place, uploads the pixels and records a tile that Find returns later. When
 * either kind runs out of room, Clear lets the owner draw what is pending and then forgets every
 * tile, shared and separate alike.
 */
#include "engine/render/atlas.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr int kSide = 2048;  ///< The most that OpenGL ES 3.0 promises.
/// The shared texture starts this high and doubles as it fills, since the driver takes all of its memory.
constexpr int kFirstRows = 512;
// The longest side that is still shared. Framed it is 262, on a shelf of 264 rows, which fits even
// the first 512.
constexpr int kLargestShared = 260;
constexpr int kShelfStep = 8;
constexpr std::size_t kMostSeparate = 128;

/// A clear texel all round keeps neighbours from bleeding in.
Bitmap Framed(const Bitmap& pixels) {
    Bitmap framed{pixels.width + 2, pixels.height + 2};
    for (int y = 0; y < pixels.height; ++y) {
        std::copy_n(pixels.Pixel(0, y), pixels.width * Bitmap::kChannels, framed.Pixel(1, y + 1));
    }
    return framed;
}

}  // namespace

Atlas::Atlas(Action beforeClear)
    : beforeClear_{std::move(beforeClear)}, shared_{glm::ivec2{kSide, kFirstRows}} {}

const Atlas::Tile* Atlas::Find(const Key& key) const {
    const auto found = tiles_.find(key);
    return found == tiles_.end() ? nullptr : &found->second;
}

const Atlas::Tile& Atlas::Add(Key key, const Bitmap& pixels, Vec2 offset) {
    const glm::ivec2 size{pixels.width, pixels.height};
    Tile tile{&shared_, Vec2{0}, size, offset};
    if (std::max(size.x, size.y) > kLargestShared) {
        if (separate_.size() == kMostSeparate) Clear();
        // A deque does not move its elements when it grows at the end, so earlier tiles' pointers
        // stay valid.
        tile.texture = &separate_.emplace_back(size);
        tile.texture->Write({0, 0}, pixels);
    } else if (!pixels.bytes.empty()) {
        const glm::ivec2 place = Reserve(size + 2);
        shared_.Write(place, Framed(pixels));
        tile.corner = place + 1;
    }
    return tiles_.emplace(std::move(key), tile).first->second;
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    // Rounds up so that similar heights share a shelf: 22 rows become 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (const auto shelf = shelves_.find(height);
        shelf == shelves_.end() || shelf->second.x + size.x > kSide) {
        if (const int rows = shared_.Size().y; usedHeight_ + height > rows) {
            Clear();
            // Only after Clear, whose callback may still draw from the old texture. Assigning in
            // place keeps the address of shared_ the same.
            if (rows < kSide) shared_ = gl::Texture{glm::ivec2{kSide, std::min(2 * rows, kSide)}};
        }
        shelves_[height] = {0, usedHeight_};
        usedHeight_ += height;
    }
    glm::ivec2& next = shelves_[height];
    return std::exchange(next, next + glm::ivec2{size.x, 0});
}

void Atlas::Clear() {
    beforeClear_();
    tiles_.clear();
    separate_.clear();
    shelves_.clear();
    usedHeight_ = 0;
}

}  // namespace qm
