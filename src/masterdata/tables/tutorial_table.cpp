/*
 * Assembles the tutorial's page lists, pairing a picture name with a text key for each page. Page
 * loads the picture and looks up the text whenever a list is asked for, so a list already handed
 * out keeps the language it was made in.
 */
#include "masterdata/tables/tutorial_table.hpp"

#include "foundation/resources.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {
namespace {

TutorialItem Page(std::string_view picture, Lk text) {
    // Lm::Get must run on each call; keeping the result in a static would freeze the language of
    // the first call.
    return {Rs::LdTtrImg(picture), Lm::Get(text)};
}

}  // namespace

// clang-format off
TtrDef::Pages TtrDef::Ttr0() {
    return {
        Page("0-1", Lk::Ttr0_1),
        Page("0-2", Lk::Ttr0_2),
        Page("0-3", Lk::Ttr0_3),
    };
}

TtrDef::Pages TtrDef::Ttr5() {
    // Picture names and text keys are numbered separately, so both must be given: here picture 1-6
    // serves Ttr5_3 and Ttr5_4, each with its own text.
    return {
        Page("1-1", Lk::Ttr5_1),
        Page("1-2", Lk::Ttr5_2),
        Page("1-6", Lk::Ttr5_3),
        Page("1-6", Lk::Ttr5_4),
        Page("4-0", Lk::Ttr5_5),
    };
}

TtrDef::Pages TtrDef::Ttr1() {
    return {
        Page("1-1", Lk::Ttr1_1),
        Page("1-3", Lk::Ttr1_2),
        Page("1-4", Lk::Ttr1_3),
        Page("1-5", Lk::Ttr1_4),
        Page("1-7", Lk::Ttr1_5),
    };
}

TtrDef::Pages TtrDef::Ttr2() {
    return {
        Page("1-7", Lk::Ttr2_1),
        Page("2-1", Lk::Ttr2_2),
        Page("0-1", Lk::Ttr2_3),
        Page("2-2", Lk::Ttr2_4),
    };
}

TtrDef::Pages TtrDef::Ttr3() {
    return {
        Page("3-0", Lk::Ttr3_1),
        Page("3-0", Lk::Ttr3_2),
        Page("3-1", Lk::Ttr3_3),
        Page("0-2", Lk::Ttr3_4),
        Page("0-1", Lk::Ttr3_5),
    };
}

TtrDef::Pages TtrDef::Ttr4() {
    return {
        Page("0-1", Lk::Ttr4_1),
        Page("3-2", Lk::Ttr4_2),
        Page("3-2", Lk::Ttr4_3),
        Page("0-1", Lk::Ttr4_4),
        Page("0-3", Lk::Ttr4_5),
        Page("0-2", Lk::Ttr4_6),
    };
}

TtrDef::Pages TtrDef::OtherIsland() {
    return {
        Page("100-1", Lk::TtrOther_1),
        Page("100-2", Lk::TtrOther_2),
    };
}
// clang-format on

TtrDef::Pages TtrDef::GetTtr(TtrNo no) {
    // Only Ttr_Other can be fetched by number. Any other value gives an empty list, so a caller
    // must be ready for no pages; the remaining lists are reached through their own functions.
    return no == TtrNo::Ttr_Other ? OtherIsland() : Pages{};
}

}  // namespace qm
