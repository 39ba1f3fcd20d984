#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include "server/server.hpp"

namespace {

constexpr int kDefaultPort = 8629;
constexpr int kLastPort = 65535;

/// Serves until SIGINT or SIGTERM.
void Serve(const qm::server::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The database holds everyone's backup code.
    umask(S_IRWXG | S_IRWXO);

    // Each connection takes a file descriptor, and the usual allowance of 1024 would run out first.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    const qm::server::Server server(options);
    std::cout << "listening on " << server.Url() << '\n' << std::flush;

    constexpr timespec kHealthInterval{.tv_sec = 1};
    while (sigtimedwait(&stopSignals, nullptr, &kHealthInterval) < 0) {
        if (const auto failure = server.Failure()) throw std::runtime_error(*failure);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    qm::server::Options options{.Port = kDefaultPort,
                                .Database = "quillmere-server.db",
                                .Log = [](const std::string& line) { std::cerr << line + '\n'; }};

    CLI::App app{"Quillmere's game server: the time, backups and other players' islands."};
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.Address, "Address to listen on");
    app.add_option("--port", options.Port, "Port; 0 picks a free one")->check(CLI::Range(0, kLastPort));
    app.add_option("--db", options.Database, "Database file, created when missing");
    app.add_option("--proxy", options.TrustedProxy,
                   "IP address of a proxy whose X-Forwarded-For is believed");
    CLI11_PARSE(app, argc, argv);

    // SQLite takes an empty name for a temporary database, and every backup would be lost at the stop.
    if (options.Database.empty()) throw std::invalid_argument("--db needs a file name");
    Serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quillmere-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
