/*
 * Encodes a bitmap into a memory buffer with SDL_image and then writes the buffer to disk in one
 * go, so that both a failed encoding and a failed write are noticed.
 */
#include "engine/platform/desktop/image_file.hpp"

#include <fstream>
#include <vector>

#include <SDL_image.h>

#include "engine/core/c_handle.hpp"
#include "engine/platform/desktop/sdl_subsystem.hpp"

namespace qm {
namespace {

constexpr int kJpegQuality = 92;
constexpr std::size_t kHeaderRoom = 4096;

}  // namespace

void WriteImage(Bitmap bitmap, const std::filesystem::path& file) {
    constexpr int kAlpha = 3;
    // The bitmap came by value, so the caller's alpha stays as it was. The surface below borrows
    // these bytes and does not copy them.
    for (std::size_t i = kAlpha; i < bitmap.bytes.size(); i += Bitmap::kChannels)
        bitmap.bytes[i] = SDL_ALPHA_OPAQUE;
    const CHandle<SDL_Surface, SDL_FreeSurface> surface{SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.bytes.data(), bitmap.width, bitmap.height, Bitmap::kChannels * 8,
        bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32)};

    // Encoded in memory, because SDL_image does not notice a write that fails.
    std::vector<char> encoded(2 * bitmap.bytes.size() + kHeaderRoom);
    const CHandle<SDL_RWops, SDL_RWclose> memory{
        SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()))};
    if (!surface || !memory ||
        (file.extension() == ".png" ? IMG_SavePNG_RW(surface.get(), memory.get(), 0)
                                    : IMG_SaveJPG_RW(surface.get(), memory.get(), 0, kJpegQuality)) != 0) {
        throw SdlError{"Cannot encode " + file.string()};
    }
    // The stream's position tells how much of the buffer the encoder filled. Without the flush, a
    // full disk might show only when the file closes, unnoticed.
    if (!std::ofstream{file, std::ios::binary}.write(encoded.data(), SDL_RWtell(memory.get())).flush()) {
        throw std::runtime_error{"Cannot write " + file.string()};
    }
}

}  // namespace qm
