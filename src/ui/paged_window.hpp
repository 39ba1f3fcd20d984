#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/scene/routine.hpp"
#include "ui/window.hpp"

namespace qm {

/// A window that shows a list page by page, whatever its elements are. Its slots lie under "Page/Cont" or
/// "Page"; "PageNo", "LeftBtn" and "RightBtn" under "SwBtn" or the background itself.
class PagedWindow : public Window {
public:
    /// Counted from 1.
    [[nodiscard]] int SlctPageNo() const { return pageNo_; }
    [[nodiscard]] int MaxPageCnt() const { return pageCount_; }

    /// Counts the pages and steps back to the last one if need be. Draws nothing.
    void UpdateMaxPageCnt();
    /// Draws the first page.
    void ResetPage();
    /// Draws the current page.
    void UpdatePage();

protected:
    /// `contCnt` elements make a page. With a `hierarchyCnt` of 2 the slots are the page's grandchildren.
    PagedWindow(const WindowSetup& setup, int contCnt, int hierarchyCnt = 1);

    /// Once for each slot, before the first page is drawn: the place to wire its click.
    virtual void InitPageCont(const Node& /*slot*/) {}

    /// For a page whose values the island changes behind it: draws it now and every second until stopped.
    void StartRefreshing();
    void StopRefreshing() { refresh_.Stop(); }

    [[nodiscard]] const std::vector<Node>& Slots() const { return slots_; }

private:
    [[nodiscard]] virtual std::size_t ElementCount() const = 0;
    virtual void DrawElement(const Node& slot, std::size_t index) = 0;

    /// Fills the slots with the elements from `first` on, and hides those left over.
    void SetCont(std::size_t first);
    Routine UpdateInfo();
    void Turn(int pages);

    Node pager_;
    std::vector<Node> slots_;
    bool areSlotsReady_ = false;
    std::size_t pageSize_;
    int pageNo_ = 1;
    int pageCount_ = 1;
    RoutineHandle refresh_;
};

/// A paged window over a list of T.
template <class T>
class WindowSwitchPage : public PagedWindow {
public:
    /// Draws nothing: `ResetPage` or `UpdatePage` follows.
    void SetViewList(std::vector<T> list) {
        viewList = std::move(list);
        UpdateMaxPageCnt();
    }

protected:
    using PagedWindow::PagedWindow;

    virtual void UpdatePageCont(const Node& slot, const T& data) = 0;

    std::vector<T> viewList;

private:
    [[nodiscard]] std::size_t ElementCount() const final { return viewList.size(); }
    void DrawElement(const Node& slot, std::size_t index) final { UpdatePageCont(slot, viewList[index]); }
};

}  // namespace qm
