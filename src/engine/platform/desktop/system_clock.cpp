/*
 * Reads the system's clocks and builds local time on the moment of boot. The constructor fixes
 * that moment and the zone offset once, and uptime is added to it later. DeviceNow instead asks
 * the device clock and the zone afresh on each call.
 */
#include "engine/platform/desktop/system_clock.hpp"

#include <ctime>
#include <fstream>
#include <thread>

namespace qm {
namespace {

TimeSpan Read(clockid_t clock) {
    timespec reading{};
    clock_gettime(clock, &reading);
    return std::chrono::seconds{reading.tv_sec} +
           std::chrono::duration_cast<TimeSpan>(std::chrono::nanoseconds{reading.tv_nsec});
}

DateTime DeviceUtc() {
    return DateTime{1970, 1, 1} + Read(CLOCK_REALTIME);
}

TimeSpan ZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

DateTime UtcBootTime(const std::filesystem::path& anchorFile) {
    std::string thisBoot;
    std::ifstream{"/proc/sys/kernel/random/boot_id"} >> thisBoot;

    std::string anchoredBoot;
    std::string anchoredTime;
    std::ifstream{anchorFile} >> anchoredBoot >> anchoredTime;
    // An anchor from another boot is useless, since uptime has restarted. The moment is then
    // worked out anew: a device clock at 12:00 after two hours of uptime gives 10:00.
    if (const auto time = DateTime::Parse(anchoredTime); time && anchoredBoot == thisBoot) return *time;

    // Should the write fail, the next launch merely asks the device clock again.
    const DateTime time = DeviceUtc() - Read(CLOCK_BOOTTIME);
    std::ofstream{anchorFile} << thisBoot << ' ' << time << '\n';
    return time;
}

}  // namespace

SystemClock::SystemClock(const std::filesystem::path& anchorFile)
    : localBootTime_{UtcBootTime(anchorFile) + ZoneOffset()} {}

DateTime SystemClock::DeviceNow() const {
    return DeviceUtc() + ZoneOffset();
}

TimeSpan SystemClock::Uptime() const {
    // This clock also counts time spent suspended, so local time does not fall behind after a
    // sleep.
    return Read(CLOCK_BOOTTIME);
}

void SystemClock::Sleep(TimeSpan span) {
    std::this_thread::sleep_for(span);
}

}  // namespace qm
