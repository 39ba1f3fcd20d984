/*
 * Turns a picture's path into premultiplied pixels, either by rasterising an SVG file or by
 * drawing a template in a World made for that one picture. For a template, the frame is settled
 * first, then the shared SceneRenderer draws the 3D part, the pixels are read back, and the
 * sprites are laid over them on the CPU. Each sprite's picture comes from Make again, so templates
 * can nest.
 */
#include "engine/render/picture_maker.hpp"

#include <array>

#include <SDL_image.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/bitmap_tools.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

// Reaches this far before and behind the viewer's origin; what lies beyond is clipped.
constexpr float kStillDepth = 100;
constexpr float kStillMargin = 1.04f;
/// Multiplies the opacity of see-through faces, which is capped at solid: even a faint one becomes solid.
constexpr float kSolidVeil = 1e4f;

// Throws AssetError both when the file cannot be opened and when it cannot be read as SVG, since a
// null source leads to a null surface.
Bitmap RasteriseSvg(const std::filesystem::path& file, glm::ivec2 fitWithin) {
    // The loader does not close the stream, so it is closed here, after the surface declared below
    // it has been freed.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{SDL_RWFromFile(file.c_str(), "rb"),
                                                                    &SDL_RWclose};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        source ? IMG_LoadSizedSVG_RW(source.get(), fitWithin.x, fitWithin.y) : nullptr, &SDL_FreeSurface};
    if (!surface) throw AssetError{file.string() + ": " + SDL_GetError()};

    // Should the surface be larger than asked for, its surplus columns and rows are left out; the
    // separate pitches keep the rows aligned.
    Bitmap bitmap{std::min(surface->w, fitWithin.x), std::min(surface->h, fitWithin.y)};
    // Naming the same format on both sides leaves the channel order as it is; only the place of
    // alpha matters.
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                         surface->pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.bytes.data(),
                         bitmap.width * Bitmap::kChannels);
    return bitmap;
}

/// What the picture shows, in the space of a viewer at the origin.
Box Framing(World& world, const Still& still, const Mat4& toViewer) {
    // A frame of zero means that none was chosen, and it is then measured from the contents below.
    if (still.frame != Vec2{0}) {
        const Vec2 centre{TransformPoint(toViewer, still.centre)};
        return {centre - still.frame / 2.f, centre + still.frame / 2.f};
    }
    Bounds seen;
    for (const Mesh& mesh : world.Live<Mesh>()) {
        for (const Geometry::Vertex& vertex : mesh.geometry->vertices) {
            Vec3 point = TransformPoint(mesh.Owner().WorldMatrix(), vertex.position);
            // What reaches below the floor counts as lying on it, in keeping with the floor that
            // DrawStill gives the View.
            point.y = std::max(point.y, still.floor);
            seen.Include(TransformPoint(toViewer, point));
        }
    }
    // Twelve points on the ellipse within the shadow's rectangle: a size of 2 by 1 reaches 1 along
    // x and 0.5 along z.
    for (const Shadow& shadow : world.Live<Shadow>()) {
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const Vec3 rim =
                FromEuler({0, degrees, 0}) * Vec3{0.5f, 0, 0} * Vec3{shadow.size.x, 0, shadow.size.y};
            seen.Include(TransformPoint(toViewer * shadow.Owner().WorldMatrix(), rim));
        }
    }
    // The measured frame is square, after the longer side: contents of 2 by 1 get a half side of
    // 1.04.
    const Vec2 centre{seen.Centre()};
    return Box{centre, centre}.Grown(std::max(seen.Size().x, seen.Size().y) / 2 * kStillMargin);
}

/// Leaves shadows out, and makes what is see-through as solid as the rest.
void KeepShapeAlone(World& world) {
    for (Shadow& shadow : world.Live<Shadow>()) shadow.SetEnabled(false);
    for (Mesh& mesh : world.Live<Mesh>()) {
        if (mesh.geometry->veil != 0) mesh.tint.a = kSolidVeil;
    }
}

/// Only the coverage stays: premultiplied, that is black.
void Blacken(Bitmap& bitmap) {
    // Alpha is the last byte of each pixel: 60, 80, 100, 128 becomes 0, 0, 0, 128.
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += Bitmap::kChannels) {
        std::fill_n(bitmap.bytes.begin() + static_cast<std::ptrdiff_t>(i), Bitmap::kChannels - 1, 0);
    }
}

/// Puts back what the 2D drawing, in the midst of which pictures are made, has set up.
class KeptDrawingState {
public:
    KeptDrawingState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }
    KeptDrawingState(const KeptDrawingState&) = delete;
    KeptDrawingState& operator=(const KeptDrawingState&) = delete;
    ~KeptDrawingState() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }

private:
    GLint framebuffer_ = 0;
    std::array<GLint, 4> viewport_{};
};

}  // namespace

Bitmap PictureMaker::Make(const Picture& picture, glm::ivec2 fitWithin, bool isSilhouette) {
    // A nested sprite's box may round to 0 pixels.
    fitWithin = glm::max(fitWithin, 1);
    const auto file = assets_.File(picture.path, ".svg");
    // The SVG file wins where a template has the same path.
    Bitmap bitmap = std::filesystem::exists(file)
                        ? RasteriseSvg(file, fitWithin)
                        : DrawStill(assets_.LoadPrefab(picture.path), fitWithin, isSilhouette);
    if (isSilhouette) Blacken(bitmap);
    return bitmap;
}

Bitmap PictureMaker::DrawStill(const Prefab& prefab, glm::ivec2 fitWithin, bool isSilhouette) {
    World world{assets_};
    // The template must carry a Still on the object that Instantiate returns.
    const Still& still = *world.Instantiate(prefab).Get<Still>();
    const Mat4 toViewer = glm::mat4_cast(glm::inverse(FromEuler(still.angles)));
    // Framed as the picture in colour is, so that the two lie on each other.
    const Box frame = Framing(world, still, toViewer);
    if (isSilhouette) KeepShapeAlone(world);
    // Pixels per unit in each direction; the smaller one keeps the proportions. A frame of 2 by 1
    // within 100 by 100 has room for 50 and 100, and becomes 100 by 50.
    const Vec2 room = Vec2{fitWithin} / frame.Size();
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(frame.Size() * std::min(room.x, room.y))}, 1);

    // A second later, so that what pops up when it is shown has done so.
    world.BeginFrame(1);
    const Mat4 projection =
        glm::orthoLH_NO(frame.min.x, frame.max.x, frame.min.y, frame.max.y, -kStillDepth, kStillDepth);
    const View view{world, projection * toViewer, size, still.floor};

    // Has to come before the target, whose constructor binds framebuffers, and so is also
    // destroyed after it, restoring the binding once the target's own are gone.
    const KeptDrawingState kept;
    const SceneTarget target{size};
    gl::DrawCount uncounted;
    renderer_.Draw(view, target, uncounted, false);
    Bitmap bitmap = gl::ReadPixels(size);

    // The scene's pixels have been read by now, so a nested Make may bind and draw as it likes.
    for (const PlacedSprite& sprite : PlaceSprites(view)) {
        const Bitmap pixels = Make(sprite.picture, glm::ivec2{glm::round(sprite.box.Size())}, isSilhouette);
        // Sprite boxes and bitmap rows count y from opposite ends: in a picture 100 high, 30
        // becomes 70.
        const glm::ivec2 centre{sprite.box.Centre().x, size.y - sprite.box.Centre().y};
        Overlay(bitmap, pixels, centre - glm::ivec2{pixels.width, pixels.height} / 2, sprite.tint);
    }
    // The corner is a share of the height: 0.1 of 200 pixels gives a radius of 20.
    RoundCorners(bitmap, still.corner * size.y);
    return bitmap;
}

}  // namespace qm
