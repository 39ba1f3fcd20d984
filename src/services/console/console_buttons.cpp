/*
 * Each button sits in a small bare window that takes its ID from the button's label, and a press
 * is acted on within the same pass. One switches the console, the others write test messages with
 * a running count.
 */
#include "services/console/console_buttons.hpp"

#include <exception>

#include <imgui.h>

#include "foundation/convert.hpp"
#include "foundation/format.hpp"

namespace qm {
namespace {

constexpr float kSide = 100;

/// A square button in a bare window of its own.
bool LooseButton(const std::string& label, ImVec2 corner) {
    ImGui::SetNextWindowPos(corner);
    ImGui::SetNextWindowSize({kSide, kSide});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin(label.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoFocusOnAppearing);
    const bool isPressed = ImGui::Button(label.c_str(), {kSide, kSide});
    ImGui::End();
    ImGui::PopStyleVar();
    return isPressed;
}

}  // namespace

void GUIConsoleButton::Awake() {
    if (!console) console = Owner().Get<GUIConsole>();
}

void GUIConsoleButton::OnGui() {
    // The visible text changes with the state, but the ID is "###Switch" both times, so the window
    // and its button stay the same to Dear ImGui.
    if (!console || !LooseButton(Format("Console:{0}###Switch", console->isShow ? "True" : "False"), {0, 0}))
        return;
    if (console->isShow) {
        console->Hide();
    } else {
        console->Show();
    }
}

void GUIConsoleTest::OnGui() {
    ImVec2 corner{ImGui::GetIO().DisplaySize.x - kSide, 0};
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}) {
        if (LooseButton(Cvt::EnumToStr(type), corner)) {
            // The exception's text is the library's own and carries no count, though the count
            // still goes up.
            Log::Write(type == LogType::Exception ? std::exception{}.what() : Format("Log:{0}", debugCount_),
                       type);
            ++debugCount_;
        }
        corner.y += kSide;
    }
}

}  // namespace qm
