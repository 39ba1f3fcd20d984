/*
 * Edits one line of text held as UTF-32, so that the caret counts whole characters and cannot fall
 * inside a UTF-8 sequence. Typed text, editing keys and SetValue change it through Replace, which
 * filters, applies the limit, moves the caret and then raises `changed`. What an input method is
 * still composing stays apart from the value: Draw shows it at the caret, and a finished OnText or
 * the loss of focus commits it.
 */
#include "engine/widgets/input_field.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/strings.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {
namespace {

constexpr float kStroke = 2;        ///< Of the caret, and of the line under a composition.
constexpr float kMarkReach = 0.6f;  ///< Above and below the middle of the line, in ems.
constexpr float kFaintAlpha = 0.4f;
constexpr double kBlinkSeconds = 1;

// U+2028 and U+2029 force a line break, as a newline does, and would split a text that is placed
// and clicked as one line.
std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) {
        return IsControlCharacter(character) || character == U'\u2028' || character == U'\u2029';
    });
    return characters;
}

}  // namespace

InputField::InputField(const DataTree& settings, Assets& assets)
    : TextControl{settings, assets},
      placeholder{settings.Get<std::string>("placeholder", "")},
      characterLimit{settings.Get("limit", 0)},
      isReadOnly{settings.Get("readOnly", false)} {}

std::string InputField::Value() const {
    return EncodeUtf8(characters_);
}

void InputField::SetValue(std::string_view text) {
    composition_.clear();
    Replace(0, characters_.size(), text);
}

TextEntry* InputField::Device() const {
    return GetWorld().GetInput().textEntry;
}

void InputField::Focus() {
    GetWorld().GetInput().Focus(*this);
    MoveCaret(characters_.size());
    // Has to follow MoveCaret, which clears the selection.
    isSelected_ = isReadOnly;
    // A click on a field that already has the focus moves the caret, but must not begin text entry
    // again.
    if (std::exchange(isFocused_, true)) return;
    if (Device() && !isReadOnly) Device()->BeginTextEntry(Canvas::ScreenBox(Owner()));
}

void InputField::OnFocusLost() {
    // What is on show is what the player means, whether or not the input method was told so.
    if (!composition_.empty()) OnText({EncodeUtf8(composition_)});
    isFocused_ = false;
    isSelected_ = false;
    if (Device() && !isReadOnly) Device()->EndTextEntry();
}

void InputField::OnDisable() {
    // Emptied first, so that OnFocusLost finds no composition to commit.
    composition_.clear();
    if (isFocused_) GetWorld().GetInput().Focus({});
}

void InputField::Copy() const {
    if (Device()) Device()->SetClipboard(Value());
}

void InputField::Click(Vec2 screenPoint) {
    if (!composition_.empty()) return;
    Focus();
    if (isReadOnly) return;

    const Placement placement = Canvas::Locate(Owner());
    const float x = placement.FromScreen(screenPoint).x;
    // The caret starts at the end, where Focus put it, and steps left while the point is before
    // the middle of the character there. With edges at 0, 10 and 20, a click at 12 is before 15
    // but not before 5, so the caret stops at 1.
    const Line line = SetLine(Value(), placement.box);
    while (caret_ > 0 && x < std::midpoint(line.XOf(caret_ - 1), line.XOf(caret_))) --caret_;
}

void InputField::MoveCaret(std::size_t index) {
    caret_ = std::min(index, characters_.size());
    caretTime_ = GetWorld().Time();
    isSelected_ = false;
}

// `begin` must not lie past the end of the text. `end` may, for the erasing stops at the last
// character, and so Delete does nothing at the end.
void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    const std::u32string before = characters_;
    if (isSelected_) {
        begin = 0;
        end = characters_.size();
    }
    characters_.erase(begin, end - begin);

    std::u32string added = Printable(text);
    if (characterLimit > 0) {
        // Counted after the erasing, so that replaced characters make room. With a limit of 10 and
        // 8 characters left, 5 new ones are cut to 2; a text already over the limit takes none.
        added.resize(std::clamp(characterLimit - std::ssize(characters_), {}, std::ssize(added)));
    }
    characters_.insert(begin, added);
    MoveCaret(begin + added.size());
    if (characters_ != before) changed(Value());
}

void InputField::OnText(const TextEvent& event) {
    if (isReadOnly) return;
    composition_ = event.isComposing ? Printable(event.text) : U"";
    // A composition that begins over selected text deletes it, by inserting nothing in its place.
    if (!event.text.empty()) Replace(caret_, caret_, event.isComposing ? "" : event.text);
}

void InputField::OnKey(Key key) {
    if (!composition_.empty()) return;  // The keys are the input method's.
    if (key == Key::SelectAll) isSelected_ = true;
    if (key == Key::Enter) GetWorld().GetInput().Focus({});
    // Must come before Edit, which deletes the text that a cut copies.
    if ((key == Key::Copy || key == Key::Cut) && isSelected_) Copy();
    if (!isReadOnly) Edit(key);
}

void InputField::Edit(Key key) {
    const std::size_t previous = caret_ > 0 ? caret_ - 1 : 0;
    const std::size_t end = characters_.size();
    switch (key) {
        case Key::Left: MoveCaret(isSelected_ ? 0 : previous); break;
        case Key::Right: MoveCaret(isSelected_ ? end : caret_ + 1); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(end); break;
        case Key::Backspace: Replace(previous, caret_, ""); break;
        case Key::Delete: Replace(caret_, caret_ + 1, ""); break;
        case Key::Cut: Replace(caret_, caret_, ""); break;
        case Key::Paste: Replace(caret_, caret_, Device() ? Device()->Clipboard() : ""); break;
        default: break;
    }
}

void InputField::Draw(Painter& painter, const Box& box) const {
    DrawFrame(painter, box, isFocused_);
    const std::u32string shown = std::u32string{characters_}.insert(caret_, composition_);
    if (shown.empty() && !isFocused_)
        SetLine(placeholder, box).Draw(painter, colors.ink.WithAlpha(kFaintAlpha));

    const Line line = SetLine(EncodeUtf8(shown), box);
    const float bottom = box.Centre().y - kMarkReach * line.fit.size;
    const float top = box.Centre().y + kMarkReach * line.fit.size;
    const float caretX = line.XOf(caret_ + composition_.size());
    if (isSelected_) {
        painter.Fill({{line.XOf(0), bottom}, {line.XOf(shown.size()), top}}, {},
                     colors.accent.WithAlpha(kFaintAlpha));
    }
    line.Draw(painter, colors.ink);
    // Has no width while nothing is being composed.
    painter.Fill({{line.XOf(caret_), bottom - kStroke}, {caretX, bottom}}, {}, colors.accent);

    // MoveCaret restarts the time, so the caret is lit right after a move: 1.3 seconds later it is
    // lit, 1.7 seconds later it is dark.
    const bool isCaretLit = std::fmod(GetWorld().Time() - caretTime_, kBlinkSeconds) < kBlinkSeconds / 2;
    if (isFocused_ && !isSelected_ && isCaretLit) {
        painter.Fill({{caretX, bottom}, {caretX + kStroke, top}}, {}, colors.accent);
    }
}

}  // namespace qm
