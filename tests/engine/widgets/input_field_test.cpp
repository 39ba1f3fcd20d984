/*
 * Types, presses and taps into one field that holds five characters at most, then checks its
 * value, its reports and the clipboard. FakeKeyboard stands in for the system's text entry and
 * notes whether it is open. The field hears keys only while it has the focus, which a tap gives
 * and a tap elsewhere takes away, so text typed before the first tap is lost.
 */
#include "engine/widgets/input_field.hpp"

#include <gtest/gtest.h>

#include "support/canvas_scene.hpp"

namespace qm {
namespace {

struct FakeKeyboard : TextEntry {
    void BeginTextEntry(Box /*screenBox*/) override { isOpen = true; }
    void EndTextEntry() override { isOpen = false; }
    std::string Clipboard() override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    bool isOpen = false;
    std::string clipboard;
};

struct InputFieldTest : testing::Test {
    InputFieldTest() { scene.world.GetInput().textEntry = &keyboard; }

    void Type(const std::string& text) { scene.Send(TextEvent{text}); }
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) scene.Send(KeyEvent{key});
    }

    // Declared before the scene, whose input holds a bare pointer to it, so that it is destroyed
    // after the scene.
    FakeKeyboard keyboard;
    CanvasScene scene{"- {name: F, Rect: {size: [300, 56]}, InputField: {limit: 5}}"};
    InputField& field = *scene["F"].Get<InputField>();
};

TEST_F(InputFieldTest, EditsByCharactersUpToItsLimit) {
    Type("unheard");
    Tap(scene["F"]);
    Type("しまa");
    // The caret goes before the a, and Backspace takes ま. Two characters remain, so of 12345 only
    // 123 fits.
    Press({Key::Left, Key::Backspace});
    Type("12345");
    EXPECT_EQ(field.Value(), "し123a");

    Press({Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Right, Key::Delete});
    EXPECT_EQ(field.Value(), "123a");

    // The field spans 490 to 790, so a click at 500 sets the caret before the first character.
    TapAt(scene.world, {500, 360});
    Type("<");
    EXPECT_EQ(field.Value(), "<123a");
}

TEST_F(InputFieldTest, PastesOverASelectionWithoutControlCharacters) {
    field.SetValue("older");
    Tap(scene["F"]);
    keyboard.clipboard = "a\tb\r\nc\x7F";
    Press({Key::SelectAll, Key::Paste});
    EXPECT_EQ(field.Value(), "abc");

    Press({Key::SelectAll, Key::Cut});
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(keyboard.clipboard, "abc");
}

TEST_F(InputFieldTest, ACompositionCountsOnceItIsCommittedOrLeft) {
    std::vector<std::string> values;
    field.changed.Add([&](const std::string& value) { values.push_back(value); });
    Tap(scene["F"]);
    scene.Send(TextEvent{"しま", true});
    Type("島");
    scene.Send(TextEvent{"です", true});
    // While a composition is open these keys do nothing to the field: です survives, and text entry
    // stays open.
    Press({Key::Backspace, Key::Enter});
    EXPECT_TRUE(keyboard.isOpen);

    // Leaving the field keeps the unfinished composition, which gives the second report.
    TapAt(scene.world, {5, 5});
    EXPECT_FALSE(keyboard.isOpen);
    EXPECT_EQ(values, (std::vector<std::string>{"島", "島です"}));
}

TEST_F(InputFieldTest, GivesTheKeyboardBackWhenHidden) {
    Tap(scene["F"]);
    ASSERT_TRUE(keyboard.isOpen);
    scene["F"].SetActive(false);
    EXPECT_FALSE(keyboard.isOpen);
}

TEST_F(InputFieldTest, AReadOnlyOneIsSelectedByAClickAndCanOnlyBeCopied) {
    field.isReadOnly = true;
    field.SetValue("CODE");
    // The click selects the whole text, so Copy needs no SelectAll.
    Tap(scene["F"]);
    Type("x");
    Press({Key::Backspace, Key::Paste, Key::Copy});
    EXPECT_EQ(field.Value(), "CODE");
    EXPECT_EQ(keyboard.clipboard, "CODE");
    EXPECT_FALSE(keyboard.isOpen);
}

}  // namespace
}  // namespace qm
