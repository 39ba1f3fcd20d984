#pragma once

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/wait.h>

namespace qm {

/// A program started by a shell command, whose output and errors can be read. It is killed with this object.
class ShellProcess {
public:
    explicit ShellProcess(const std::string& command)
        // The shell tells its process id, which the program then takes over.
        : output_{popen(("echo $$; exec " + command + " 2>&1").c_str(), "re")} {
        if (!output_) throw std::runtime_error{"Cannot start " + command};
        id_ = std::stoi(ReadLine());
    }
    ShellProcess(const ShellProcess&) = delete;
    ShellProcess& operator=(const ShellProcess&) = delete;
    ~ShellProcess() {
        if (output_) Stop(SIGKILL);
    }

    /// Without its line break.
    std::string ReadLine() { return ReadUpTo('\n'); }
    /// Until it ends.
    std::string ReadAll() { return ReadUpTo(EOF); }

    void Signal(int signal) const { kill(id_, signal); }

    [[nodiscard]] pid_t Id() const { return id_; }

    [[nodiscard]] bool HasEnded() const {
        siginfo_t end{};
        return waitid(P_PID, id_, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0;
    }

    /// The exit code, or -1 after a death by signal.
    int Wait() {
        ReadAll();
        const int status = pclose(std::exchange(output_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        Signal(signal);
        return Wait();
    }

private:
    std::string ReadUpTo(int last) {
        std::string text;
        for (int next = 0; (next = std::fgetc(output_)) != EOF && next != last;)
            text += static_cast<char>(next);
        return text;
    }

    std::FILE* output_;
    pid_t id_ = 0;
};

}  // namespace qm
