#pragma once

#include <initializer_list>

#include "foundation/ordered_map.hpp"

namespace qm {

/// A table of the records under their own `Id`, in the order given.
template <class Record>
OrderedMap<decltype(Record::Id), Record> KeyedById(std::initializer_list<Record> records) {
    OrderedMap<decltype(Record::Id), Record> table;
    for (const Record& record : records) table.emplace(record.Id, record);
    return table;
}

}  // namespace qm
