/*
 * A pass hands the pointer and screen size to a Dear ImGui context, lets the live GUI components
 * make their calls, and copies the resulting triangles into batches, which `Draw` paints later.
 * Passes run on each update and also on each press and release. Dear ImGui measures y down from
 * the top and the engine up from the bottom, so points are flipped on the way in and out. `Awake`
 * must have made the context and the font before the first pass.
 */
#include "services/console/immediate_gui.hpp"

#include <algorithm>
#include <span>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"

namespace qm {
namespace {

constexpr float kFontPixels = 13;
/// Dear ImGui insists that time passes between two passes.
constexpr float kShortestPass = 0.001f;

// Scales each colour channel by the alpha: a channel of 200 at alpha 128 becomes 200 * 128 / 255 =
// 100, rounded down.
std::array<std::uint8_t, 4> Premultiplied(ImU32 color) {
    const auto channel = [color](int shift) { return (color >> shift) & 0xFFU; };
    const ImU32 alpha = channel(IM_COL32_A_SHIFT);
    const auto scaled = [&](int shift) { return static_cast<std::uint8_t>(channel(shift) * alpha / 0xFFU); };
    return {scaled(IM_COL32_R_SHIFT), scaled(IM_COL32_G_SHIFT), scaled(IM_COL32_B_SHIFT),
            static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void ImmediateGui::Awake() {
    context_ = {ImGui::CreateContext(), ImGui::DestroyContext};
    ImGui::SetCurrentContext(context_.get());
    // Without a file name Dear ImGui neither loads nor saves window settings.
    ImGui::GetIO().IniFilename = nullptr;
    // A drag that starts in the contents must scroll a view, not move the window.
    ImGui::GetIO().ConfigWindowsMoveFromTitleBarOnly = true;
    LoadFont();

    // A press and its release can arrive within one frame, so each gets a pass of its own.
    const auto trigger = Owner().Add<EventTrigger>();
    for (const auto type : {PointerEventType::Down, PointerEventType::Up}) {
        trigger->On(type).Add([this, type](Vec2) {
            isPressed_ = type == PointerEventType::Down;
            Pass(0);
        });
    }
}

void ImmediateGui::LoadFont() {
    // The built-in font has no Japanese, in which most developer lines are written.
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    ImFontConfig merged;
    // Merged glyphs go into the font added before them, so the default font has to come first.
    merged.MergeMode = true;
    merged.OversampleH = 1;
    fonts.AddFontDefault();
    fonts.AddFontFromFileTTF(QUILLMERE_FONT_FALLBACK, kFontPixels, &merged, fonts.GetGlyphRangesJapanese());

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap{width, height};
    // Each coverage byte fills all channels of its pixel, which makes white premultiplied by its
    // coverage.
    for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = coverage[i / Bitmap::kChannels];
    font_ = std::make_shared<const Bitmap>(std::move(bitmap));
}

void ImmediateGui::Pass(float seconds) {
    ImGui::SetCurrentContext(context_.get());
    const Vec2 screen = GetWorld().ScreenSize();
    const Vec2 pointer = Flip(GetWorld().GetInput().PointerPosition());
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(seconds, kShortestPass);
    io.DisplaySize = {screen.x, screen.y};
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = isPressed_;

    ImGui::NewFrame();
    for (GuiComponent& component : GetWorld().Live<GuiComponent>()) component.OnGui();
    ImGui::Render();
    KeepDrawLists();
}

void ImmediateGui::KeepDrawLists() {
    batches_.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            Batch& batch = batches_.emplace_back();
            // Flipping swaps top and bottom, so the lower edge gives the minimum. On a screen 600
            // high, a clip from y 100 to 300 becomes 300 to 500.
            batch.clip = {Flip({clip.x, clip.w}), Flip({clip.z, clip.y})};
            for (const int index : std::span{list->IdxBuffer.Data + command.IdxOffset, command.ElemCount}) {
                const auto& [position, uv, color] = list->VtxBuffer[index];
                batch.corners.push_back({Flip({position.x, position.y}), {uv.x, uv.y}, Premultiplied(color)});
            }
        }
    }
}

void ImmediateGui::Draw(Painter& painter, const Box& /*box*/) const {
    for (const Batch& batch : batches_) painter.DrawTriangles(font_, batch.corners, batch.clip);
}

bool ImmediateGui::TakesTap(Vec2 point, const Box& /*box*/) const {
    const Vec2 at = Flip(Canvas::Of(Owner())->CanvasToScreen(point));
    return std::ranges::any_of(context_->Windows, [at](const ImGuiWindow* window) {
        return window->Active && window->OuterRectClipped.Contains({at.x, at.y});
    });
}

Vec2 ImmediateGui::Flip(Vec2 point) const {
    return {point.x, GetWorld().ScreenSize().y - point.y};
}

}  // namespace qm
