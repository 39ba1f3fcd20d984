/*
 * Converts a parsed YAML document into a tree of its own and reads typed values from it. Every
 * failure goes out as an `AssetError` with a place in the file. Looking a key up also marks it as
 * read, which `CheckAllRead` relies on afterwards to find misspelt keys, so that check belongs
 * after all the reading is done.
 */
#include "engine/core/data_tree.hpp"

#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace qm {
namespace {

DataTree Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    // The parser counts lines from zero, editors from one. All nodes share one copy of the file
    // name.
    DataTree tree{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        tree.kind = DataTree::Kind::Scalar;
        tree.text = node.Scalar();
    } else if (node.IsSequence()) {
        tree.kind = DataTree::Kind::List;
        for (const auto& item : node) tree.items.push_back(Convert(item, file));
    } else if (node.IsMap()) {
        for (const auto& entry : node) {
            DataTree& value = tree.items.emplace_back(Convert(entry.second, file));
            value.key = entry.first.Scalar();
            // Points at the key instead of the value, which for a nested block begins on a later
            // line.
            value.line = entry.first.Mark().line + 1;
        }
    }
    return tree;
}

template <class Number>
Number ReadNumber(const DataTree& tree) {
    Number number{};
    const char* end = tree.text.data() + tree.text.size();
    const auto [stop, error] = std::from_chars(tree.text.data(), end, number);
    // The whole text has to be used up: 12px stops at the p and fails, as does 1.5 read as an int.
    // A number too large for the type is reported through `error`.
    if (error != std::errc{} || stop != end) tree.Fail("expected a number, not '" + tree.text + "'");
    return number;
}

template <class Vector>
Vector ReadVector(const DataTree& tree) {
    if (tree.IsScalar()) return Vector{tree.As<float>()};
    if (std::ssize(tree.List()) != Vector::length())
        tree.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) vector[i] = tree.items[i].As<float>();
    return vector;
}

}  // namespace

DataTree DataTree::Load(const std::filesystem::path& path) {
    try {
        return Convert(YAML::LoadFile(path), std::make_shared<const std::string>(path));
    } catch (const YAML::BadFile&) {
        // Caught ahead of the general YAML exception, from which it derives, because a file that
        // cannot be opened has no line to name.
        throw AssetError{path.string() + ": cannot be read"};
    } catch (const YAML::Exception& error) {
        throw AssetError{fmt::format("{}:{}: {}", path.string(), error.mark.line + 1, error.msg)};
    }
}

const DataTree* DataTree::Find(std::string_view name) const {
    if (!IsMap()) Fail("expected a map");
    const auto found = std::ranges::find(items, name, &DataTree::key);
    if (found == items.end()) return nullptr;
    // The lookup itself counts as reading, whatever the caller then does with the value.
    found->wasRead = true;
    return &*found;
}

const DataTree& DataTree::operator[](std::string_view name) const {
    const DataTree* value = Find(name);
    if (!value) Fail(fmt::format("'{}' is missing", name));
    return *value;
}

const std::vector<DataTree>& DataTree::List() const {
    if (!IsList()) Fail("expected a list");
    return items;
}

template <>
std::string DataTree::As() const {
    if (!IsScalar()) Fail("expected a text");
    return text;
}

template <>
bool DataTree::As() const {
    // Lists and maps have no text, so they fail here as well.
    if (text != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

// clang-format off
template <> int DataTree::As() const { return ReadNumber<int>(*this); }
template <> float DataTree::As() const { return ReadNumber<float>(*this); }
template <> Vec2 DataTree::As() const { return ReadVector<Vec2>(*this); }
template <> Vec3 DataTree::As() const { return ReadVector<Vec3>(*this); }
template <> Vec4 DataTree::As() const { return ReadVector<Vec4>(*this); }
// clang-format on

std::size_t DataTree::Fingerprint() const {
    constexpr std::size_t kPrime = 1'099'511'628'211;
    const std::hash<std::string> hash;
    std::size_t print = hash(text);
    for (const DataTree& item : items) {
        // The rotation makes the order of the items count. File and line are left out. `std::hash`
        // only promises equal results within one run, so a fingerprint should not be stored.
        print = (std::rotl(print, 17) ^ hash(item.key)) * kPrime + item.Fingerprint();
    }
    return print;
}

void DataTree::MarkAllRead() const {
    wasRead = true;
    for (const DataTree& item : items) item.MarkAllRead();
}

void DataTree::CheckAllRead() const {
    for (const DataTree& item : items) {
        // List items have no key to be looked up by, so they are not tested themselves, but the
        // maps inside them are.
        if (IsMap() && !item.wasRead) item.Fail("unknown key '" + item.key + "'");
        item.CheckAllRead();
    }
}

void DataTree::Fail(const std::string& problem) const {
    // The question mark stands in for trees that were built without a file.
    throw AssetError{fmt::format("{}:{}: {}", file ? *file : "?", line, problem)};
}

}  // namespace qm
