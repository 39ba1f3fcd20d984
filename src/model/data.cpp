#include "model/data.hpp"

#include <chrono>
#include <exception>
#include <future>
#include <stop_token>
#include <thread>

#include "engine/core/stopping.hpp"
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

/// A backup's unpacking and trial, on a thread of their own. The thread reaches nothing of the run: the text,
/// and tables that never change. Ending the trial before it is done asks the thread to stop and waits for it,
/// which takes a few milliseconds, and tens more to free what the trial of a large backup had read: a quit
/// must not wait for the whole trial, nor leave a thread behind that reads the tables as they go.
class BackupTrial {
public:
    explicit BackupTrial(std::function<std::string()> unpack)
        : thread_{[this, unpack = std::move(unpack)](std::stop_token stop) {
              const Stopping::Scope scope{std::move(stop)};
              try {
                  outcome_.set_value(ReadBackup(unpack()));
              } catch (...) {
                  outcome_.set_exception(std::current_exception());
              }
          }} {}
    BackupTrial(const BackupTrial&) = delete;
    BackupTrial& operator=(const BackupTrial&) = delete;

    /// Waits for it at most `most`.
    [[nodiscard]] bool IsDone(std::chrono::milliseconds most) const {
        return result_.wait_for(most) == std::future_status::ready;
    }
    /// Throws why the backup was refused.
    [[nodiscard]] BackupDictionary Take() { return result_.get(); }

private:
    std::promise<BackupDictionary> outcome_;
    std::future<BackupDictionary> result_ = outcome_.get_future();
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread thread_;
};

/// Clears a flag when it goes, however the routine that holds it ends.
class Raised {
public:
    explicit Raised(bool& flag) : flag_{flag} { flag_ = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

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
    // One restore at a time: a second would find the store held by the first.
    if (isTrying_ || isRestoring_) {
        Sc::Log("A backup is already being restored");
        CallIfSet(ngAc);
        co_return;
    }
    BackupDictionary backup;
    {
        const Raised trying{isTrying_};
        // A large backup takes a good part of a second to unpack and read, which the title's frames must not
        // wait for.
        BackupTrial trial{std::move(s)};
        while (!trial.IsDone(kTrialWaitEachFrame)) co_await NextFrame();
        try {
            backup = trial.Take();
        } catch (const std::exception& refusal) {
            Sc::Log(refusal.what());
            CallIfSet(ngAc);
            co_return;
        }
    }
    isRestoring_ = true;
    Tmp::Ins().IsBackup = true;
    co_await RestoreBackup(std::move(backup), std::move(ac));
}

void Data::UpdateOtherIslandData() {
    OtherIslandData = MakeVisitCopy(*this);
}

}  // namespace qm
