#include <map>
#include <numeric>
#include <set>

#include "masterdata/tables/object_table.hpp"
#include "model/lists.hpp"
#include "saved_state.hpp"
#include "support/game_faults.hpp"
#include "support/loaded_game.hpp"
#include "support/mutator.hpp"

namespace qm {
namespace {

using namespace ::testing;
using StoredKeys = std::map<std::string, std::string>;

/// Where an object is: the panel that holds it, and whether as its land.
using Place = std::pair<int, bool>;

/// Saves damaged at random, a few rows at a time, each loaded through the game's own load. A load either
/// refuses and leaves the save as it was, or plays on an island that keeps every rule and everything that the
/// damage did not reach.
class DamagedSaves : public LoadedGame {
protected:
    /// Lays objects on free panels in a seeded order: about one in four of the goods is two panels wide, and
    /// about one in three footprints is raised. With `fillLand`, every panel left bare gets land. Then every
    /// object takes another id, drawn from three times as many, as after a long play of removals and repairs:
    /// the centre's lands are not those of a new island, whose ids may be the lands of any other panel.
    void Build(int objects, bool fillLand) {
        std::vector<int> ids;
        for (int id = 0; id < Grid::kPanelCount; ++id) ids.push_back(id);
        std::ranges::shuffle(ids, shuffler_);
        const ObjId kinds[] = {ObjId::Tr_Coin1, ObjId::Tr_Wood1, ObjId::Tr_Energy1, ObjId::Gd_CastleRuins1};
        for (const int id : ids) {
            if (std::ssize(Data::Ins().ObjDic) >= objects) break;
            const ObjId kind = dice_.OneIn(4) ? Wide() : dice_.AnyOf(kinds);
            if (!IsBare(id, ObjDef::Get(kind).PnlCnt)) continue;
            Plant(kind, id);
            for (int step = dice_.Between(-1, 3); step > 0; --step) PnlMng::Ins().UpHeight(id, true);
            if (dice_.OneIn(5)) PnlMng::Ins().UpHeight(id, false);
        }
        if (fillLand) {
            for (int id = 0; id < Grid::kPanelCount; ++id) {
                if (PnlMng::Ins().GetPnl(id).HasLd()) continue;
                const int soil = ObjMng::Ins().Add(ObjId::Ld_Soil).Id;
                ObjMng::Ins().Put(soil);
                PnlMng::Ins().SetLdId(id, soil);
            }
        }
        run.Frames();
        ShuffleIds();
        Reload();
        ASSERT_THAT(GameFaults(Data::Ins()), IsEmpty());
        sound_ = Data::Ins();
        soundTexts_ = Stored();
    }

    /// Damages a few rows, loads, and checks what came of it; then loads again.
    void DamageAndLoad() {
        Write(soundTexts_);
        reached_ = {};
        reachedPanels_ = {};
        for (int damage = dice_.Between(1, 3); damage > 0; --damage) Damage();
        run.Frames();
        const StoredKeys damaged = Stored();

        bool isLoaded = true;
        try {
            Reload();
        } catch (const std::runtime_error&) {
            isLoaded = false;
        }
        if (!isLoaded) {
            run.Relaunch();
            EXPECT_TRUE(Stored() == damaged) << "A refused load changed the save";
            return;
        }
        run.Frames();
        ExpectSoundIsland();
        ExpectKeptWhatWasNotReached();
        ExpectStoredAsHeld();

        const std::string state = GameState();
        Reload();
        EXPECT_EQ(WhereTheyDiffer(GameState(), state), "") << "A second load repaired more";
    }

private:
    /// A few words around the first difference, since a whole game is too long to read.
    static std::string WhereTheyDiffer(const std::string& now, const std::string& before) {
        const auto [here, there] = std::ranges::mismatch(now, before);
        if (here == now.end() && there == before.end()) return "";
        const auto at = static_cast<std::size_t>(here - now.begin());
        const std::size_t from = at < 40 ? 0 : at - 40;
        return now.substr(from, 100) + "\nwas\n" + before.substr(from, 100);
    }

    void ShuffleIds() {
        std::vector<int> ids(Data::Ins().ObjDic.size() * 3);
        std::iota(ids.begin(), ids.end(), 0);
        std::ranges::shuffle(ids, shuffler_);
        std::map<int, int> newIds;
        for (const auto& [id, object] : Data::Ins().ObjDic) newIds.emplace(id, ids.at(newIds.size()));
        RenumberObjects([&](int id) { return newIds.at(id); });
    }

    static ObjId Wide() {
        for (const auto& [id, kind] : ObjDef::AllList()) {
            if (kind->Type == ObjBs::Types::Goods && kind->PnlCnt == 2) return id;
        }
        return ObjId::Tr_Coin1;
    }

    static bool IsBare(int anchor, int side) {
        if (!Grid::Fits(anchor, side)) return false;
        std::vector<int> footprint = Grid::Covered(anchor, side);
        footprint.push_back(anchor);
        return std::ranges::none_of(footprint, [](int id) { return PnlMng::Ins().GetPnl(id).HasLd(); });
    }

    static StoredKeys Stored() {
        StoredKeys texts;
        for (const std::string& key : Sd::Keys()) texts.emplace(key, Sd::Get(key));
        return texts;
    }

    void Write(const StoredKeys& texts) {
        Sd::DelAll();
        for (const auto& [key, text] : texts) Sd::Set(key, text);
        run.Frames();
    }

    // What a damaged row names, before or after, is reached by the damage.
    void Reach(const Pnl& panel) {
        reachedPanels_.insert(panel.Id);
        reachedPanels_.insert(panel.PrntId);
        reachedPanels_.insert(panel.Group.begin(), panel.Group.end());
        reached_.insert({panel.LdId, panel.BlId});
    }

    void Damage() {
        const std::vector<int> objects = KeysOf(sound_.ObjDic);
        switch (dice_.Below(11)) {
            case 0:
            case 1:
            case 2:
            case 3: return DamagePanel(objects);
            case 4:
            case 5:
            case 6:
            case 7: return DamageObject(dice_.AnyOf(objects));
            case 8:
            case 9: return DamageList(objects);
            default: return LoseCentreRow();
        }
    }

    /// The big tree's anchor in half of the cases: a new island's centre must not stand in for it.
    void LoseCentreRow() {
        const int id = dice_.OneIn(2) ? Grid::kBigTreeAnchor : dice_.AnyOf(Grid::kCentreBlock);
        Reach(sound_.PnlArray.at(id));
        Sd::Del(Data::PanelKey(id));
    }

    void DamagePanel(const std::vector<int>& objects) {
        // Mostly one that holds something.
        int id = dice_.Between(0, Grid::kPanelCount - 1);
        for (int tries = 0; tries < 20 && !dice_.OneIn(5) && !sound_.PnlArray.at(id).HasLd(); ++tries) {
            id = dice_.Between(0, Grid::kPanelCount - 1);
        }
        const std::string key = Data::PanelKey(id);
        // A row that an earlier damage left unreadable can only be damaged further as a text.
        if (!Reads<Pnl>(key)) return SetMutated(key);
        Pnl panel = Sd::Get<Pnl>(key);
        panel.Id = id;
        Reach(panel);
        const auto anyObject = [&] { return dice_.OneIn(4) ? Pnl::kNone : dice_.AnyOf(objects); };
        switch (dice_.Below(8)) {
            case 0: panel.LdId = anyObject(); break;
            case 1: panel.BlId = anyObject(); break;
            case 2: panel.LdHeight = dice_.Between(Grid::kLowestHeight, Grid::kHighestHeight); break;
            case 3:
                panel.PrntId = dice_.OneIn(2) ? Pnl::kNone : dice_.Between(0, Grid::kPanelCount - 1);
                break;
            case 4:
                panel.Group = Grid::Fits(id, 2) && dice_.OneIn(2) ? Grid::Covered(id, 2) : std::vector<int>{};
                break;
            case 5: Sd::Del(key); return;
            case 6: return SetMutated(key);
            default: panel.BlDrct = dice_.AnyOf(EnumValues<Drcts>()); break;
        }
        Reach(panel);
        Sd::Set(key, panel);
    }

    template <class Row>
    static bool Reads(const std::string& key) {
        try {
            std::ignore = Sd::Get<Row>(key);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// A text damaged so that it may still read as a panel, and then name others.
    void SetMutated(const std::string& key) {
        const std::string text = mutator_.Mutate(Sd::Get(key));
        Sd::Set(key, text);
        try {
            if (key.starts_with("SAVE_PNL_LST")) Reach(FromJsonText<Pnl>(text));
        } catch (const std::exception&) {
            // The load refuses it.
        }
    }

    void DamageObject(int id) {
        reached_.insert(id);
        const std::string key = Data::ObjectKey(id);
        if (!Reads<Obj>(key)) return SetMutated(key);
        Obj object = Sd::Get<Obj>(key);
        switch (dice_.Below(6)) {
            case 0:
            case 1: object.BsId = dice_.AnyOf(KeysOf(ObjDef::AllList())); break;
            case 2: object.BsId = ObjId::Tr_BigTree; break;
            case 3: object.SetIsPut(!object.IsPut); break;
            case 4: Sd::Del(key); return;
            default: SetMutated(key); return;
        }
        Sd::Set(key, object);
    }

    void DamageList(std::vector<int> ids) {
        switch (dice_.Below(5)) {
            case 0: Sd::Del("SAVE_OBJ_DIC"); return;
            case 1: ids.clear(); break;
            case 2: ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(dice_.Below(ids.size()))); break;
            case 3: std::ranges::shuffle(ids, shuffler_); break;
            default: return Sd::Set("SAVE_OBJ_DIC", mutator_.Mutate(Sd::Get("SAVE_OBJ_DIC")));
        }
        Sd::Set("SAVE_OBJ_DIC", ids);
    }

    [[nodiscard]] static std::map<int, Place> Places(const SaveTables& game) {
        std::map<int, Place> places;
        for (const Pnl& panel : game.PnlArray) {
            if (panel.HasLd()) places[panel.LdId] = {panel.Id, true};
            if (panel.HasBl()) places[panel.BlId] = {panel.Id, false};
        }
        return places;
    }

    /// Widens what the damage reached to whole footprints and the lands under them, until nothing more is
    /// added.
    void CloseReach(const std::map<int, Place>& places) {
        for (std::size_t size = 0; size != reached_.size() + reachedPanels_.size();) {
            size = reached_.size() + reachedPanels_.size();
            for (const int id : std::set{reached_}) {
                if (!places.contains(id)) continue;
                const auto [at, isLand] = places.at(id);
                reachedPanels_.insert(at);
                if (!isLand) {
                    const std::vector<int> covered = sound_.PnlArray.at(at).Group;
                    reachedPanels_.insert(covered.begin(), covered.end());
                }
            }
            for (const int id : std::set{reachedPanels_}) {
                if (!Grid::Contains(id)) continue;
                const Pnl& panel = sound_.PnlArray.at(id);
                reached_.insert({panel.LdId, sound_.PnlArray.at(panel.OwnerId()).BlId});
            }
        }
    }

    void ExpectKeptWhatWasNotReached() {
        const std::map<int, Place> before = Places(sound_);
        CloseReach(before);
        const std::map<int, Place> after = Places(Data::Ins());
        for (const auto& [id, object] : sound_.ObjDic) {
            if (reached_.contains(id)) continue;
            ASSERT_TRUE(Data::Ins().ObjDic.contains(id)) << "Object " << id << " was lost";
            EXPECT_EQ(Data::Ins().ObjDic.at(id), object) << "Object " << id << " changed";
            if (before.contains(id)) {
                EXPECT_EQ(after.contains(id) ? after.at(id) : (Place{-1, false}), before.at(id))
                    << "Object " << id << " left its place";
            }
        }
        for (const Pnl& panel : sound_.PnlArray) {
            if (reachedPanels_.contains(panel.Id)) continue;
            EXPECT_EQ(Data::Ins().PnlArray.at(panel.Id).LdHeight, panel.LdHeight)
                << "Panel " << panel.Id << " changed its height";
        }
    }

    static void ExpectStoredAsHeld() {
        const Data& data = Data::Ins();
        for (const Pnl& panel : data.PnlArray) {
            const std::string key = Data::PanelKey(panel.Id);
            // An empty text reads as no text.
            const std::string text = Sd::Get(key);
            EXPECT_EQ(text.empty() ? Pnl{panel.Id} : FromJsonText<Pnl>(text), panel) << "Panel " << panel.Id;
        }
        std::set<int> rows;
        for (const std::string& key : Sd::Keys()) {
            if (key.starts_with("SAVE_OBJ_DIC") && key != "SAVE_OBJ_DIC")
                rows.insert(std::stoi(key.substr(12)));
        }
        const std::vector<int> ids = KeysOf(data.ObjDic);
        EXPECT_EQ(rows, std::set(ids.begin(), ids.end()));
        for (const auto& [id, object] : data.ObjDic)
            EXPECT_EQ(Sd::Get<Obj>(Data::ObjectKey(id)), object) << id;
        EXPECT_EQ(Sd::Get<std::vector<int>>("SAVE_OBJ_DIC"), ids);
    }

    Dice dice_;
    std::mt19937 shuffler_{TestSeed()};
    Mutator mutator_;
    SaveTables sound_;
    StoredKeys soundTexts_;
    std::set<int> reached_;
    std::set<int> reachedPanels_;
};

TEST_F(DamagedSaves, ASmallIslandKeepsWhatTheDamageMissed) {
    Build(24, false);
    for (int run = 0; run < Mutator::Runs() / 2 && !HasFailure(); ++run) DamageAndLoad();
}

TEST_F(DamagedSaves, AnIslandOfWideAndRaisedGoodsKeepsWhatTheDamageMissed) {
    Build(200, false);
    for (int run = 0; run < Mutator::Runs() / 4 && !HasFailure(); ++run) DamageAndLoad();
}

TEST_F(DamagedSaves, AFullIslandKeepsWhatTheDamageMissed) {
    Build(std::numeric_limits<int>::max(), true);
    ASSERT_GT(Data::Ins().ObjDic.size(), 1'200);
    for (int run = 0; run < Mutator::Runs() / 10 && !HasFailure(); ++run) DamageAndLoad();
}

}  // namespace
}  // namespace qm
