#pragma once

namespace qm {

/// The base of a class that is used through a reference: destroyed virtually, never copied or sliced.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace qm
