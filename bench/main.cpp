/*
 * Reads the command line and picks one job. Without a mode option it measures the game, the server
 * or both, and prints a line a figure; the options kept out of the help turn the same program into
 * the child that the game's measurements start. An exception from a job ends in a message and a
 * failing exit status, which is how a parent learns that its child failed.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "game_bench.hpp"
#include "server_bench.hpp"

namespace {

using namespace qm::bench;

void Report(std::string_view name, double value) {
    // Rounded to hundredths; {:g} then keeps six significant digits, so 3.14159 prints as 3.14.
    std::cout << fmt::format("{}: {:g}", name, std::round(value * 100) / 100) << std::endl;
}

void MeasureGame() {
    const DrawingFigures full = MeasureDrawing(14);
    Report("frame_ms", full.medianMilliseconds);
    Report("frame_vs_floor", full.medianMilliseconds / full.floorMilliseconds);
    Report("frame_still_ms", full.stillMilliseconds);
    Report("frame_small_ms", MeasureDrawing(7).medianMilliseconds);
    Report("triangles", full.triangles);
    Report("draw_calls", full.drawCalls);

    const LogicFigures logic = MeasureLogic();
    Report("logic_ms", logic.medianMilliseconds);
    Report("logic_worst_ms", logic.worstMilliseconds);
    Report("launch_ms", MeasureLaunchMilliseconds());
    // The peak never falls, so the place decides what counts: the games launched above are in it,
    // the idle ones below are not.
    Report("memory_mb", PeakMegabytes());
    Report("idle_cores", MeasureIdleCores(true));
    Report("idle_cores_unfocused", MeasureIdleCores(false));
}

}  // namespace

int main(int argc, char** argv) try {
    std::string only;
    std::string launchFolder;
    std::vector<double> floor;
    std::string idleFolder;
    std::string pictureFolder;
    bool isUnfocused = false;
    CLI::App command{"Measures Quillmere and its server; see docs/performance.md. The game needs a display.",
                     "quillmere-bench"};
    command.add_option("--only", only, "One half of the figures")->check(CLI::IsMember({"game", "server"}));
    command.add_option("--launch", launchFolder)->group("");
    command.add_option("--floor", floor)->group("");
    command.add_option("--pictures", pictureFolder, "Draws the measured scenes into this folder instead")
        ->type_name("DIR");
    command.add_option("--idle", idleFolder)->group("");
    command.add_flag("--unfocused", isUnfocused)->group("");
    CLI11_PARSE(command, argc, argv);

    // Modes are tried in this order, and the first one given wins.
    if (!floor.empty()) {
        DrawFloor(floor);
        return EXIT_SUCCESS;
    }
    if (!launchFolder.empty()) {
        LaunchToTitle(launchFolder);
        return EXIT_SUCCESS;
    }
    if (!pictureFolder.empty()) {
        DrawPictures(pictureFolder);
        return EXIT_SUCCESS;
    }
    if (!idleFolder.empty()) {
        IdleOnTitle(idleFolder, !isUnfocused);
        return EXIT_SUCCESS;
    }
    // With nothing chosen both halves run, the game first.
    if (only != "server") MeasureGame();
    if (only != "game")
        Report("server_us", MeasureServerMicroseconds(std::filesystem::temp_directory_path()));
} catch (const std::exception& failure) {
    std::cerr << "quillmere-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
