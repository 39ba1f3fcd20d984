#pragma once

#include <string>

namespace qm {

/// A picture, named by its resource path ("Img/Item/Mtl_Coin"). The renderer makes its pixels on first
/// use, at the size it is shown. An empty path draws nothing.
struct Picture {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Picture&) const = default;
};

}  // namespace qm
