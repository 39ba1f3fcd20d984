/*
 * Writes a folder of small YAML files and checks that SourcePrefetch, which reads ahead on a
 * thread, gives the same trees and the same errors as DataTree::Load. Which files the thread has
 * reached when one is asked for depends on timing, so the tests compare results and not who did
 * the reading.
 */
#include "engine/scene/source_prefetch.hpp"

#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/temp_folder.hpp"

namespace qm {
namespace {

using testing::ThrowsMessage;

/// Enough files that the thread is still reading some when the first is asked for.
constexpr int kFileCount = 120;

// Compares whole trees, children included. The ASSERTs guard the dereference and the indexing
// after them; a failure leaves only the current call, and the parent goes on with its next child.
void ExpectSame(const DataTree& actual, const DataTree& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.key, expected.key);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.line, expected.line);
    ASSERT_TRUE(actual.file && expected.file);
    EXPECT_EQ(*actual.file, *expected.file);
    ASSERT_EQ(actual.items.size(), expected.items.size());
    for (std::size_t i = 0; i < actual.items.size(); ++i) ExpectSame(actual.items[i], expected.items[i]);
}

class Prefetch : public testing::Test {
protected:
    Prefetch() {
        std::filesystem::create_directories(folder.Path() / "Deep/Deeper");
        for (int i = 0; i < kFileCount; ++i) {
            // File0 goes to the top folder, File1 one level down and File2 two, so the search has
            // to descend.
            const char* where = i % 3 == 0 ? "" : i % 3 == 1 ? "Deep/" : "Deep/Deeper/";
            files.push_back(folder.Path() / fmt::format("{}File{}.yaml", where, i));
            std::ofstream{files.back()}
                << fmt::format("name: File{}\nchildren:\n  - {{at: [{}, 0, 1]}}\n", i, i);
        }
        // An unclosed bracket under another extension: no test asks for this file, and its
        // presence must disturb none.
        std::ofstream{folder.Path() / "Deep/Notes.txt"} << "not: [read";
    }

    TempFolder folder;
    std::vector<std::filesystem::path> files;
};

TEST_F(Prefetch, HandsOverWhatEachFileHoldsWhetherTheThreadReadItOrNot) {
    SourcePrefetch prefetch{folder.Path()};
    // From the end, so that the first few are read here and the rest, by then, on the thread.
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        SCOPED_TRACE(file->string());
        ExpectSame(prefetch.Take(*file), DataTree::Load(*file));
    }
    // This tree has been handed over once by now; a second request must still be answered in full.
    ExpectSame(prefetch.Take(files.front()), DataTree::Load(files.front()));
}

TEST_F(Prefetch, AFaultyFileFailsOnlyWhenItIsAskedForAndAsItWouldHave) {
    const auto faulty = folder.Path() / "Deep/Faulty.yaml";
    std::ofstream{faulty} << "name: Faulty\nchildren: [\n";
    std::string fault;
    try {
        (void)DataTree::Load(faulty);
    } catch (const AssetError& error) {
        fault = error.what();
    }
    ASSERT_FALSE(fault.empty());

    // Asked for at once, the faulty file has probably not been read yet; after 120 others it
    // probably has. The message must be the same.
    for (const bool isAskedFirst : {true, false}) {
        SourcePrefetch prefetch{folder.Path()};
        if (!isAskedFirst) {
            for (const auto& file : files) (void)prefetch.Take(file);
        }
        EXPECT_THAT([&] { (void)prefetch.Take(faulty); }, ThrowsMessage<AssetError>(fault));
        ExpectSame(prefetch.Take(files[1]), DataTree::Load(files[1]));
    }
}

TEST_F(Prefetch, AFolderThatIsNotThereIsReadAsAskedFor) {
    SourcePrefetch prefetch{folder.Path() / "Nowhere"};
    ExpectSame(prefetch.Take(files[0]), DataTree::Load(files[0]));
    EXPECT_THROW((void)prefetch.Take(folder.Path() / "Nowhere/Missing.yaml"), AssetError);
}

}  // namespace
}  // namespace qm
