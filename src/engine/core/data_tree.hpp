#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace qm {

/// A fault in an asset; the message names the file and, where there is one, the line.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value from a YAML file that remembers where it was written and whether anything has read it, so
/// that a wrong value or a misspelt key is reported with its file and line.
struct DataTree {
    enum class Kind { Scalar, List, Map };

    Kind kind = Kind::Map;
    std::string key;              ///< Its key in the map that holds it.
    std::string text;             ///< A scalar's text.
    std::vector<DataTree> items;  ///< A list's or a map's values, in order.
    std::shared_ptr<const std::string> file;
    int line = 0;
    mutable bool wasRead = false;

    /// A key without a value reads as an empty map.
    static DataTree Load(const std::filesystem::path& path);

    [[nodiscard]] bool IsScalar() const { return kind == Kind::Scalar; }
    [[nodiscard]] bool IsList() const { return kind == Kind::List; }
    [[nodiscard]] bool IsMap() const { return kind == Kind::Map; }

    /// The value under a key of this map, or null.
    [[nodiscard]] const DataTree* Find(std::string_view name) const;
    [[nodiscard]] const DataTree& operator[](std::string_view name) const;
    [[nodiscard]] const std::vector<DataTree>& List() const;

    /// T is bool, int, float, std::string or a vector; one number stands for all of a vector's.
    template <class T>
    [[nodiscard]] T As() const;

    template <class T>
    [[nodiscard]] T Get(std::string_view name, T fallback) const {
        const DataTree* value = Find(name);
        return value ? value->As<T>() : std::move(fallback);
    }

    /// Reads one of several words; the first option is the default.
    template <class T>
    [[nodiscard]] T Choose(std::string_view name,
                           std::initializer_list<std::pair<std::string_view, T>> options) const {
        const DataTree* value = Find(name);
        if (!value) return options.begin()->second;
        for (const auto& [word, option] : options) {
            if (value->text == word) return option;
        }
        value->Fail("'" + value->text + "' is not a choice for '" + value->key + "'");
    }

    /// The same for two values that say the same, wherever they were written.
    [[nodiscard]] std::size_t Fingerprint() const;

    void MarkAllRead() const;
    /// Fails on the first key below this value that nothing has read.
    void CheckAllRead() const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

// clang-format off
template <> bool DataTree::As() const;
template <> int DataTree::As() const;
template <> float DataTree::As() const;
template <> std::string DataTree::As() const;
template <> Vec2 DataTree::As() const;
template <> Vec3 DataTree::As() const;
template <> Vec4 DataTree::As() const;
// clang-format on

}  // namespace qm
