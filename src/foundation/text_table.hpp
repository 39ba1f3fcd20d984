#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/convert.hpp"
#include "foundation/shortcuts.hpp"

namespace qm {

/// A localisation table: one kind of text in one language. A failed lookup is logged and gives "".
template <NamedEnum Key>
class Lc {
public:
    using Dictionary = std::unordered_map<Key, std::string_view>;

    /// The dictionary is not copied, so it must outlive the table.
    void SetDic(const Dictionary& dic) { dic_ = &dic; }
    void SetDic(const Dictionary&&) = delete;

    [[nodiscard]] std::string Get(Key key) const {
        if (!dic_) {
            Sc::Log("dicが初期化されていません");
            return {};
        }
        if (const auto found = dic_->find(key); found != dic_->end()) return std::string{found->second};
        Sc::Log("定義されていない翻訳キーが指定されました。\n[Key]:" + Cvt::EnumLabel(key));
        return {};
    }

private:
    const Dictionary* dic_ = nullptr;
};

}  // namespace qm
