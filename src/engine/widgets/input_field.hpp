#pragma once

#include <string>

#include "engine/widgets/text_control.hpp"

namespace qm {

/// One line of text that the player types or pastes. A read-only one is selected by a click, to be copied.
class InputField : public TextControl {
public:
    InputField(const DataTree& settings, Assets& assets);

    Signal<const std::string&> changed;
    std::string placeholder;
    int characterLimit;  ///< 0 for none.
    bool isReadOnly;

    [[nodiscard]] std::string Value() const;
    /// Like typed text, it loses its control characters and whatever is over the limit.
    void SetValue(std::string_view text);

    /// Takes the keyboard, as a click does.
    void Focus();
    [[nodiscard]] bool IsFocused() const { return isFocused_; }
    /// Puts the whole text on the clipboard.
    void Copy() const;

    void Draw(Painter& painter, const Box& box) const override;
    void OnKey(Key key) override;
    void OnText(const TextEvent& event) override;
    void OnFocusLost() override;

private:
    void Click(Vec2 screenPoint) override;
    void OnDisable() override;

    [[nodiscard]] TextEntry* Device() const;
    void Edit(Key key);
    void MoveCaret(std::size_t index);
    /// Replaces the characters from `begin` up to `end`, or all of them while they are selected.
    void Replace(std::size_t begin, std::size_t end, std::string_view text);

    std::u32string characters_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    double caretTime_ = 0;
    bool isFocused_ = false;
    bool isSelected_ = false;
};

}  // namespace qm
