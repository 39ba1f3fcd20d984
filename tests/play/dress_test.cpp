/*
 * Opens the dress window for one tree and checks the picture of its default entry and the cost of
 * choosing a dress.
 */
#include <gtest/gtest.h>

#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/dress_manager.hpp"
#include "model/save/new_island.hpp"
#include "support/player.hpp"
#include "ui/windows/dress_window.hpp"

namespace qm {
namespace {

TEST(Dress, ShowsTheObjectAsItsOwnDefaultAndSpendsTheDressChosen) {
    Player player{IslandAfterTutorial()};
    // Stocked before the window opens, so that the tap below has one to spend.
    DressMng::Ins().Increment(DressId::Tr_BigTree_Dead);
    DressWin::Ins().SetViewList(EnumValues<DressId>());
    DressWin::Ins().Open(kBigTreeInstance);
    EXPECT_EQ(Ugui::GetImg(player.Find("Window/DressWin/Bg/Page/Default/Img"))->picture,
              Rs::LdObjImg(ObjId::Tr_BigTree));

    player.Tap("Window/DressWin/Bg/Page/Tr_BigTree_Dead");
    EXPECT_EQ(DressMng::Ins().GetCnt(DressId::Tr_BigTree_Dead), 0);
}

}  // namespace
}  // namespace qm
