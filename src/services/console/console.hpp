#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "services/console/immediate_gui.hpp"
#include "services/console/log_data.hpp"

namespace qm {

/// The log console: collects the log while it is enabled, and shows it in a window that can be moved.
class GUIConsole : public GuiComponent {
public:
    bool isShow = false;

    void Show();
    void Hide() { isShow = false; }

    /// The window, in GUI points; never larger than the screen.
    [[nodiscard]] Box ConsoleRect() const;
    void SetConsoleRect(const Box& rect);
    /// The most that the list, and the detail view, may take.
    [[nodiscard]] int ScrollHeight() const;

    /// From any thread: the log's warnings come from the sound's too.
    void AddLog(LogData log);
    /// Oldest first. On the main thread only, as the rest.
    [[nodiscard]] const std::deque<LogData>& Logs();
    /// To the clipboard.
    static void ExportLog(const LogData& log);

    void OnGui() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Log::SetCallback({}); }

private:
    void DrawContents();
    void DrawFilters();
    void DrawList(float height);
    void DrawDetail(float height) const;
    void DrawButtons();
    /// Moves what other threads added into the list that the main thread reads.
    void TakeIncoming();

    Vec2 consoleSize_{400, 300};
    Vec2 windowCenterPos_{300, 200};
    std::size_t maxLogCount_ = 1000;
    bool autoListScroll_ = true;
    std::deque<LogData> logQueue_;
    /// Added since the main thread last looked, under the lock.
    std::deque<LogData> incoming_;
    struct Lock {
        Lock() = default;
        /// A copy of the component has a lock of its own.
        Lock(const Lock& /*other*/) {}
        Lock& operator=(const Lock& /*other*/) { return *this; }
        std::mutex mutex;
    } incomingLock_;
    LogFilter filter_ = LogFilter::All;
    std::optional<LogData> selectedLogData_;
};

}  // namespace qm
