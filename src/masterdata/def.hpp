#pragma once

#include <string_view>

#include "build_settings.hpp"
#include "foundation/calculation.hpp"
#include "foundation/text_compression.hpp"

namespace qm {

/// The game's fixed numbers.
struct Def {
    // Island levels: the highest, and those at which quests, birds, the review request and visits begin.
    static constexpr int IL_MAX_LV = 500;
    static constexpr int FUNK_QST_NEED_LV = 20;
    static constexpr int BIRD_NEED_IL_LV = 15;
    static constexpr int REVIEW_IL_LV = 27;
    static constexpr int OTHER_IL_LV = 30;

    /// Islands whose gift can be taken between two daily resets.
    static constexpr int OTHER_MAX = 3;
    /// Crystals for one dig.
    static constexpr int GACHA_VAL = 50;
    static constexpr int PNL_MAX_CNT = 29 * 29;
    /// The first data version whose backups and visit copies are gzip; older ones are raw deflate.
    static constexpr int CMP_VER = Str::kFirstGzipVersion;

    static constexpr int XMAS_MONTH = 12;
    static constexpr int XMAS_DAY1 = 24;
    static constexpr int XMAS_DAY2 = 25;

    // Collecting every balloon at once pauses this many seconds after this many panels.
    static constexpr float BALLOON_GET_SPD = 0.1f;
    static constexpr int BALLOON_GET_CNT = 5;

    static constexpr std::string_view MAIL_TO_CONTACT = build::kSupportMail;
    static constexpr std::string_view URL_GOOGLE_PLAY = build::kStoreUrl;
    static constexpr std::string_view URL_PELLWICK = build::kPellwickUrl;

    // Seconds until the next balloon (FV: in a fever), bird or offer. Both ends can be drawn.
    static constexpr Mm<int> BALLOON_TIME{40, 75};
    static constexpr Mm<int> BALLOON_FV_TIME{1, 3};
    static constexpr Mm<int> BIRD_WHITE_TIME{20, 120};
    static constexpr Mm<int> BIRD_BLUE_TIME{160, 200};
    static constexpr Mm<int> MOVIE_ICON_TIME{180, 200};
    static constexpr Mm<int> MOVIE_BALLOON_TIME{220, 240};
    static constexpr Mm<int> MOVIE_BIRD_TIME{260, 300};

    // Crystals from a blue bird, before its bonuses, and from the video icon.
    static constexpr Mm<int> BIRD_BLUE_VAL{4, 8};
    static constexpr Mm<int> MOVIE_ICON_REWARD{10, 40};
};

}  // namespace qm
