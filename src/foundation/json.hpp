#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/stopping.hpp"
#include "foundation/convert.hpp"

/// Values as JSON and back: numbers, flags, texts, dates, enums (as numbers, but as member names where they
/// key a map), optionals, vectors, maps and records. A record lists what it stores, which needs no include:
///
///     static void Stored(auto& self, auto member) {
///         member("Id", self.Id);
///         member("lv", self.lv_);
///     }
///
/// Reading is strict: a value that does not fit its type throws JsonError, and is never wrapped or cut.
/// A member that the text lacks keeps its value; null reads as an empty text, list or map, or a new record.
namespace qm {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ample for a saved table: the book, the largest, has about 200.
inline constexpr int kMostJsonMembers = 1000;

/// Skips the U+0000 characters that the cipher leaves at the end of a text. `mostMembers` is for all of the
/// text's objects together.
[[nodiscard]] Json ParseJson(std::string_view text, int mostMembers = kMostJsonMembers);
/// Without white space.
[[nodiscard]] std::string DumpJson(const Json& json);

namespace json_detail {

/// The characters of a text as the parser walks them, which look for a stop at every 64 KiB: one text of a
/// backup may fill 32 MiB, and the parser stops for nothing else while it reads a single long value.
class StoppableChars {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    StoppableChars() = default;
    explicit StoppableChars(const char* at) : at_{at} {}

    reference operator*() const { return *at_; }
    StoppableChars& operator++() {
        ++at_;
        // Each address is passed once, so this is met once a stretch.
        if (reinterpret_cast<std::uintptr_t>(at_) % kStretch == 0) Stopping::ThrowIfAsked();
        return *this;
    }
    StoppableChars operator++(int) {
        const StoppableChars was = *this;
        ++*this;
        return was;
    }
    bool operator==(const StoppableChars&) const = default;

private:
    static constexpr std::uintptr_t kStretch = Stopping::kBytesBetweenLooks;

    const char* at_ = nullptr;
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

void Expect(bool fits, std::string_view expected, const Json& found);

/// Frees a parsed value from its leaves up. The library's own teardown first moves every value of a list onto
/// a stack of its own, which for a list of millions of values takes a good part of a second that no stop can
/// cut short.
void TakeApart(Json& json) noexcept;

/// From this length on, a text may hold a value worth taking apart.
inline constexpr std::size_t kLongText = std::size_t{1} << 16;

/// A parsed value, taken apart when it goes.
struct Parsed {
    // Not braces, which would make a list of one of it.
    explicit Parsed(Json parsed) : json(std::move(parsed)) {}
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
    ~Parsed() { TakeApart(json); }

    Json json;
};

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return Cvt::EnumLabel(key);
    } else if constexpr (std::integral<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key KeyFrom(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else {
        if constexpr (NamedEnum<Key>) {
            if (const auto member = EnumFromName<Key>(text)) return *member;
        }
        const auto number = Cvt::TryParse<std::conditional_t<NamedEnum<Key>, int, Key>>(text);
        if (!number) throw JsonError{"Unknown JSON key \"" + text + '"'};
        return static_cast<Key>(*number);
    }
}

template <std::integral T>
T Integer(const Json& json) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    Expect(fits, "a whole number in range", json);
    return json.get<T>();
}

}  // namespace json_detail

template <class T>
[[nodiscard]] Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json{};
    } else if constexpr (Map<T>) {
        auto object = Json::object();
        for (const auto& [key, entry] : value) object[KeyText(key)] = ToJson(entry);
        return object;
    } else if constexpr (std::ranges::range<T>) {
        auto array = Json::array();
        for (const auto& entry : value) array.push_back(ToJson(entry));
        return array;
    } else {
        auto object = Json::object();
        T::Stored(value, [&](const char* name, const auto& member) { object[name] = ToJson(member); });
        return object;
    }
}

template <class T>
[[nodiscard]] T FromJson(const Json& json) {
    using namespace json_detail;
    if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), "true or false", json);
        return json.get<bool>();
    } else if constexpr (std::integral<T>) {
        return Integer<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Integer<int>(json));
    } else if constexpr (std::floating_point<T>) {
        Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number",
               json);
        return json.get<T>();
    } else if constexpr (std::same_as<T, DateTime>) {
        const auto time = DateTime::Parse(FromJson<std::string>(json));
        Expect(time.has_value(), "a date", json);
        return time.value_or(DateTime{});
    } else {
        T value{};
        if (json.is_null()) return value;
        if constexpr (std::same_as<T, std::string>) {
            Expect(json.is_string(), "a text", json);
            json.get_to(value);
        } else if constexpr (Optional<T>) {
            value = FromJson<typename T::value_type>(json);
        } else if constexpr (List<T>) {
            Expect(json.is_array(), "a list", json);
            for (const auto& entry : json) {
                // A list of a backup may hold millions of values.
                Stopping::ThrowIfAskedAt(value.size());
                value.push_back(FromJson<typename T::value_type>(entry));
            }
        } else if constexpr (Map<T>) {
            Expect(json.is_object(), "a map", json);
            for (const auto& [key, entry] : json.get_ref<const Json::object_t&>()) {
                value.insert_or_assign(KeyFrom<typename T::key_type>(key),
                                       FromJson<typename T::mapped_type>(entry));
            }
        } else {
            Expect(json.is_object(), "a record", json);
            T::Stored(value, [&]<class Member>(const char* name, Member& member) {
                if (const auto found = json.find(name); found != json.end())
                    member = FromJson<Member>(*found);
            });
        }
        return value;
    }
}

/// Json::sax_parse of the whole text, which may be stopped as it goes.
template <class Sax>
bool ParseJsonEvents(std::string_view text, Sax& sax) {
    return Json::sax_parse(json_detail::StoppableChars{text.data()},
                           json_detail::StoppableChars{text.data() + text.size()}, &sax);
}

template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

template <class T>
[[nodiscard]] T FromJsonText(std::string_view text, int mostMembers = kMostJsonMembers) {
    if (text.size() < json_detail::kLongText) return FromJson<T>(ParseJson(text, mostMembers));
    const json_detail::Parsed parsed{ParseJson(text, mostMembers)};
    return FromJson<T>(parsed.json);
}

}  // namespace qm
