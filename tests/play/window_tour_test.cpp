/*
 * Tours the game's windows in two languages on three shapes of screen, and checks that texts can
 * be read and buttons tapped. WindowTour plays the game and calls Inspector::Visit() at its stops,
 * which walks the active nodes and collects faults instead of failing at once. The test reports
 * them after the tour, along with windows that were never shown and log lines about missing texts.
 */
#include "support/window_tour.hpp"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "support/log_recorder.hpp"

namespace qm {
namespace {

constexpr float kLeastTextSize = 14;
constexpr float kLeastButtonSize = 56;
// Allowance for sizes and edges that are not whole, so a button of 55.6 passes although the least
// size is 56.
constexpr float kRounding = 0.5f;
constexpr std::string_view kMissingKey = "翻訳キー";

/// Goes over whatever is on screen at each stop, and keeps each fault once.
class Inspector {
public:
    // The stop and the screen are set before the walk, because Require() and IsOnScreen() use
    // them.
    void Visit(Player& player, const std::string& stop) {
        stop_ = stop;
        screen_ = {Vec2{-kRounding}, player.GetWorld().ScreenSize() + kRounding};
        for (const Node& holder : {player.Find("Window"), Tf::Ins().Canvas()}) {
            // The lookup enters a window as false even while it is hidden, so one that is never
            // shown is still in the map at the end.
            for (const Node& window : holder.Children()) wasShown[window.Name()] |= window.IsShown();
        }
        Inspect(Tf::Ins().Canvas());
    }

    /// Each with the first stop at which it was seen.
    std::map<std::string, std::string> faults;
    std::map<std::string, bool> wasShown;

private:
    // An inactive node ends the walk of its branch, so nothing beneath it is judged.
    void Inspect(const Node& node) {
        if (!node.IsActive()) return;
        if (const auto text = node.Get<Text>()) InspectText(node, *text);
        if (node.Get<Button>()) {
            const Vec2 size = Canvas::Locate(node).box.Size();
            // The shorter side decides, so a wide but flat button is a fault.
            Require(std::min(size.x, size.y) > kLeastButtonSize - kRounding, node, "is a small button");
            Require(IsOnScreen(node), node, "leaves the screen");
        }
        for (const Node& child : node.Children()) Inspect(child);
    }

    void InspectText(const Node& node, const Text& text) {
        // An empty text is accepted only when it is fully transparent, and the other checks are
        // skipped for it.
        if (text.text.empty()) return Require(text.color.a == 0, node, "is empty");
        const std::string says = "(" + text.text + ") ";
        Require(!text.Overflows(), node, says + "overflows");
        Require(IsOnScreen(node), node, says + "leaves the screen");
        Require(text.ShownSize() >= kLeastTextSize, node, says + "is too small to read");
        Require(!text.HasMissingGlyph(), node, says + "lacks a glyph");
        // A brace left in the text is a placeholder that got no value, as in "Lv {0}".
        Require(text.text.find('{') == std::string::npos, node, says + "has a gap left unfilled");
    }

    // Two opposite corners are enough, since both boxes are upright rectangles.
    [[nodiscard]] bool IsOnScreen(const Node& node) const {
        const Box box = Canvas::ScreenBox(node);
        return screen_.Contains(box.min) && screen_.Contains(box.max);
    }

    void Require(bool holds, const Node& node, const std::string& fault) {
        // try_emplace() keeps the first stop when the same fault turns up again.
        if (!holds) faults.try_emplace(node.Path() + ' ' + fault, stop_);
    }

    std::string stop_;
    Box screen_;
};

struct Machine {
    const char* name;
    SystemLanguage language;
    Vec2 screen;

    // PrintToStringParamName builds the test names from this, so a machine's name must be unique
    // and made of letters, digits or underscores.
    friend void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }
};

class EveryWindow : public testing::TestWithParam<Machine> {};

TEST_P(EveryWindow, IsReadableAndCanBeTapped) {
    // Declared before the tour, so that it is there for whatever the tour logs. The inspector also
    // has to outlive the tour, whose callback refers to it.
    const LogRecorder log;
    Inspector inspector;
    WindowTour tour{GetParam().language,
                    [](HeadlessPlatform& host) { host.Display().size = GetParam().screen; },
                    [&](Player& player, const std::string& stop) { inspector.Visit(player, stop); }};
    tour.Windows();
    tour.Catalogue();

    // ADD_FAILURE() does not stop the test, so one run lists all the faults found.
    for (const auto& [fault, stop] : inspector.faults) ADD_FAILURE() << stop << ": " << fault;
    for (const auto& [window, wasShown] : inspector.wasShown)
        EXPECT_TRUE(wasShown) << window << " was never shown";
    for (const std::string& line : log.lines) {
        // Having no text is how a tutorial step goes without an instruction.
        if (line.find("[Key]:Ttr_") != std::string::npos) continue;
        EXPECT_EQ(line.find(kMissingKey), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Tour, EveryWindow,
                         testing::Values(Machine{"English4to3", SystemLanguage::English, {1024, 768}},
                                         Machine{"English16to9", SystemLanguage::English, {1280, 720}},
                                         Machine{"English21to9", SystemLanguage::English, {2520, 1080}},
                                         Machine{"Japanese4to3", SystemLanguage::Japanese, {1024, 768}},
                                         Machine{"Japanese16to9", SystemLanguage::Japanese, {1280, 720}},
                                         Machine{"Japanese21to9", SystemLanguage::Japanese, {2520, 1080}}),
                         testing::PrintToStringParamName{});

}  // namespace
}  // namespace qm
