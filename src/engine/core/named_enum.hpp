#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares `enum class Name : int { ... }` whose member names can be read and written at run time.
/// Members are `A` or `A = 12`. Use it at namespace scope; a class can alias the enum.
#define QM_NAMED_ENUM(Name, ...)                       \
    enum class Name : int { __VA_ARGS__ };             \
    constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    static_assert(true)

namespace qm {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enum, parsed from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table{EnumDeclaration(E{})};
        return table;
    }

    /// In ascending order of value.
    [[nodiscard]] const std::vector<Member>& Members() const { return members_; }
    [[nodiscard]] std::string_view NameOf(int value) const;
    [[nodiscard]] std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members_;
};

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
[[nodiscard]] std::string_view EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> EnumFromName(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional{static_cast<E>(*value)} : std::nullopt;
}

/// Every member, in ascending order of value.
template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace qm
