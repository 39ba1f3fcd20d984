/*
 * Fetches an item's texts and picture by its id on each call, so the record stores none.
 */
#include "masterdata/records/item.hpp"

#include "foundation/resources.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {

std::string Item::Name() const {
    return Lm::ItemName(Id);
}

std::string Item::Desc() const {
    return Lm::ItemDesc(Id);
}

Picture Item::Img() const {
    return Rs::LdItemImg(Id);
}

}  // namespace qm
