/*
 * Reads the command line, builds the platform and the game on it, runs the loop and returns the
 * engine's exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/game.hpp"
#include "build_settings.hpp"
#include "engine/platform/desktop/desktop_platform.hpp"

// The try covers the whole body, so failures while the platform or game is built are reported too.
// The locals, and the using directive, are gone by the time the handler runs.
int main(int argc, char** argv) try {
    using namespace qm;

    std::string dataFolder;
    ServerAddresses servers = ServerAddresses::OfBuild();

    CLI::App command{"Quillmere: a small, quiet island that grows while you are away.", "quillmere"};
    command.set_version_flag("--version", std::string{build::kVersion});
    command
        .add_option("--data-dir", dataFolder, "Where the save and screenshots are kept [the XDG data folder]")
        ->type_name("DIR");
    command.add_option("--server", servers.main, "Base address of the game server")
        ->type_name("URL")
        ->capture_default_str();
    command.add_option("--fallback-server", servers.fallback, "Asked for the time when the server fails")
        ->type_name("URL")
        ->capture_default_str();
    // This macro returns from `main` itself for `--help`, `--version` or a bad option, before a
    // platform exists.
    CLI11_PARSE(command, argc, argv);

    DesktopPlatform platform{
        dataFolder.empty() ? DataFolder::DefaultPath() : std::filesystem::path{dataFolder},
        DefaultAssetFolder()};
    Game game{platform, servers};
    game.GetEngine().Loop();
    return game.GetEngine().exitCode;
} catch (const std::exception& failure) {
    qm::ReportFatalError(failure.what());
    return EXIT_FAILURE;
}
