#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/action.hpp"
#include "engine/scene/routine.hpp"
#include "foundation/singleton.hpp"
#include "model/save/backup.hpp"
#include "model/save/save_keys.hpp"
#include "model/save/save_tables.hpp"

namespace qm {

/// The saved game of this run, and the only writer of the store. The managers change the tables in place and
/// ask for them to be saved; these saves do not wait for the end of the tutorial.
class Data : public Singleton<Data>, public SaveTables, public SaveKeys {
public:
    /// Loads the game, or makes a new island, in one transaction, and then calls `ac`. A save that cannot be
    /// read throws out of the routine with the step in `Tmp::ErrNo`, and the store stays as it was for the
    /// rest of the run.
    Routine Init(Action ac);

    void AddPlayTime();
    /// Saves the play time.
    void SetPlayTime();
    void SetQstRsTime(DateTime dt);
    /// Stamps this moment and saves it. The main loop does so through `LbMng::StampQuitTime`.
    void SetQuitTime();

    void SaveIl();
    void SaveSt();
    void SaveTtr();
    void SaveBookDic();
    void SaveQuestDic();
    void SaveItemDic();
    void SaveItemTime();
    void SaveAcvDic();
    void SaveRcdDic();
    void SaveDvlpDic();
    void SaveShopDic();
    void SaveTtrDic();
    void SaveDrsDic();
    void SavePnl(const Pnl& p);
    void SaveObj(const Obj& o);
    /// Deletes the stored objects, which have already left `ObjDic`.
    void DelObj(std::span<const int> oIds);

    void UpdateBackUpData() { BackUpData = CollectBackup(*this); }
    /// Replaces the store with the backup that `s` unpacks, wholly or not at all. The unpacking and the trial
    /// load run on a thread of their own while the frames go on; a quit stops them as `Stopping`
    /// describes, and `s` may call `Stopping::ThrowIfAsked` to be stopped too. When the backup does not load
    /// as a game, or another restore is under way, `ngAc` runs and nothing has changed. Otherwise this sets
    /// `Tmp::IsBackup`, writes a few milliseconds' worth of keys a frame and calls `ac` once all is
    /// committed; the run can then save nothing more and has to quit.
    void BackUp(std::function<std::string()> s, Action ac, Action ngAc);
    /// The same for a backup that is already unpacked.
    void BackUp(std::string_view s, Action ac, Action ngAc);
    void UpdateOtherIslandData();

    BackupDictionary BackUpData;
    /// The copy that visitors see.
    std::vector<Pnl> OtherIslandData;

private:
    Routine Load();
    Routine TryBackUp(std::function<std::string()> s, Action ac, Action ngAc);
    void SaveObjectIds();
    template <class T>
    void Store(std::string_view key, const T& value);

    /// What the stored id list holds. With a large bag, rewriting it for every object would take whole
    /// frames.
    std::unordered_set<int> listedObjects_;
    /// A backup is being unpacked and tried.
    bool isTrying_ = false;
    /// A late save of this run must not slip in between the keys of a backup.
    bool isRestoring_ = false;
};

}  // namespace qm
