/*
 * Runs one or all of the gallery's drawing functions on a folder, and turns an exception into a
 * message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "gallery.hpp"

int main(int argc, char** argv) try {
    using namespace qm::gallery;
    // The keys are also the values that --only accepts. A map is sorted, so a full run goes
    // catalogue, island, sheets, windows.
    const std::map<std::string, void (*)(const std::filesystem::path&)> rooms{
        {"sheets", DrawContactSheets},
        {"island", DrawShowcase},
        {"windows", DrawWindows},
        {"catalogue", DrawCatalogue},
    };

    std::string folder;
    std::string only;
    CLI::App command{"Draws Quillmere's art into PNG files with the game's own renderer.",
                     "quillmere-gallery"};
    command.add_option("DIR", folder, "Where the pictures go")->required();
    command.add_option("--only", only, "One kind of picture")->check(CLI::IsMember(rooms));
    // Returns from main on a bad argument or --help, before any folder is made.
    CLI11_PARSE(command, argc, argv);

    std::filesystem::create_directories(folder);
    for (const auto& [name, draw] : rooms) {
        if (only.empty() || only == name) draw(folder);
    }
} catch (const std::exception& failure) {
    std::cerr << "quillmere-gallery: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
