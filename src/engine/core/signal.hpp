#pragma once

#include <functional>
#include <vector>

namespace qm {

/// A list of listeners, called in the order they were added.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;
    using Id = int;

    Id Add(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(Id id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.clear(); }

    void operator()(Arguments... arguments) const {
        const auto entries = entries_;  // A listener may add or remove listeners.
        for (const auto& entry : entries) entry.listener(arguments...);
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };

    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace qm
