#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/quad_list.hpp"
#include "engine/render/view.hpp"

namespace qm {

/// Draws the sea. How far each spot is from land comes from a small map of the shores, which is drawn
/// again only when one of them has come, gone or moved.
class WaterPass {
public:
    WaterPass();

    /// Binds a framebuffer of its own, so it comes before the scene's drawing.
    void MapShores(const View& view, gl::DrawCount& count);
    /// Begins to ask the driver in which tiles of the screen any of the sea would pass the depth of what
    /// stands still. Until it is told to forget, the sea is drawn only in those, once every answer has come.
    void AskWhereItShows(const View& view);
    /// Asks about the next row of tiles, while the bound target holds only what stands still. A row a frame
    /// keeps down the memory that the driver takes for each question.
    void AskAboutNextRow(const View& view);
    void ForgetWhereItShows();
    void Draw(const View& view, gl::DrawCount& count);

private:
    /// Four corners on the floor, in the order of a strip.
    using Quad = std::array<Vec3, 4>;

    void UseSea(const View& view) const;
    void DrawCorners(GLenum mode, std::span<const Vec3> corners, gl::DrawCount& count);
    void TakeAnswers();

    gl::Program shoreProgram_;
    gl::Program seaProgram_;
    gl::Target shoreMap_;
    QuadList quads_;
    gl::VertexArray layout_;
    gl::Buffer corners_;
    std::vector<Quad> tiles_;
    std::vector<gl::Query> questions_;
    std::optional<std::vector<Vec3>> showing_;  ///< Triangles of the tiles where it shows, once answered.
    bool isAsking_ = false;
    std::size_t asked_ = 0;  ///< Tiles.
    std::vector<Vec2> shores_;
    std::vector<Vec2> mappedShores_;
    bool isMapped_ = false;
};

}  // namespace qm
