#pragma once

#include "foundation/singleton.hpp"
#include "masterdata/ids/item_id.hpp"
#include "ui/window.hpp"

namespace qm {

/// The book of goods, which is also where a pickaxe's find is chosen.
class BookWin final : public Singleton<BookWin>, public Window {
public:
    BookWin() : Window{{.name = "BookWin"}} {}
    void OpenPickelView(ItemId /*pickaxe*/) { Open(); }
};

}  // namespace qm
