#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/grid.hpp"

namespace qm {

/// The keys of the store. Each table has one, and so has each panel and each object, so that a change writes
/// only what changed.
struct SaveKeys {
    static constexpr std::string_view SAVE_PLAY_TIME = "SAVE_PLAY_TIME";
    static constexpr std::string_view SAVE_QST_RESET_TIME = "SAVE_QST_RESET_TIME";
    static constexpr std::string_view SAVE_QUIT_TIME = "SAVE_QUIT_TIME";
    static constexpr std::string_view SAVE_ISLAND = "SAVE_ISLAND";
    static constexpr std::string_view SAVE_SETTING = "SAVE_SETTING";
    static constexpr std::string_view SAVE_TUTORIAL = "SAVE_TUTORIAL";
    static constexpr std::string_view SAVE_BOOK_DIC = "SAVE_BOOK_DIC";
    static constexpr std::string_view SAVE_QUEST_DIC = "SAVE_QUEST_DIC";
    static constexpr std::string_view SAVE_ITEM_DIC = "SAVE_ITEM_DIC";
    static constexpr std::string_view SAVE_ITEM_TIME = "SAVE_ITEM_TIME";
    static constexpr std::string_view SAVE_ACV_DIC = "SAVE_ACV_DIC";
    static constexpr std::string_view SAVE_RCD_DIC = "SAVE_RCD_DIC";
    static constexpr std::string_view SAVE_SHOP_DIC = "SAVE_SHOP_DIC";
    static constexpr std::string_view SAVE_DVLP_DIC = "SAVE_DVLP_DIC";
    static constexpr std::string_view SAVE_TTR_DIC = "SAVE_TTR_DIC";
    static constexpr std::string_view SAVE_DRS_DIC = "SAVE_DRS_DIC";
    static constexpr std::string_view SAVE_PNL_LST = "SAVE_PNL_LST";
    /// By itself, the list of instance ids.
    static constexpr std::string_view SAVE_OBJ_DIC = "SAVE_OBJ_DIC";

    [[nodiscard]] static std::string PanelKey(int pnlId) {
        return std::string{SAVE_PNL_LST} + std::to_string(pnlId);
    }
    [[nodiscard]] static std::string ObjectKey(int objId) {
        return std::string{SAVE_OBJ_DIC} + std::to_string(objId);
    }

    /// The panel whose key this is, as `PanelKey` writes it.
    [[nodiscard]] static std::optional<int> PanelIdOf(std::string_view key) {
        return NumberAfter(SAVE_PNL_LST, key, Grid::kPanelCount - 1);
    }
    /// The object whose key this is, as `ObjectKey` writes it; not the id list's own key.
    [[nodiscard]] static std::optional<int> ObjectIdOf(std::string_view key) {
        return NumberAfter(SAVE_OBJ_DIC, key, std::numeric_limits<int>::max());
    }

private:
    /// What follows `prefix`, when it is a number from 0 to `most` written in decimal as `std::to_string`
    /// writes it: digits only, no sign, no zero in front but for 0 itself, and nothing after.
    [[nodiscard]] static std::optional<int> NumberAfter(std::string_view prefix, std::string_view key,
                                                        int most) {
        if (!key.starts_with(prefix)) return std::nullopt;
        const std::string_view digits = key.substr(prefix.size());
        if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc{} || end != digits.data() + digits.size() || number > most)
            return std::nullopt;
        return number;
    }
};

}  // namespace qm
