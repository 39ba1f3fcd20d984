#include "model/data.hpp"

#include <chrono>
#include <exception>
#include <future>

#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/save_store.hpp"
#include "foundation/shortcuts.hpp"
#include "foundation/time_manager.hpp"
#include "model/grid.hpp"
#include "model/lists.hpp"
#include "model/save/records_migration.hpp"
#include "model/save/save_reader.hpp"
#include "model/save/visit_copy.hpp"

namespace qm {
namespace {

/// What each frame gives a backup's trial of its time: most of what a frame at 30 a second sleeps. So the
/// wait window goes on moving, and the frames that a trial takes depend little on how fast the machine is.
constexpr std::chrono::milliseconds kTrialWaitEachFrame{10};

std::optional<std::string> ReadStore(std::string_view key) {
    std::string text;
    return Sd::Get(key, text) ? std::optional{std::move(text)} : std::nullopt;
}

}  // namespace

Routine Data::Init(Action ac) {
    try {
        co_await Load();
    } catch (...) {
        // Whatever reports the failure may wake managers that would save their half-loaded tables.
        Sd::Freeze();
        throw;
    }
    CallIfSet(ac);
}

Routine Data::Load() {
    auto hold = Sd::Hold();
    int& step = Tmp::Ins().ErrNo;
    const SaveFindings found = ReadSave({.text = ReadStore, .keys = Sd::Keys}, *this, step);

    step = LoadStep::kPanels;
    for (const int id : found.mendedPanels) SavePnl(PnlArray.at(id));
    for (const int id :
         std::span{Grid::kCentreBlock}.first(found.hadPanels ? 1 : Grid::kCentreBlock.size())) {
        SavePnl(PnlArray.at(id));
        co_await EndOfFrame();
    }

    step = LoadStep::kObjects;
    DelObj(found.droppedObjects);
    if (!found.hadObjects) {
        for (const int id : KeysOf(ObjDic)) {
            SaveObj(ObjDic.at(id));
            co_await EndOfFrame();
        }
    } else {
        for (const int id : found.mendedObjects) SaveObj(ObjDic.at(id));
    }

    step = LoadStep::kMigration;
    if (Ttr.IsComp && !Il.IsCompRcdCalc) MigrateRecords();
    Il.CompRcdCalc();
    SaveIl();
    hold.Keep();
}

template <class T>
void Data::Store(std::string_view key, const T& value) {
    if (!isRestoring_) Sd::Set(key, value);
}

void Data::AddPlayTime() {
    PlayTime = Count::Add(PlayTime, 1);
}

void Data::SetQstRsTime(DateTime dt) {
    QstRsTime = dt;
    Store(SAVE_QST_RESET_TIME, QstRsTime);
}

void Data::SetQuitTime() {
    const TmMng& clock = TmMng::Ins();
    QuitTime.Set(clock.IsNetTime(), clock.NetNow(), clock.LclNow());
    Store(SAVE_QUIT_TIME, QuitTime);
}

// clang-format off
void Data::SetPlayTime()  { Store(SAVE_PLAY_TIME, PlayTime); }
void Data::SaveIl()       { Store(SAVE_ISLAND,    Il); }
void Data::SaveSt()       { Store(SAVE_SETTING,   St); }
void Data::SaveTtr()      { Store(SAVE_TUTORIAL,  Ttr); }
void Data::SaveBookDic()  { Store(SAVE_BOOK_DIC,  BookDic); }
void Data::SaveQuestDic() { Store(SAVE_QUEST_DIC, QuestDic); }
void Data::SaveItemDic()  { Store(SAVE_ITEM_DIC,  ItemDic); }
void Data::SaveItemTime() { Store(SAVE_ITEM_TIME, ItemTime); }
void Data::SaveAcvDic()   { Store(SAVE_ACV_DIC,   AcvDic); }
void Data::SaveRcdDic()   { Store(SAVE_RCD_DIC,   RcdDic); }
void Data::SaveDvlpDic()  { Store(SAVE_DVLP_DIC,  DvlpDic); }
void Data::SaveShopDic()  { Store(SAVE_SHOP_DIC,  ShopDic); }
void Data::SaveTtrDic()   { Store(SAVE_TTR_DIC,   TtrDic); }
void Data::SaveDrsDic()   { Store(SAVE_DRS_DIC,   DrsDic); }
// clang-format on

void Data::SavePnl(const Pnl& p) {
    Store(PanelKey(p.Id), p);
}

void Data::SaveObj(const Obj& o) {
    Store(ObjectKey(o.Id), o);
    if (!listedObjects_.contains(o.Id)) SaveObjectIds();
}

void Data::DelObj(std::span<const int> oIds) {
    if (isRestoring_) return;
    for (const int id : oIds) {
        Sd::Del(ObjectKey(id));
        listedObjects_.erase(id);
    }
    SaveObjectIds();
}

void Data::SaveObjectIds() {
    const std::vector<int> ids = KeysOf(ObjDic);
    Store(SAVE_OBJ_DIC, ids);
    listedObjects_.insert(ids.begin(), ids.end());
}

void Data::BackUp(std::function<std::string()> s, Action ac, Action ngAc) {
    Ic::Ins().Do(TryBackUp(std::move(s), std::move(ac), std::move(ngAc)));
}

void Data::BackUp(std::string_view s, Action ac, Action ngAc) {
    BackUp([text = std::string{s}] { return text; }, std::move(ac), std::move(ngAc));
}

Routine Data::TryBackUp(std::function<std::string()> s, Action ac, Action ngAc) {
    // A large backup takes a good part of a second to unpack and read, which the title's frames must not wait
    // for. The thread reaches nothing of the run: the text, and tables that never change.
    std::future<BackupDictionary> trial =
        std::async(std::launch::async, [s = std::move(s)] { return ReadBackup(s()); });
    while (trial.wait_for(kTrialWaitEachFrame) != std::future_status::ready) co_await NextFrame();
    BackupDictionary backup;
    try {
        backup = trial.get();
    } catch (const std::exception& refusal) {
        Sc::Log(refusal.what());
        CallIfSet(ngAc);
        co_return;
    }
    isRestoring_ = true;
    Tmp::Ins().IsBackup = true;
    co_await RestoreBackup(std::move(backup), std::move(ac));
}

void Data::UpdateOtherIslandData() {
    OtherIslandData = MakeVisitCopy(*this);
}

}  // namespace qm
