#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.hpp"
#include "masterdata/ids/item_id.hpp"
#include "model/records/book.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The book of goods, which is also where the find of a gold or platinum pickaxe (Pickel) is chosen.
class BookWin final : public Singleton<BookWin>, public WindowSwitchPage<const Book*> {
public:
    BookWin();
    void Localize() override;

    /// Every entry can be chosen. The pickaxe is spent only on a choice.
    void OpenPickelView(ItemId pickaxe);
    /// Shows the entry with this number.
    void OpenInfoWin(int no);

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override { pickaxe_.reset(); }
    void InitPageCont(const Node& cell) override;
    void UpdatePageCont(const Node& cell, const Book* const& entry) override;

    void AskToChoose(ItemId pickaxe, ObjId kind);
    void Choose(ItemId pickaxe, ObjId kind);

    Node infoWin_;
    /// Set for as long as the pickaxe view lasts.
    std::optional<ItemId> pickaxe_;
    /// Of the goods in the info panel, for sharing.
    std::string slctName_;
};

}  // namespace qm
