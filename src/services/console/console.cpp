/*
 * Log messages arrive through a callback, possibly on another thread, and wait in a locked queue.
 * A GUI pass or a call to `Logs` moves them into a list that only the main thread uses, and the
 * window is drawn from that list. Each pass also reads the window's place back from Dear ImGui, so
 * that a drag is remembered. The selected message is a copy, so the detail view keeps it after the
 * list has dropped the original.
 */
#include "services/console/console.hpp"

#include <algorithm>
#include <iterator>

#include <imgui.h>

#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "foundation/convert.hpp"
#include "foundation/run.hpp"

namespace qm {
namespace {

// Dear ImGui makes the ID from "###" onwards and does not show that part, so the visible title can
// change without making a new window.
constexpr const char* kTitleAndId = "Console (Move by dragging here.)###19890611";
constexpr float kTitleHeight = 30;
constexpr float kRowHeight = 30;
constexpr float kLabelGap = 20;
constexpr float kSectionGap = 10;
constexpr int kHeightBesideViews = 100;

ImVec4 InkOf(const LogData& log) {
    const Color color = GetContentColor(GetFilter(log.type));
    return {color.r, color.g, color.b, color.a};
}

/// Begins a scroll view whose contents follow a dragging pointer. Tells whether it is being held.
bool BeginScrollView(const char* name, float height) {
    ImGui::BeginChild(name, {0, height}, false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    // A press on a message makes its button the active item, which would otherwise hide the hover.
    // The pass of the press itself does not count, since the pointer may have jumped there from
    // its last place.
    const bool isHeld = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                        ImGui::IsMouseDown(ImGuiMouseButton_Left) &&
                        !ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    const float barLeft = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    // A press that began on the scroll bar is left to the bar's own handling. Elsewhere the
    // contents follow the pointer: moving it up 10 points scrolls 10 points further down.
    if (isHeld && ImGui::GetIO().MouseClickedPos[ImGuiMouseButton_Left].x < barLeft) {
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    }
    return isHeld;
}

/// The message is drawn over a blank button, because a label would end at its first "##".
bool MessageButton(const LogData& log) {
    // The blank label gives every row the same ID, so the address tells them apart. A deque keeps
    // its elements in place while others are added or dropped at its ends, so a held button keeps
    // its ID.
    ImGui::PushID(&log);
    const bool isPressed = ImGui::Button("", {ImGui::GetContentRegionAvail().x, kRowHeight});
    ImGui::PopID();
    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 pen{corner.x + ImGui::GetStyle().FramePadding.x,
                     corner.y + (kRowHeight - ImGui::GetFontSize()) / 2};
    // Without a line break `find` gives npos, and the whole message is taken.
    const std::string firstLine = log.condition.substr(0, log.condition.find('\n'));
    ImGui::GetWindowDrawList()->AddText(pen, ImGui::GetColorU32(InkOf(log)), firstLine.c_str());
    return isPressed;
}

/// One fewer than `most`, when there is a most.
void KeepTheNewest(std::deque<LogData>& logs, std::size_t most) {
    while (most >= 1 && logs.size() >= most) logs.pop_front();
}

}  // namespace

void GUIConsole::Awake() {
    windowCenterPos_ = GetWorld().ScreenSize() / 2.f;
}

void GUIConsole::OnEnable() {
    // The callback holds `this`, so it must be cleared when the component is disabled. The stack
    // is taken here because the calls that led to the message are gone once the main thread
    // collects it.
    Log::SetCallback([this](std::string_view message, LogType type) {
        AddLog({std::string{message}, StackTrace(), type});
    });
}

void GUIConsole::Show() {
    autoListScroll_ = true;
    isShow = true;
}

Box GUIConsole::ConsoleRect() const {
    const Vec2 half = glm::min(consoleSize_, GetWorld().ScreenSize()) / 2.f;
    return {windowCenterPos_ - half, windowCenterPos_ + half};
}

void GUIConsole::SetConsoleRect(const Box& rect) {
    windowCenterPos_ = rect.Centre();
    consoleSize_ = rect.Size();
}

int GUIConsole::ScrollHeight() const {
    // The two views share what is left: a window 300 high gives (300 - 100) / 2 = 100 for each.
    return (static_cast<int>(ConsoleRect().Size().y) - kHeightBesideViews) / 2;
}

void GUIConsole::AddLog(LogData log) {
    const std::scoped_lock hold{incomingLock_.mutex};
    incoming_.push_back(std::move(log));
    // Trimming here too keeps the queue bounded while the console is hidden and nothing collects
    // it. With a limit of 1000, the 1000th waiting message drops the oldest.
    KeepTheNewest(incoming_, maxLogCount_);
}

const std::deque<LogData>& GUIConsole::Logs() {
    TakeIncoming();
    return logQueue_;
}

void GUIConsole::TakeIncoming() {
    std::deque<LogData> taken;
    {
        const std::scoped_lock hold{incomingLock_.mutex};
        // The swap keeps the lock short: writers do not wait while the messages are added to the
        // list.
        taken.swap(incoming_);
    }
    std::ranges::move(taken, std::back_inserter(logQueue_));
    KeepTheNewest(logQueue_, maxLogCount_);
}

void GUIConsole::ExportLog(const LogData& log) {
    Run::Current().Host().System().SetClipboard(log.ToString());
}

void GUIConsole::OnGui() {
    if (!isShow) return;
    TakeIncoming();
    // A drag has moved the window before it begins, so the place is only put back while nothing is held.
    const Box rect = ConsoleRect();
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) ImGui::SetNextWindowPos({rect.min.x, rect.min.y});
    ImGui::SetNextWindowSize({rect.Size().x, rect.Size().y});
    // A title bar is as high as the font and twice the padding: 13 + 2 * 8.5 = 30. `Begin` lays it
    // out, so the padding is restored straight after.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kSectionGap, (kTitleHeight - ImGui::GetFontSize()) / 2});
    ImGui::Begin(kTitleAndId, nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
    ImGui::PopStyleVar();

    const Vec2 corner{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
    SetConsoleRect({corner, corner + rect.Size()});
    DrawContents();
    ImGui::End();
}

void GUIConsole::DrawContents() {
    DrawFilters();
    // Set aside for the two rows of buttons, the gaps and the "Detail" caption, so that long views
    // cannot push the buttons out of the window.
    const float rest =
        2 * (ImGui::GetFrameHeightWithSpacing() + kSectionGap) + ImGui::GetTextLineHeightWithSpacing();
    const float height =
        std::min(static_cast<float>(ScrollHeight()), (ImGui::GetContentRegionAvail().y - rest) / 2);
    const auto space = [] {
        // Item rectangles are in screen points and the cursor is in window points, hence the
        // subtraction.
        ImGui::SetCursorPosY(ImGui::GetItemRectMax().y - ImGui::GetWindowPos().y + kSectionGap);
    };
    DrawList(height);
    space();
    DrawDetail(height);
    space();
    DrawButtons();
}

void GUIConsole::DrawFilters() {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Logs");
    for (const LogFilter filter : EnumValues<LogFilter>()) {
        ImGui::SameLine(0, kLabelGap);
        if (ImGui::RadioButton(Cvt::EnumToStr(filter).c_str(), filter == filter_)) filter_ = filter;
    }
}

void GUIConsole::DrawList(float height) {
    const bool isHeld = BeginScrollView("List", height);
    // Holding the list stops it from following new messages. It follows again once it is let go at
    // the very end.
    autoListScroll_ = !isHeld && (autoListScroll_ || ImGui::GetScrollY() >= ImGui::GetScrollMaxY());

    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
    for (const LogData& log : logQueue_) {
        const bool isListed = filter_ == LogFilter::All || filter_ == GetFilter(log.type);
        if (isListed && MessageButton(log)) selectedLogData_ = log;
    }
    ImGui::PopStyleVar();
    // The maximum scroll still comes from the previous pass, so the cursor below the last row is
    // used, and Dear ImGui limits it to the real end.
    if (autoListScroll_) ImGui::SetScrollY(ImGui::GetCursorPosY());
    ImGui::EndChild();
}

void GUIConsole::DrawDetail(float height) const {
    ImGui::TextUnformatted("Detail");
    BeginScrollView("Detail", height);
    if (selectedLogData_) {
        ImGui::PushStyleColor(ImGuiCol_Text, InkOf(*selectedLogData_));
        // The texts are passed as arguments, so a percent sign in a message is not read as a
        // format.
        ImGui::TextWrapped("%s\n%s", selectedLogData_->condition.c_str(),
                           selectedLogData_->stackTrace.c_str());
        ImGui::PopStyleColor();
    }
    ImGui::EndChild();
}

void GUIConsole::DrawButtons() {
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::BeginDisabled(!selectedLogData_);
    const char* exportLabel = selectedLogData_ ? "Log Export" : "Log Export (Select a Log!)";
    if (ImGui::Button(exportLabel, {width, 0}) && selectedLogData_) ExportLog(*selectedLogData_);
    ImGui::EndDisabled();

    const ImVec2 half{(width - ImGui::GetStyle().ItemSpacing.x) / 2, 0};
    if (ImGui::Button("Clear", half)) {
        // Messages still waiting in the incoming queue are not cleared and show up in the next
        // pass.
        selectedLogData_.reset();
        logQueue_.clear();
    }
    ImGui::SameLine();
    if (ImGui::Button("Close", half)) Hide();
}

}  // namespace qm
