#pragma once

#include <filesystem>
#include <vector>

/// Measurements of the real game. The islands have balloons, birds, rain and bloom, and are wholly in view.
namespace qm::bench {

struct DrawingFigures {
    /// While the view pans, so that all of the island is drawn in each frame.
    double medianMilliseconds;
    /// At rest, when the still models' picture is copied.
    double stillMilliseconds;
    /// In a frame while the view pans.
    int triangles;
    int drawCalls;
    /// A bare renderer's frame of as many triangles in the same view; see floor_bench.hpp.
    double floorMilliseconds;
};

/// In a 1280 × 720 window, with the island built `reach` panels out from its middle.
[[nodiscard]] DrawingFigures MeasureDrawing(int reach);

struct LogicFigures {
    double medianMilliseconds;
    double worstMilliseconds;
};

/// Frames of the full island without drawing, over 5-second ticks and a get-all of its balloons.
[[nodiscard]] LogicFigures MeasureLogic();

/// From starting a new process to the title's first frame, with the full island and no server.
[[nodiscard]] double MeasureLaunchMilliseconds();
/// What that process runs: the game as it is played, up to that frame.
void LaunchToTitle(const std::filesystem::path& dataFolder);

/// Processor time a second, all threads, of a launched game that shows the full island's title and is not
/// touched for 20 seconds, while its window has the focus or, with `isFocused` false, has lost it.
[[nodiscard]] double MeasureIdleCores(bool isFocused);
/// What that process runs; it writes the figure to its standard output.
void IdleOnTitle(const std::filesystem::path& dataFolder, bool isFocused);

/// Draws what is measured into PNG files, to compare one build's look with another's: the full island's title
/// in each language, and the island after four hours of play.
void DrawPictures(const std::filesystem::path& folder);

/// What the process that measures a bare renderer runs: a triangle count and a view, column by column. It
/// prints the median milliseconds.
void DrawFloor(const std::vector<double>& triangleCountAndView);

/// The most that this process or a launched one has held so far.
[[nodiscard]] double PeakMegabytes();

}  // namespace qm::bench
