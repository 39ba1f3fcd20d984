/*
 * Passes the application's device and engine switches on to the services of the current run, and
 * times named stretches of work. The forwarding functions look the run up at each call, so they
 * need one to be current. The stopwatches live in a singleton between SwStart and SwStop.
 */
#include "foundation/device.hpp"

#include <map>

#include "build_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/codecs.hpp"
#include "engine/platform/engine.hpp"
#include "foundation/format.hpp"
#include "foundation/shortcuts.hpp"
#include "foundation/singleton.hpp"

namespace qm {
namespace {

struct Stopwatches : Singleton<Stopwatches> {
    std::map<std::string, TimeSpan> startedAt;
};

Engine& TheEngine() {
    return Run::Current().GetEngine();
}

Platform& Host() {
    return Run::Current().Host();
}

}  // namespace

SystemLanguage Ut::Lng() {
    return Host().System().Language();
}

std::string Ut::Ver() {
    return std::string{build::kVersion};
}

int Ut::Fps() {
    return TheEngine().FrameRate();
}

void Ut::SetFps(int fps) {
    TheEngine().SetFrameRate(fps);
}

void Ut::SetSleep(bool isNeverSleep) {
    Host().System().SetNeverSleep(isNeverSleep);
}

void Ut::SetDebugLog(bool logEnabled) {
    Log::SetEnabled(logEnabled);
}

void Ut::SetMultiTouch(bool enabled) {
    Host().Events().SetMultiTouch(enabled);
}

void Ut::SetvSyncCount(int count) {
    Host().Display().SetVSyncCount(count);
}

void Ut::Quit() {
    TheEngine().Quit();
}

void Ut::OpenBrowser(const std::string& url) {
    Host().System().OpenUrl(url);
}

void Ut::OpenMail(std::string_view to, std::string_view subject, std::string_view message) {
    // Subject and message are escaped so that an & or a space in them cannot end the field early;
    // Format fills the three places in order.
    OpenBrowser(Format("mailto:{0}?subject={1}&body={2}", to, EscapeUrl(subject), EscapeUrl(message)));
}

void Ut::SwStart(const std::string& name) {
    // emplace leaves an existing entry alone, so a second start under the same name keeps the
    // first start time and only logs that it is already running.
    const bool isNew = Stopwatches::Ins().startedAt.emplace(name, Host().Clock().Uptime()).second;
    if (!isNew) Sc::Log(Format("[{0}]は計測中です", name));
}

void Ut::SwStop(const std::string& name) {
    // extract takes the entry out of the map, so the name can be started afresh. An unknown name
    // gives an empty handle, which is logged instead of timed.
    const auto stopwatch = Stopwatches::Ins().startedAt.extract(name);
    if (!stopwatch) {
        Sc::Log(Format("[{0}]は計測されていません。", name));
        return;
    }
    const TimeSpan elapsed = Host().Clock().Uptime() - stopwatch.mapped();
    // Dividing by one millisecond turns the span into a plain number for the log.
    Sc::Log(Format("[{0}]:{1}ms", name, elapsed / std::chrono::milliseconds{1}));
}

std::string UtAndroid::DevId() {
    return Host().System().DeviceId();
}

}  // namespace qm
