#pragma once

#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <system_error>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/action.hpp"

/// A child process that plays until SIGKILL ends it. It sets the time for that itself: a signal from its
/// parent could not be aimed at the inside of one frame.
namespace qm {

/// The kernel kills this process after the delay, whatever it is doing then.
inline void LightFuse(std::chrono::microseconds delay) {
    sigevent death{};
    death.sigev_notify = SIGEV_SIGNAL;
    death.sigev_signo = SIGKILL;
    const auto [seconds, rest] = std::lldiv(std::chrono::nanoseconds{delay}.count() + 1, std::nano::den);
    const itimerspec when{.it_value = {seconds, rest}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw std::system_error{errno, std::generic_category(), "Cannot set a timer"};
    }
}

/// Runs `life`, which lights the fuse, in a child. False when that ended in any other way than by SIGKILL.
[[nodiscard]] inline bool LivesUntilKilled(const Action& life) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            life();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            _exit(EXIT_FAILURE);
        }
        for (;;) pause();
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

}  // namespace qm
