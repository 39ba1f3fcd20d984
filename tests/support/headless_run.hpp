#pragma once

#include <cmath>
#include <memory>

#include "engine/platform/engine.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "foundation/application_events.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run.hpp"
#include "support/temp_folder.hpp"

namespace qm {

/// A run on a headless machine with a fresh data folder, in a scene that holds just an Ic and an Ev. The
/// machine, with its clock, its script and what it recorded, lasts across launches.
class HeadlessRun {
public:
    HeadlessRun() { Launch(); }

    [[nodiscard]] HeadlessPlatform& Host() { return platform_; }
    [[nodiscard]] Engine& GetEngine() { return *engine_; }
    [[nodiscard]] World& GetWorld() { return engine_->GetWorld(); }

    /// Each frame comes one frame period after the last.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform_.Clock().Advance(engine_->FramePeriod());
            engine_->Frame();
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds * engine_->FrameRate()))); }

    /// Gives the notice and runs the frame that hears it.
    void Notify(Notice notice) {
        platform_.Events().Push(notice);
        Frames();
    }

    /// Ends the run as closing the window does: the quit notice is heard and the store committed.
    void Quit() {
        platform_.Events().Push(Notice::Quit);
        engine_->Frame();
        Kill();
    }
    /// Ends the run with no warning, losing what no frame has committed.
    void Kill() {
        run_.reset();
        engine_.reset();
        platform_.Restart();
    }
    /// After Quit or Kill.
    void Launch(ServerAddresses servers = ServerAddresses::OfBuild()) {
        engine_ = std::make_unique<Engine>(platform_);
        run_ = std::make_unique<qm::Run>(*engine_, std::move(servers));
        const Node services = GetWorld().Create("Services");
        services.Add<Ic>();
        services.Add<Ev>();
    }
    void Relaunch(TimeSpan away = {}) {
        ServerAddresses servers = run_->Servers();
        Quit();
        platform_.Clock().Advance(away);
        Launch(std::move(servers));
    }

private:
    TempFolder folder_;
    HeadlessPlatform platform_{folder_.Path()};
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<qm::Run> run_;
};

}  // namespace qm
