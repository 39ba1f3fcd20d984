#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

// clang-format off
/// The localisation keys (Lk) of the window texts. A prefix names the window: Lw layout, Iw panel info, Ow
/// other islands, Spw shop, Bkw book, Qsw quests, Gcw gacha, Oaw introduction, Stw settings, Tw sharing,
/// Ttr tutorial pages.
QM_NAMED_ENUM(Lk,
    GameTitle, GameTitle2, NONE, Jp, En,
    Yes, No, Ok, Cancel, Close, Back, Quit, Cnt, UpVal, Get, Del, Buy, Use, Do, Clear, Collect, ClctAll,
    Max, Another, Name, Ab, Lv, LvUp, LvVal, Hold, HoldVal, LayoutCnt, NeedLdCnt, Tmp1,
    Menu, Layout, Bag, Book, Shop, Rcd, Acv, Dvlp, Quest, Other, St, Gacha, Mail, HelpIc, Intro,
    BackupSet, BackupGet, BackupCode, SoundTest, AppVer, NewestVer,
    Land, Tree, Goods, Item, Dress, PlayTime, LvMax,
    WtSunny, WtRain, WtSnow,
    DowMon, DowTue, DowWed, DowThu, DowFri, DowSat, DowSun,
    TzMorning, TzDaytime, TzEvening, TzNight, HHMM,
    MsgIlMaxLv, MsgQuit2, MsgQuit, MsgGet, MsgGet2, MsgIlLvUp, MsgLdCntUp, MsgOpenNewFunk,
    MsgNothingObj, MsgLeaveBonus, MsgMoveObj, MsgCollect, MsgDelObjLd, MsgDelObj, MsgInputName,
    MsgYoyaku, MsgUsePickelToBook, MsgItemRemainingTime, MsgCmnNetworkErr, MsgCmnServerErr,
    MsgBalloonMovie, MsgIconMovie, MsgBirdMovie, MsgMovieConfirm, MsgMovieOk, MsgMovieNg,
    MsgBirdMovieAfter, MsgBalloonMovieAfter, MsgGetItems, MsgQstNotNet, MsgWt, MsgBackupSet,
    MsgBackupSetOk, MsgBackupIptCodeErr, MsgBackupGet, MsgBackupGetOk, MsgBackupGetLimit,
    MsgBackupGetNg, MsgBackupSaving, MsgReview, MsgError, MsgFaildOther,
    LwComp, LwPutMsg, LwPutMsg2, LwReplaceMsg, LwClctAllMsg,
    IwMove, IwChange, IwDrctLeft, IwDrctRight, IwHeightUp, IwHeightDown, IwMsgLvUp,
    OwIslandLv, OwMsg,
    SpwName, SpwNeedLv, SpwNeedItem, SpwMaxCnt,
    BkwCnt, BkwCompVal,
    MailErrSub, MailErrMsg, MailContactSub, MailContactMsg,
    QswNext, QswCnt,
    GcwConfirmMsg,
    OawPellwickTtl, OawPellwickDesc,
    StwBgm, StwEs, StwSe, StwHelpIc, StwFast,
    TwMainMsg, TwOtherMsg,
    Ttr0_1, Ttr0_2, Ttr0_3,
    Ttr5_1, Ttr5_2, Ttr5_3, Ttr5_4, Ttr5_5,
    Ttr1_1, Ttr1_2, Ttr1_3, Ttr1_4, Ttr1_5,
    Ttr2_1, Ttr2_2, Ttr2_3, Ttr2_4,
    Ttr3_1, Ttr3_2, Ttr3_3, Ttr3_4, Ttr3_5,
    Ttr4_1, Ttr4_2, Ttr4_3, Ttr4_4, Ttr4_5, Ttr4_6,
    TtrOther_1, TtrOther_2);
// clang-format on

}  // namespace qm
