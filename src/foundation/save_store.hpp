#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/preference_store.hpp"
#include "foundation/json.hpp"

/// Save data: values as JSON under named keys, both enciphered. All that one frame writes is committed as a
/// whole when the frame ends.
namespace qm::Sd {

/// Stores the text as it is.
void Set(std::string_view key, std::string_view text);

template <class T>
requires(!std::convertible_to<T, std::string_view>) void Set(std::string_view key, const T& value) {
    Set(key, ToJsonText(value));
}

[[nodiscard]] bool HasKey(std::string_view key);
/// Every stored key as it was written, without the cipher's padding. A key that does not decipher is left
/// out.
[[nodiscard]] std::vector<std::string> Keys();

/// The stored text followed by the cipher's padding of U+0000; empty when the key is absent.
[[nodiscard]] std::string Get(std::string_view key);
/// The same, telling whether the key is there.
bool Get(std::string_view key, std::string& text);

/// A new T when the key is absent or its text empty. Throws when the text is damaged or does not fit T.
template <class T>
[[nodiscard]] T Get(std::string_view key) {
    const std::string text = Get(key);
    return text.empty() ? T{} : FromJsonText<T>(text);
}

template <class T>
[[nodiscard]] std::vector<T> GetArray(std::string_view key) {
    return Get<std::vector<T>>(key);
}

void Del(std::string_view key);
void DelAll();

/// For work that spans frames: nothing is committed while the hold lives, and without `Keep` it is undone.
[[nodiscard]] PreferenceStore::Hold Hold();
/// Ignores every write for the rest of the run.
void Freeze();

}  // namespace qm::Sd
