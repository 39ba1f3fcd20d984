/*
 * Keeps enciphered texts in the host's preference store. Keys and values pass through the same
 * cipher on the way in, and each lookup enciphers its key again, so a key must encipher to the
 * same text every time to be found. The store is fetched from the current run at each call.
 */
#include "foundation/save_store.hpp"

#include "engine/platform/platform.hpp"
#include "foundation/cipher.hpp"

namespace qm::Sd {
namespace {

PreferenceStore& Store() {
    return Run::Current().Host().Store();
}

std::string Encipher(std::string_view text) {
    return Crypt::Ins().En(text);
}

}  // namespace

void Set(std::string_view key, std::string_view text) {
    Store().Put(Encipher(key), Encipher(text));
}

bool HasKey(std::string_view key) {
    return Store().Has(Encipher(key));
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const std::string& stored : Store().Keys()) {
        try {
            // Deciphering leaves padding of U+0000 at the end, which would keep the key from
            // equalling the name it was written under.
            std::string key = Crypt::Ins().De(stored);
            while (key.ends_with('\0')) key.pop_back();
            keys.push_back(std::move(key));
        } catch (const std::exception&) {
            // Not one of ours: nothing reads it.
        }
    }
    return keys;
}

std::string Get(std::string_view key) {
    std::string text;
    Get(key, text);
    return text;
}

bool Get(std::string_view key, std::string& text) {
    const auto stored = Store().Get(Encipher(key));
    // An absent key also clears `text`, so no earlier content survives.
    text = stored ? Crypt::Ins().De(*stored) : "";
    return stored.has_value();
}

void Del(std::string_view key) {
    Store().Delete(Encipher(key));
}

void DelAll() {
    Store().DeleteAll();
}

PreferenceStore::Hold Hold() {
    return PreferenceStore::Hold{Store()};
}

void Freeze() {
    Store().Freeze();
}

}  // namespace qm::Sd
