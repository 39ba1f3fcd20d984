/*
 * Maps a list of any length onto a fixed set of slots, one page at a time. After the list changes,
 * `UpdateMaxPageCnt` has to run before a page is drawn, because drawing relies on the stored page
 * count. Turning, resetting and the timed refresh all end in `UpdatePage`, which sets the pager
 * and has the subclass draw each visible element.
 */
#include "ui/paged_window.hpp"

#include <algorithm>

#include "foundation/format.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/ui_lookup.hpp"
#include "scene/sound.hpp"

namespace qm {
namespace {

constexpr float kRefreshSeconds = 1;

Node FindOr(const Node& parent, std::string_view path, const Node& fallback) {
    const Node found = parent.Find(path);
    return found ? found : fallback;
}

// Depth 1 yields the children and depth 2 the grandchildren, in child order, which becomes the
// order of the elements.
void CollectAtDepth(const Node& node, int depth, std::vector<Node>& found) {
    if (depth == 0) return found.push_back(node);
    for (const Node& child : node.Children()) CollectAtDepth(child, depth - 1, found);
}

}  // namespace

PagedWindow::PagedWindow(const WindowSetup& setup, int contCnt, int hierarchyCnt)
    : Window{setup}, pager_{FindOr(Bg, "SwBtn", Bg)}, pageSize_{static_cast<std::size_t>(contCnt)} {
    CollectAtDepth(FindOr(Bg, "Page/Cont", Bg.Find("Page")), hierarchyCnt, slots_);
    Ugui::SetBtnOnClk(pager_, "LeftBtn", [this] { Turn(-1); });
    Ugui::SetBtnOnClk(pager_, "RightBtn", [this] { Turn(+1); });
}

void PagedWindow::UpdateMaxPageCnt() {
    // Rounds up: 21 elements at 10 a page give (21 + 9) / 10 = 3 pages. An empty list still counts
    // as one page, which keeps the range in `Turn` valid. The page size must not be 0.
    pageCount_ = std::max(1, static_cast<int>((ElementCount() + pageSize_ - 1) / pageSize_));
    pageNo_ = std::min(pageNo_, pageCount_);
}

void PagedWindow::ResetPage() {
    pageNo_ = 1;
    UpdatePage();
}

void PagedWindow::UpdatePage() {
    // Left to the first draw because a virtual call in the base constructor would not reach the
    // subclass. `exchange` returns the old flag, so this happens once.
    if (!std::exchange(areSlotsReady_, true)) {
        for (const Node& slot : slots_) InitPageCont(slot);
    }
    Ugui::SetTxt(pager_, "PageNo", Format("{0} / {1}", pageNo_, pageCount_));
    Ugui::SetIntrct(pager_, "LeftBtn", pageNo_ != 1);
    Ugui::SetIntrct(pager_, "RightBtn", pageNo_ != pageCount_);

    SetCont(pageSize_ * (pageNo_ - 1));
}

void PagedWindow::SetCont(std::size_t first) {
    std::size_t index = first;
    const std::size_t end = std::min(first + pageSize_, ElementCount());
    for (const Node& slot : slots_) {
        slot.SetActive(index < end);
        if (index < end) DrawElement(slot, index++);
    }
}

void PagedWindow::StartRefreshing() {
    // Without this, a second start would leave two loops redrawing the page.
    StopRefreshing();
    refresh_ = Ic::Ins().Do(UpdateInfo());
}

Routine PagedWindow::UpdateInfo() {
    while (true) {
        UpdatePage();
        co_await Seconds(kRefreshSeconds);
    }
}

void PagedWindow::Turn(int pages) {
    Au::Ins().PlaySeSwBtn();
    pageNo_ = std::clamp(pageNo_ + pages, 1, pageCount_);
    UpdatePage();
}

}  // namespace qm
