/*
 * Checks how a two-level paged window numbers its slots when they lie in two groups. The subclass
 * rearranges a borrowed window, then writes each entry's number into its slot's name. Group name
 * plus slot name thus shows where every entry landed.
 */
#include "ui/paged_window.hpp"

#include <gmock/gmock.h>

#include "foundation/scene_roots.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

/// Borrows the records' window, whose six rows it sorts into two groups of three.
class GroupedWindow : public WindowSwitchPage<int> {
public:
    // Regroup runs while the base's arguments are built, so both groups exist before the base
    // constructor starts.
    GroupedWindow() : WindowSwitchPage{{.name = Regroup(), .closeBtn = ""}, 6, 2} {}

    [[nodiscard]] std::vector<std::string> ShownSlots() const {
        std::vector<std::string> paths;
        for (const Node& slot : Slots()) {
            if (slot.IsActive()) paths.push_back(slot.Parent().Name() + slot.Name());
        }
        return paths;
    }

private:
    static std::string_view Regroup() {
        const Node page = Tf::Ins().Canvas().Find("Window/RcdWin/Bg/Page");
        // The copy is taken before the groups join the page and outlives the moves, which change
        // the page's children.
        const std::vector<Node> rows(page.Children().begin(), page.Children().end());
        const std::array groups{page.GetWorld().Create("a", page), page.GetWorld().Create("b", page)};
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].SetParent(groups.at(i / 3));
        return "RcdWin";
    }

    void UpdatePageCont(const Node& slot, const int& number) override {
        slot.SetName(std::to_string(number));
    }
};

TEST(PagedWindow, WithTwoLevelsCountsOnFromOneGroupOfSlotsToTheNext) {
    const Player player{IslandAfterTutorial()};
    GroupedWindow window;
    window.SetViewList({1, 2, 3, 4});
    window.ResetPage();
    EXPECT_THAT(window.ShownSlots(), testing::ElementsAre("a1", "a2", "a3", "b4"));

    // Six slots hold 1 to 6, so the seventh entry needs a second page.
    window.SetViewList({1, 2, 3, 4, 5, 6, 7});
    window.UpdatePage();
    EXPECT_THAT(window.ShownSlots(), testing::ElementsAre("a1", "a2", "a3", "b4", "b5", "b6"));
    EXPECT_EQ(window.MaxPageCnt(), 2);
}

}  // namespace
}  // namespace qm
