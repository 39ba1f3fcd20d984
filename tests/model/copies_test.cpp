/*
 * Tests the two kinds of copy that are made of a game: backups, which replace the stored game, and
 * visit copies, which hold the panels of an island. A restore first tries the backup beside the
 * running frames, then writes it over several frames while Tmp's IsBackup is set, and ends in one
 * of two callbacks. The tests drive the frames themselves, interrupt either stage by a quit or a
 * kill, and compare the stored texts before and after. The Stopping tests check that long reads
 * give up when asked to.
 */
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/core/stopping.hpp"
#include "foundation/json.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/text_compression.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/island_manager.hpp"
#include "model/lists.hpp"
#include "model/save/save_reader.hpp"
#include "model/save/visit_copy.hpp"
#include "saved_state.hpp"
#include "support/loaded_game.hpp"
#include "support/mutator.hpp"

namespace qm {
namespace {

using namespace ::testing;

class Backups : public LoadedGame {
protected:
    // The order makes two games that can be told apart: the backup is named "Then", while the run
    // goes on as "Now" with one more tree. Whichever name is loaded later shows which game
    // survived.
    Backups() {
        IlMng::Ins().SetName("Then");
        backup = CollectBackup(Data::Ins());
        IlMng::Ins().SetName("Now");
        Plant(ObjId::Tr_Coin1, 0);
        run.Frames();
    }

    /// Until the trial has refused the backup, or passed it and begun to write.
    void Restore(std::string_view text) {
        Data::Ins().BackUp(
            text, [this] { outcome = "restored"; }, [this] { outcome = "refused"; });
        const auto start = std::chrono::steady_clock::now();
        // An outcome left from an earlier restore would end this loop at once, so tests that
        // restore repeatedly clear it with std::exchange. The sleep leaves the trial time to work
        // between frames.
        while (outcome.empty() && !Tmp::Ins().IsBackup) {
            // A failed ASSERT leaves only this function, not the test that called it.
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes{1});
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            run.Frames();
        }
    }

    // Runs no frame when Restore has already seen a refusal; otherwise it drives the writing to
    // its end. There is no time limit here.
    void FinishRestore() {
        while (outcome.empty()) run.Frames();
    }

    /// The game with this many more goods in its bag, at the highest level, saved; and its backup.
    BackupDictionary WithGoods(int count) {
        const auto goods = ObjMng::Ins().GetObjBsList(ObjBs::Types::Goods);
        OrderedMap<int, Obj>& objects = Data::Ins().ObjDic;
        // New ids continue from the size, which needs the present ids to run from 0 without a gap.
        // Otherwise emplace would meet a taken id, the size would stay the same and the loop would
        // not end.
        for (const int end = static_cast<int>(objects.size()) + count;
             static_cast<int>(objects.size()) < end;) {
            const int id = static_cast<int>(objects.size());
            Obj object{id, goods[id % goods.size()]->Id};
            object.Lv = ObjDef::MAX_LV;
            objects.emplace(id, object);
        }
        // The objects went straight into the dictionary, so they are saved explicitly to bring the
        // store level with the backup returned below.
        ObjMng::Ins().SaveAll();
        run.Frames();
        return CollectBackup(Data::Ins());
    }

    /// The counts that the progress lines since the last `Heard` show, and whether the restore began.
    std::pair<bool, std::vector<std::size_t>> HeardCounts() {
        bool hasBegun = false;
        std::vector<std::size_t> counts;
        for (const std::string& line : Heard()) {
            if (line == "restore began") hasBegun = true;
            // The prefix is 10 characters long and stoul stops at the first non-digit, so
            // "progress: 37 / 37" gives 37.
            if (line.starts_with("progress: ")) counts.push_back(std::stoul(line.substr(10)));
        }
        return {hasBegun, counts};
    }

    // Replaces the key's text, adds the key if it is new, or removes it when the text is nullopt.
    // The erase comes first because emplace would keep an existing text.
    [[nodiscard]] std::string With(const std::string& key, const std::optional<std::string>& text) const {
        BackupDictionary changed = backup;
        changed.erase(key);
        if (text) changed.emplace(key, *text);
        return BackupToText(changed);
    }

    /// With no object at all, and the list as given.
    [[nodiscard]] std::string WithoutObjects(const std::optional<std::string>& list) const {
        BackupDictionary changed;
        for (const auto& [key, text] : backup) {
            // The object list and its rows share this prefix, so both are dropped; only the list
            // can come back.
            if (!key.starts_with("SAVE_OBJ_DIC")) changed.emplace(key, text);
        }
        if (list) changed.emplace("SAVE_OBJ_DIC", *list);
        return BackupToText(changed);
    }

    // Collected before the fixture changed the game, so it differs from the stored one until a
    // restore succeeds.
    BackupDictionary backup;
    // Empty as long as neither callback has run.
    std::string outcome;
};

TEST_F(Backups, HoldEveryTableAndWhatIsStoredOfTheIsland) {
    const std::vector<std::string> keys = KeysOf(backup);
    // In order: 15 tables at 0 to 14, 9 panels from 15, the object list at 24, and 12 object rows
    // at 25 to 36. The last row is SAVE_OBJ_DIC11 because ids start at 0.
    ASSERT_THAT(keys, SizeIs(15 + 9 + 1 + 12));
    EXPECT_THAT(
        (std::array{keys[0], keys[14], keys[15], keys[24], keys[36]}),
        ElementsAre("SAVE_PLAY_TIME", "SAVE_TTR_DIC", "SAVE_PNL_LST390", "SAVE_OBJ_DIC", "SAVE_OBJ_DIC11"));
    // A key whose text is empty is still part of the backup.
    EXPECT_EQ(backup.at("SAVE_DVLP_DIC"), "");
    EXPECT_EQ(BackupToText(backup), ToJsonText(backup));
}

TEST_F(Backups, ReplaceTheGameAndNothingOfTheOldRunGetsIn) {
    Restore(BackupToText(backup));
    ASSERT_TRUE(Tmp::Ins().IsBackup);
    for (int frame = 0; frame < 100 && outcome.empty(); ++frame) {
        // The old game keeps changing while the backup is written, and again after it is done.
        // Neither name may reach the store, or the comparison after the relaunch fails.
        IlMng::Ins().SetName("During");
        run.Frames();
    }
    const auto heard = Heard();
    ASSERT_THAT(heard, SizeIs(Ge(2)));
    EXPECT_EQ(heard.front(), "restore began");
    EXPECT_THAT(heard.back(), StartsWith("progress: 37 / 37\n"));
    EXPECT_EQ(outcome, "restored");

    IlMng::Ins().SetName("After");
    run.Relaunch();
    // Compared before Load, since loading can itself change what is stored, such as the count of
    // plays.
    EXPECT_TRUE(StoredTexts() == backup);
    Load();
    EXPECT_EQ(IlMng::Ins().Name(), "Then");
}

TEST_F(Backups, OfManyKeysWriteManyAFrameAndCountEachFrame) {
    IlMng::Ins().SetName("Large");
    const BackupDictionary large = WithGoods(20'000);
    IlMng::Ins().SetName("Now");
    run.Frames();
    Restore(BackupToText(large));
    // Drops the lines heard so far. The line "restore began" is still expected afterwards, so
    // Restore has to return as soon as IsBackup is set, before the frame that reports the
    // beginning.
    Heard();
    int frames = 0;
    for (; outcome.empty(); ++frames) run.Frames();
    const auto [hasBegun, counts] = HeardCounts();
    EXPECT_TRUE(hasBegun);
    // A key a frame took as many frames as keys.
    EXPECT_LT(frames, std::ssize(large) / 10);
    ASSERT_THAT(counts, SizeIs(Ge(2)));
    EXPECT_EQ(counts.back(), large.size());
    // Looks for a neighbouring pair whose first count is not smaller than its second. Finding none
    // means that the counts rise strictly: 500, 900 passes, while 500, 500 would be found.
    EXPECT_TRUE(std::ranges::adjacent_find(counts, std::greater_equal{}) == counts.end());
    EXPECT_EQ(outcome, "restored");

    run.Relaunch();
    EXPECT_EQ(Sd::Keys().size(), large.size());
    Load();
    EXPECT_EQ(IlMng::Ins().Name(), "Large");
    // Counts the rows of objects in the backup. The list itself has the same prefix, hence the one
    // taken off.
    EXPECT_EQ(Data::Ins().ObjDic.size(), std::ranges::count_if(KeysOf(large), [](const std::string& key) {
                                             return key.starts_with(SaveKeys::SAVE_OBJ_DIC);
                                         }) - 1);
}

TEST_F(Backups, AQuitOrAKillDuringTheCountLeavesTheOldGame) {
    const BackupDictionary large = WithGoods(20'000);
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled);
        // Taken anew in each round, as the load at the end of the round before may have changed
        // the store.
        const BackupDictionary before = StoredTexts();
        Restore(BackupToText(large));
        Heard();
        run.Frames(2);
        const auto [hasBegun, counts] = HeardCounts();
        // These three checks establish that the restore is under way but not finished. Without
        // them an interruption that came too early or too late could pass without testing
        // anything.
        ASSERT_TRUE(hasBegun);
        ASSERT_THAT(counts, Not(IsEmpty()));
        ASSERT_LT(counts.back(), large.size());
        if (isKilled) {
            run.Kill();
        } else {
            run.Quit();
        }
        run.Launch();
        EXPECT_TRUE(StoredTexts() == before);
        Load();
    }
}

TEST_F(Backups, AQuitDuringTheTrialStopsItAndLeavesTheOldGame) {
    const BackupDictionary before = StoredTexts();
    // Unpacking that would take minutes, stopped where the unpacking looks for a stop.
    constexpr int kRounds = 1'000'000;
    // Packed once here, so that the rounds in the trial spend their time on unpacking alone.
    const std::string packed = Str::Compress(BackupToText(backup));
    // Both are written inside the trial and read by the test while or after it runs, hence atomic.
    // The work below holds them by reference, so the trial has to be over before this test
    // returns.
    std::atomic<int> rounds = 0;
    std::atomic<bool> isStopped = false;
    // This form of BackUp takes a function that makes the text, and the function runs as part of
    // the trial. That puts the long unpacking where a quit has to stop it.
    Data::Ins().BackUp(
        [&] {
            try {
                for (; rounds < kRounds; ++rounds) std::ignore = Str::Decompress(packed);
            } catch (const Stopped&) {
                // Only records that the stop arrived here, then passes it on so that the trial
                // ends as well.
                isStopped = true;
                throw;
            }
            return Str::Decompress(packed);
        },
        [this] { outcome = "restored"; }, [this] { outcome = "refused"; });
    while (rounds == 0) run.Frames();
    // At least one round is complete by now, so the quit meets the unpacking in progress and not a
    // trial that has yet to start.
    run.Quit();
    EXPECT_TRUE(isStopped);
    EXPECT_LT(rounds, kRounds);
    // A trial that a quit stops calls neither callback.
    EXPECT_EQ(outcome, "");

    run.Launch();
    EXPECT_TRUE(StoredTexts() == before);
}

TEST(Stopping, IsHeardByTheUnpackingAndTheReadingOfABackup) {
    const std::string text = R"({"SAVE_ISLAND":"{}"})";
    const std::string packed = Str::Compress(text);
    // Each entry is one way into the unpacking or reading code. The inputs are tiny, so a stop has
    // to be noticed even in work that is over almost at once.
    const std::vector<std::function<void()>> works{
        [&] { std::ignore = Str::Decompress(packed); },
        [&] { std::ignore = Str::decompression(Str::compression(text)); },
        [&] { std::ignore = FromJsonText<Obj>(R"({"Id":1})"); },
        [&] {
            std::ignore = FromJson<std::vector<int>>(Json::array({1, 2}));
        },
        [&] { std::ignore = ReadBackup(text); },
    };
    for (std::size_t work = 0; work < works.size(); ++work) {
        SCOPED_TRACE(work);
        std::stop_source stop;
        // Each is refused or done without a stop, as neither the main thread nor any other was asked to.
        const auto unstopped = [&] {
            try {
                works[work]();
            } catch (const std::runtime_error&) {
            }
        };
        {
            // The token counts only while this scope lives. The same work is run before the stop,
            // after it, and once the scope has gone.
            const Stopping::Scope scope{stop.get_token()};
            EXPECT_NO_THROW(unstopped());
            stop.request_stop();
            EXPECT_THROW(works[work](), Stopped);
        }
        // The stop stays requested in the source, so this passes only because the scope no longer
        // applies it.
        EXPECT_NO_THROW(unstopped());
    }
}

TEST(Stopping, IsHeardByTheReadersOfALongObjectListAndByItsWalk) {
    std::string ids;
    std::vector<std::string> rows;
    for (int id = 0; id < 20'000; ++id) {
        ids += std::to_string(id) + ',';
        rows.push_back(SaveKeys::ObjectKey(id));
    }
    // Removes the comma after the last id, leaving "0,1,2" and so on up to 19999.
    ids.pop_back();
    // Makes a list that is long to read although it holds no id, so a reader that looked for a
    // stop only at ids would miss it.
    const std::string spaces(70'000, ' ');
    enum class Moment {
        /// Before the list is read: its reader hears it, and the rows are never listed.
        BeforeTheList,
        /// Once the list is read, as the rows are listed: the walk of the ids hears it.
        AfterTheList,
    };
    // clang-format off
    const struct { const char* form; std::string list; std::vector<std::string> rows; bool isRefused; Moment moment; } cases[] = {
        {"as the game writes it",                   '[' + ids + ']',                 {},   false, Moment::BeforeTheList},
        {"refused at its end",                      '[' + ids + ",0.5]",             {},   true,  Moment::BeforeTheList},
        {"for the JSON reader",                     "\xEF\xBB\xBF[" + ids + ']',     {},   false, Moment::BeforeTheList},
        {"for the JSON reader, refused at its end", "\xEF\xBB\xBF[" + ids + ",0.5]", {},   true,  Moment::BeforeTheList},
        {"empty, and spaced out",                   '[' + spaces + ']',              {},   false, Moment::BeforeTheList},
        {"of ids without rows",                     '[' + ids + ']',                 {},   false, Moment::AfterTheList},
        {"absent, with rows that it lacks",         "",                              rows, false, Moment::AfterTheList},
    };
    // clang-format on
    for (const auto& read : cases) {
        // Each form is read twice with the same source: first without a stop, to show how it
        // normally ends, then with one. The forms that begin with a byte order mark go to the JSON
        // reader, and those ending in 0.5 are refused only once the whole list has been read.
        SCOPED_TRACE(read.form);
        std::stop_source stop;
        bool isArmed = false;
        bool isListed = false;
        const SaveSource source{
            .text = [&](std::string_view key) -> std::optional<std::string> {
                // An empty list in the case means that the key is absent. The other tables are
                // absent in every case, so reading the objects is what takes the time.
                if (key == SaveKeys::SAVE_OBJ_DIC && !read.list.empty()) return read.list;
                return std::nullopt;
            },
            .keys =
                [&] {
                    // The keys are asked for only after the list has been read, so this call marks
                    // the border between the two moments and is where the later stop is requested.
                    isListed = true;
                    if (isArmed && read.moment == Moment::AfterTheList) stop.request_stop();
                    return read.rows;
                },
        };
        const auto readSave = [&] {
            SaveTables tables;
            int step = 0;
            std::ignore = ReadSave(source, tables, step);
        };
        const Stopping::Scope scope{stop.get_token()};
        // Read to the end, or refused there, until a stop is asked.
        if (read.isRefused) {
            EXPECT_THROW(readSave(), JsonError);
        } else {
            EXPECT_NO_THROW(readSave());
        }
        // A list that is refused at its end must not be followed by a listing of the rows.
        EXPECT_EQ(isListed, !read.isRefused);

        isListed = false;
        isArmed = true;
        if (read.moment == Moment::BeforeTheList) stop.request_stop();
        EXPECT_THROW(readSave(), Stopped);
        // Shows where the stop was heard: a stop in the list keeps the rows from being listed,
        // while one in the walk comes after the listing.
        EXPECT_EQ(isListed, read.moment == Moment::AfterTheList);
    }
}

TEST_F(Backups, AreRestoredOneAtATime) {
    std::vector<std::string> outcomes;
    const auto start = [&](const std::string& name) {
        Data::Ins().BackUp(
            BackupToText(backup), [&, name] { outcomes.push_back(name + " restored"); },
            [&, name] { outcomes.push_back(name + " refused"); });
    };
    // While the first's trial runs, while it writes, and once it is done.
    start("first");
    start("second");
    run.Frames();
    // Waits at most 1,000 frames for the first trial to pass; the check below then confirms that
    // the writing has begun before the third is started.
    for (int frame = 0; frame < 1000 && !Tmp::Ins().IsBackup; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        run.Frames();
    }
    ASSERT_TRUE(Tmp::Ins().IsBackup);
    start("third");
    for (int frame = 0; frame < 100 && outcomes.size() < 3; ++frame) run.Frames();
    start("fourth");
    run.Frames(2);
    // The order shows when each answer came: the second and third are refused before the first has
    // finished, and the fourth after it, although nothing is running any more.
    EXPECT_THAT(outcomes, ElementsAre("second refused", "third refused", "first restored", "fourth refused"));

    run.Relaunch();
    EXPECT_TRUE(StoredTexts() == backup);
}

TEST_F(Backups, AreRefusedWhileAnotherIsTriedAndTakenAgainOnceItsTrialEnds) {
    IlMng::Ins().SetName("Second");
    const BackupDictionary second = CollectBackup(Data::Ins());
    IlMng::Ins().SetName("Now");
    run.Frames();
    // Runs frames until the condition holds, for a minute at most. The failed ASSERT leaves only
    // this lambda.
    const auto frameUntil = [&](const std::function<bool()>& isDone) {
        const auto start = std::chrono::steady_clock::now();
        while (!isDone()) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes{1});
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            run.Frames();
        }
    };
    // clang-format off
    const struct { const char* first; std::string text; std::vector<std::string> outcomes; BackupDictionary stored; } cases[] = {
        // Once a restore has begun, it is the last of the run.
        {"a game", BackupToText(backup), {"second refused", "first restored", "second again refused"}, backup},
        {"no game", "{}",                {"second refused", "first refused", "second again restored"}, second},
    };
    // clang-format on
    for (const auto& trial : cases) {
        // Both rounds follow the same steps and differ only in the first text. A valid game ends
        // the chance of another restore in this run, whereas "{}" is refused and leaves the way
        // free for the second, which is then what the store holds.
        SCOPED_TRACE(trial.first);
        std::vector<std::string> heard;
        const auto restore = [&](std::function<std::string()> unpack, const std::string& name) {
            Data::Ins().BackUp(
                std::move(unpack), [&heard, name] { heard.push_back(name + " restored"); },
                [&heard, name] { heard.push_back(name + " refused"); });
        };
        // The first trial waits in its unpacking until it is let go, and hears a quit meanwhile.
        struct Gate {
            std::atomic<bool> isEntered = false;
            std::atomic<bool> isOpen = false;
        };
        // Shared with the unpacking function, so the gate exists as long as either side can still
        // look at it.
        const auto gate = std::make_shared<Gate>();
        restore(
            [gate, text = trial.text] {
                gate->isEntered = true;
                while (!gate->isOpen) {
                    // Without this a quit while the gate is closed would have to wait for a loop
                    // that nobody opens any more.
                    Stopping::ThrowIfAsked();
                    std::this_thread::sleep_for(std::chrono::milliseconds{1});
                }
                return text;
            },
            "first");
        // Makes sure that the first trial is inside its unpacking, so that the second surely
        // arrives while it runs.
        frameUntil([&] { return gate->isEntered.load(); });
        restore([&] { return BackupToText(second); }, "second");
        run.Frames(3);
        // Three frames are enough for the refusal, and the first must still be silent behind its
        // closed gate.
        EXPECT_THAT(heard, ElementsAre("second refused"));
        EXPECT_FALSE(Tmp::Ins().IsBackup);

        gate->isOpen = true;
        frameUntil([&] { return heard.size() == 2; });
        restore([&] { return BackupToText(second); }, "second again");
        frameUntil([&] { return heard.size() == 3; });
        EXPECT_EQ(heard, trial.outcomes);

        run.Relaunch();
        EXPECT_TRUE(StoredTexts() == trial.stored);
        // Gives the next round a loaded game to start from.
        Load();
    }
}

TEST_F(Backups, AreRefusedUnlessTheyLoadAsAGame) {
    const BackupDictionary before = StoredTexts();
    // The text of panel 391 with its id changed to 392, so that it disagrees with the key under
    // which it is placed below.
    std::string panel392 = backup.at(SaveKeys::PanelKey(391));
    panel392.replace(panel392.find("391"), 3, "392");
    // The list goes from texts that are no backup at all, through a JSON text cut off after 500
    // characters and tables with values out of range, to keys that the game does not use. The
    // padding alone is 17 << 20, or 17,825,792 bytes.
    const std::string texts[] = {
        "",
        "{}",
        "[]",
        "null",
        "\"text\"",
        R"({"SAVE_ISLAND":{"lv":1}})",
        R"({"SAVE_ISLAND":1})",
        BackupToText(backup).substr(0, 500),
        With("SAVE_ISLAND", ""),
        With("SAVE_ISLAND", R"({"lv":9999})"),
        With("SAVE_ITEM_DIC", R"({"Mtl_Coin":-1})"),
        WithoutObjects("[]"),
        WithoutObjects(std::nullopt),
        With("SAVE_PNL_LST390", std::nullopt),
        With("PADDING", std::string(17 << 20, ' ')),
        // The store pads keys with zeros: this one would overwrite panel 391 with one that the load refuses.
        With(SaveKeys::PanelKey(391) + '\0', panel392),
        With(std::string{SaveKeys::SAVE_ISLAND} + '\0', backup.at("SAVE_ISLAND")),
        // Keys that the game never writes.
        With("SAVE_PNL_LST841", panel392),
        With("SAVE_PNL_LST0392", panel392),
        With("SAVE_PNL_LST-392", panel392),
        With("SAVE_OBJ_DIC+1", backup.at("SAVE_OBJ_DIC1")),
        With("SAVE_OBJ_DIC2147483648", backup.at("SAVE_OBJ_DIC1")),
        With("SAVE_island", backup.at("SAVE_ISLAND")),
        With("", "1"),
    };
    for (const std::string& text : texts) {
        Restore(text);
        // Clears the outcome for the next text, which Restore needs, and prints no more than 80
        // characters of a long one.
        EXPECT_EQ(std::exchange(outcome, ""), "refused") << text.substr(0, 80);
    }
    EXPECT_FALSE(Tmp::Ins().IsBackup);
    EXPECT_TRUE(StoredTexts() == before);

    // The refusals must leave the run able to save: a change made after them has to survive a
    // reload.
    IlMng::Ins().SetName("Still here");
    Reload();
    EXPECT_EQ(IlMng::Ins().Name(), "Still here");
}

/// Every table as a text, apart from the count of plays, and from what the load's update of old records
/// changes where it runs.
std::string TablesText(const SaveTables& game) {
    // With Ttr complete and the records not yet recounted, the load rewrites RcdDic, so that table
    // is left out of the text. The flag itself is blanked in every case, on a copy of the island,
    // so the game passed in stays as it is.
    const bool recountsRecords = game.Ttr.IsComp && !game.Il.IsCompRcdCalc;
    Il island = game.Il;
    island.PlayCnt = 0;
    island.IsCompRcdCalc = false;
    std::string text;
    // Writes the tables in the order given, one JSON text to a line, so a difference can be traced
    // to its table.
    const auto append = [&](const auto&... tables) { ((text += ToJsonText(tables) + '\n'), ...); };
    append(game.PlayTime, game.QstRsTime, game.QuitTime, game.PnlArray, island, game.St, game.Ttr,
           game.ObjDic, game.BookDic, game.QuestDic, game.ItemDic, game.ItemTime, game.AcvDic, game.ShopDic,
           game.TtrDic, game.DvlpDic, game.DrsDic);
    if (!recountsRecords) append(game.RcdDic);
    return text;
}

/// Keys that lie close to the game's own.
const std::vector<std::string> kNearKeys{
    "SAVE_PNL_LST0", "SAVE_PNL_LST840", "SAVE_PNL_LST841", "SAVE_PNL_LST0390", "SAVE_PNL_LST-1",
    "SAVE_PNL_LST",  "SAVE_OBJ_DIC0",   "SAVE_OBJ_DIC5",   "SAVE_OBJ_DIC05",   "SAVE_OBJ_DIC-5",
    "SAVE_OBJ_DIC ", "SAVE_DRS_DIC",    "SAVE_ISLAND\t",   "save_island",      "SAVE_OBJ_DIC99999999999"};

// Damages a good backup at random and compares two readers of it: ReadBackup, called directly,
// gives the expected verdict and tables, and the full restore followed by a relaunch and a load
// must agree with both.
TEST_F(Backups, WhatTheTrialAcceptsLoadsAfterTheRestoreToTheTablesItRead) {
    Mutator mutator;
    int accepted = 0;
    for (int attempt = 0; attempt < Mutator::Runs() / 2 && !HasFailure(); ++attempt) {
        SCOPED_TRACE(attempt);
        BackupDictionary damaged = backup;
        for (std::size_t left = 1 + mutator.Below(2); left > 0; --left) {
            const auto entry = damaged.nth(mutator.Below(damaged.size()));
            // Key and value are copied because the writes and the erase below can invalidate the
            // entry they come from.
            const std::string key = entry->first;
            const std::string value = entry->second;
            switch (mutator.Below(5)) {
                case 0:
                    // Appends zero bytes to the key, which makes a different key in the dictionary
                    // but the same one once the store has padded it.
                    damaged[key + std::string(1 + mutator.Below(16), '\0')] = mutator.Mutate(value);
                    break;
                case 1: damaged[mutator.AnyOf(kNearKeys)] = value; break;
                case 2: damaged[SaveKeys::PanelKey(mutator.Between(0, Grid::kPanelCount - 1))] = value; break;
                case 3: damaged.erase(key); break;
                // The value is cut at its first zero byte before it is changed; without one, find
                // gives npos and the whole value is used.
                default: damaged[key] = mutator.Mutate(value.substr(0, value.find('\0')));
            }
        }
        const std::string text = BackupToText(damaged);
        SaveTables tried;
        bool isAccepted = true;
        try {
            std::ignore = ReadBackup(text, tried);
        } catch (const std::runtime_error&) {
            isAccepted = false;
        }

        const BackupDictionary before = StoredTexts();
        Restore(text);
        // Restore returns once the writing has begun, so an accepted backup still has to be driven
        // to its end before the outcome is read.
        FinishRestore();
        EXPECT_EQ(std::exchange(outcome, ""), isAccepted ? "restored" : "refused");
        if (!isAccepted) {
            // A refused backup leaves the store and the run alone, so the next attempt can start
            // without a relaunch.
            EXPECT_TRUE(StoredTexts() == before);
            continue;
        }
        ++accepted;
        run.Relaunch();
        ASSERT_NO_THROW(Load());
        EXPECT_EQ(TablesText(Data::Ins()), TablesText(tried));
        // The next attempt starts from the game of the backup.
        Heard();
    }
    // If every attempt were refused, the comparison of the tables would not have been made once.
    EXPECT_GT(accepted, 0);
}

TEST_F(Backups, WhatTheServerKeepsOfAFullIslandRestores) {
    Data::Ins().Il.Lv = Def::IL_MAX_LV;
    for (int id = 0; id < Grid::kPanelCount; ++id) {
        // Panels that already have land are left as they are; the others each get a tree at the
        // highest level.
        if (!PnlMng::Ins().GetPnl(id).HasLd()) Plant(ObjId::Tr_Coin1, id, ObjDef::MAX_LV);
    }
    for (const Item* item : ItemMng::Ins().GetBagList()) Give(item->Id, Count::kMost);
    const auto goods = ObjMng::Ins().GetObjBsList(ObjBs::Types::Goods);
    OrderedMap<int, Obj>& objects = Data::Ins().ObjDic;
    for (const int bag : {10'000, 40'000}) {
        // The objects of the first round stay, so the second adds only the 30,000 that separate
        // 10,000 from 40,000.
        while (static_cast<int>(objects.size()) < Grid::kPanelCount + bag) {
            const int id = static_cast<int>(objects.size());
            Obj object{id, goods[id % goods.size()]->Id};
            object.Lv = ObjDef::MAX_LV;
            objects.emplace(id, object);
        }
        ObjMng::Ins().SaveAll();
        run.Frames();

        const BackupDictionary game = CollectBackup(Data::Ins());
        const std::optional<std::string> packed = PackBackup(game);
        // PackBackup gives no value for a game beyond its limits, so this is the check that the
        // full island fits.
        ASSERT_TRUE(packed);
        std::cout << "A full island with " << bag << " goods in the bag: " << game.size() << " keys, "
                  << BackupToText(game).size() << " bytes of text, " << packed->size() << " packed\n";
        // Goes the way back under the same limit on the unpacked text that a restore has to
        // respect.
        EXPECT_NO_THROW(std::ignore = ReadBackup(Str::Decompress(*packed, kLargestBackupText)));
    }
}

TEST_F(Backups, AreNotPackedWhenTheServerOrARestoreWouldRefuseThem) {
    // Builds a backup with at least this many keys and this many bytes of text. Keys are added
    // first, as they take up bytes too, and one table is then filled letter by letter up to the
    // size; 0 for either leaves that measure as it comes.
    const auto sized = [&](std::size_t keys, std::size_t textBytes, const std::function<char()>& letter) {
        BackupDictionary made = backup;
        for (int id = 0; made.size() < keys; ++id) made.emplace(SaveKeys::ObjectKey(1000 + id), "");
        std::string& text = made[std::string{SaveKeys::SAVE_DVLP_DIC}];
        text.clear();
        // None of the letters needs escaping, so each adds one byte.
        for (std::size_t size = BackupToText(made).size(); size < textBytes; ++size) text += letter();
        return made;
    };
    Dice dice;
    const auto space = [] { return ' '; };
    // Each letter is one of 64, so it carries 6 bits in a byte of 8 and cannot be packed below
    // about three quarters. One and a half times the packed limit therefore stays at about 9/8 of
    // it, which is too much.
    const auto noise = [&] {
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[dice.Below(64)];
    };
    // Both limits are met exactly and still pass. Spaces pack to almost nothing, so the packed
    // size does not interfere.
    EXPECT_TRUE(PackBackup(sized(kMostBackupKeys, kLargestBackupText, space)));
    EXPECT_FALSE(PackBackup(sized(kMostBackupKeys + 1, 0, space)));
    EXPECT_FALSE(PackBackup(sized(0, kLargestBackupText + 1, space)));
    // Text that does not pack: the server's limit is the one that it meets.
    EXPECT_FALSE(PackBackup(sized(0, kLargestPackedBackup * 3 / 2, noise)));
    EXPECT_TRUE(PackBackup(sized(0, kLargestPackedBackup / 2, noise)));
}

TEST_F(Backups, AreRefusedBeyondTheLargestBackup) {
    BackupDictionary large = backup;
    large[std::string{SaveKeys::SAVE_DVLP_DIC}] = "";
    // Measured with the table empty, so the rest is exactly what its text may take. A space needs
    // no escaping and adds one byte, which makes the sum come out at the limit, and one more space
    // crosses it.
    const std::size_t rest = kLargestBackupText - BackupToText(large).size();
    large[std::string{SaveKeys::SAVE_DVLP_DIC}] = std::string(rest, ' ');
    ASSERT_EQ(BackupToText(large).size(), kLargestBackupText);
    EXPECT_NO_THROW(std::ignore = ReadBackup(BackupToText(large)));
    large[std::string{SaveKeys::SAVE_DVLP_DIC}] += ' ';
    Restore(BackupToText(large));
    EXPECT_EQ(std::exchange(outcome, ""), "refused");

    BackupDictionary many = backup;
    // The loop runs while the count is at most the limit, so it ends with exactly one key too
    // many.
    for (int id = 1000; many.size() <= kMostBackupKeys; ++id) many.emplace(SaveKeys::ObjectKey(id), "");
    Restore(BackupToText(many));
    EXPECT_EQ(std::exchange(outcome, ""), "refused");
}

// Sends a visit copy through packing and reading, with a change in between.
class VisitCopies : public LoadedGame {
protected:
    /// The new island, changed on its way.
    static std::vector<Pnl> Received(const std::function<void(std::vector<Pnl>&)>& change) {
        std::vector<Pnl> copy = MakeVisitCopy(Data::Ins());
        change(copy);
        // Uses the current version, which the reader takes as the sign of how the copy was packed.
        // The change touches only the copy, not the loaded game.
        return ReadVisitCopy(Def::CMP_VER, PackVisitCopy(copy));
    }
};

TEST_F(VisitCopies, HoldKindsAndLevelsInEitherPacking) {
    ObjMng::Ins().Get(0).Lv = 4;
    Data::Ins().UpdateOtherIslandData();
    const std::vector<Pnl>& copy = Data::Ins().OtherIslandData;
    // Panel 390 owns the object and carries its level, the 4 set above, in its Group. Panel 420
    // belongs to the same object: it names 390 as its parent and has a 0 in its own Group.
    EXPECT_THAT(copy[390], FieldsAre(390, 10'000, 1, 0, Drcts::Up, Drcts::Up, -1, ElementsAre(4)));
    EXPECT_THAT(copy[420], FieldsAre(420, 10'000, -1, 0, Drcts::Up, Drcts::Up, 390, ElementsAre(0)));
    EXPECT_THAT(copy[0], FieldsAre(0, -1, -1, 0, Drcts::Up, Drcts::Up, -1, ElementsAre(0)));

    // The version chooses the unpacking: 19 reads what PackVisitCopy makes, 18 reads compressed
    // JSON text. The same bytes under the wrong version are refused.
    EXPECT_EQ(ReadVisitCopy(19, PackVisitCopy(copy)), copy);
    EXPECT_EQ(ReadVisitCopy(18, Str::compression(ToJsonText(copy))), copy);
    EXPECT_THROW(std::ignore = ReadVisitCopy(18, PackVisitCopy(copy)), std::runtime_error);
}

TEST_F(VisitCopies, UnknownKindsAreLeftOut) {
    const auto island = Received([](auto& copy) {
        // Only the unknown part goes: panel 390 keeps its land without the building, and 391 loses
        // its land. Panel 420, whose parent was 390, then has to own itself instead of pointing to
        // a building that is gone.
        copy[390].BlId = 59'999;
        copy[391].LdId = 20'000;
    });
    EXPECT_TRUE(island[390].HasLd() && !island[390].HasBl());
    EXPECT_FALSE(island[391].HasLd());
    EXPECT_EQ(island[420].OwnerId(), 420);
}

TEST_F(VisitCopies, WhatWouldIndexOutOfBoundsIsRefused) {
    // Valid when unpacked and valid as JSON, but not a list of panels.
    EXPECT_THROW(std::ignore = ReadVisitCopy(19, Str::Compress("null")), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy.pop_back(); }), std::runtime_error);
    // Panel ids end at 840, so 841 is the first that would point past the list.
    EXPECT_THROW(Received([](auto& copy) { copy[391].PrntId = 841; }), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy[390].Group = {}; }), std::runtime_error);
    // The level in a Group starts at 1, and 500 is the highest that the object table has, so 0 and
    // 501 lie just outside on either side.
    EXPECT_THROW(Received([](auto& copy) { copy[390].Group = {0}; }), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy[390].Group = {501}; }), std::runtime_error);
}

}  // namespace
}  // namespace qm
