#pragma once

#include <array>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/environment_variable.hpp"

namespace qm {

/// An X server of its own, on which this process and its children open their windows while it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "1280x720") {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error{"Cannot make a pipe"};
        const std::string writeEnd = std::to_string(ends[1]);
        const std::string screen = size + "x24";
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // Even a test that crashes leaves no server behind.
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-noreset",
                   "-nolisten", "tcp", nullptr);
            _exit(1);
        }
        close(ends[1]);

        // The server picks a free number, and writes it when it is ready.
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (name == ":") {
            Stop();
            throw std::runtime_error{"Xvfb did not start"};
        }
        display_.emplace("DISPLAY", name.c_str());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { Stop(); }

private:
    void Stop() const {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    pid_t server_ = -1;
    std::optional<EnvironmentVariable> display_;
    EnvironmentVariable videoDriver_{"SDL_VIDEODRIVER", "x11"};
    EnvironmentVariable audioDriver_{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace qm
