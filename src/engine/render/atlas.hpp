#pragma once

#include <compare>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <variant>

#include "engine/core/action.hpp"
#include "engine/render/gl.hpp"
#include "engine/widgets/fonts.hpp"

namespace qm {

/// Keeps the pixels that the 2D drawing has made, packed into one texture so that a screenful is one
/// draw call. Large ones get a texture each. When it is full it starts afresh, in a larger texture while
/// there can be one.
class Atlas {
public:
    /// All measures are in pixels.
    using GlyphKey = std::tuple<char32_t, FontWeight, float /*size*/, float /*outline*/, float /*shift*/>;
    using CornerKey = std::tuple<float /*radius*/, float /*stroke*/, float /*blur*/>;
    using PictureKey = std::tuple<std::string, int /*width*/, int /*height*/, bool /*silhouette*/>;
    using Key = std::variant<GlyphKey, CornerKey, PictureKey, std::shared_ptr<const Bitmap>>;

    struct Tile {
        const gl::Texture* texture;
        Vec2 corner;  ///< Of its top left, in texels.
        Vec2 size;
        Vec2 offset;  ///< As it was given.

        [[nodiscard]] Vec2 Uv(Vec2 texel) const { return (corner + texel) / Vec2{texture->Size()}; }
    };

    /// `beforeClear` must draw whatever still refers to a tile.
    explicit Atlas(Action beforeClear);

    /// Null when there is none. A tile lasts until the next Add.
    [[nodiscard]] const Tile* Find(const Key& key) const;
    const Tile& Add(Key key, const Bitmap& pixels, Vec2 offset = Vec2{0});
    void Clear();

private:
    glm::ivec2 Reserve(glm::ivec2 size);

    Action beforeClear_;
    gl::Texture shared_;
    std::deque<gl::Texture> separate_;
    std::map<Key, Tile> tiles_;
    /// For each height of shelf, the next free place on the one being filled.
    std::map<int, glm::ivec2> shelves_;
    int usedHeight_ = 0;
};

}  // namespace qm
