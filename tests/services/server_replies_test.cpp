/*
 * Checks that the reply parsers tell well-formed replies from malformed ones. Replies are built
 * from literal markers and freshly compressed text, then parsed; a backup is unpacked in a second
 * step, where a damaged text shows itself as a CodecError. The last test sends seeded random
 * damage through the same parsers.
 */
#include "services/server_replies.hpp"

#include <gmock/gmock.h>

#include "engine/platform/codecs.hpp"
#include "foundation/text_compression.hpp"
#include "model/save/backup.hpp"
#include "support/mutator.hpp"

namespace qm {
namespace {

using namespace ::testing;
using enum BackupReply::Status;

/// The backup that a reply carries, or "" where it has none or its text does not unpack.
std::string Unpacked(std::string_view reply) {
    // Parsing stays outside the try because it must not throw at all: even a CodecError from here
    // reaches the test as a failure.
    const BackupReply backup = ParseBackupReply(reply);
    try {
        return backup.status == Found ? UnpackBackup(backup) : "";
    } catch (const CodecError&) {
        return "";
    }
}

TEST(ServerReplies, ABackupIsUnpackedByItsVersion) {
    const std::string gzip = "#SUCCESS#" + Str::Compress("game");
    const std::string deflate = "#SUCCESS#" + Str::compression("game");
    for (const std::string& reply : {gzip + "#19", deflate + "#18", deflate + "#old"}) {
        EXPECT_EQ(Unpacked(reply), "game") << reply;
    }
    // A version that does not fit the compression still parses as Found; the mismatch surfaces in
    // UnpackBackup.
    for (const std::string& reply : {gzip + "#18", deflate + "#19"}) {
        EXPECT_EQ(ParseBackupReply(reply).status, Found) << reply;
        EXPECT_THROW(std::ignore = UnpackBackup(ParseBackupReply(reply)), CodecError) << reply;
    }
    for (const std::string& reply : {gzip, std::string{"LIMIT"}, std::string{}}) {
        EXPECT_EQ(ParseBackupReply(reply).status, Missing) << reply;
    }
    EXPECT_EQ(ParseBackupReply("#LIMIT").status, LimitReached);
}

TEST(ServerReplies, UnpackingABackupStopsAtTheLargestOne) {
    // The largest text comes back whole, while one more character gives "" and not a shortened
    // text.
    for (const std::size_t size : {kLargestBackupText, kLargestBackupText + 1}) {
        const std::string text(size, ' ');
        for (const std::string& reply :
             {"#SUCCESS#" + Str::Compress(text) + "#19", "#SUCCESS#" + Str::compression(text) + "#18"}) {
            EXPECT_EQ(Unpacked(reply).size(), size == kLargestBackupText ? size : 0) << size;
        }
    }
}

TEST(ServerReplies, TheIslandListKeepsARowForEachField) {
    EXPECT_EQ(ParseIslandList("SUCCESS#A,Skerry,31,5,data,19"), std::nullopt);
    EXPECT_THAT(ParseIslandList("\uFEFFSUCCESS"), Optional(IsEmpty()));
    // Rows keep their places, so a refused one is nullopt: B has four fields, the second A has as
    // many as C but repeats the first field, and the closing # leaves an empty row. C passes, with
    // its empty fourth field as nullopt and its absent sixth as 0.
    EXPECT_THAT(
        ParseIslandList("\uFEFFSUCCESS#A,Skerry,31,3700,data,19#B,Short,1,2#A,Again,1,1,x#C,Holm,40,,old#"),
        Optional(ElementsAre(Optional(FieldsAre("A", "Skerry", "31", 3700, "data", 19)), std::nullopt,
                             std::nullopt, Optional(FieldsAre("C", "Holm", "40", std::nullopt, "old", 0)),
                             std::nullopt)));
}

TEST(ServerReplies, NoMutatedReplyThrowsOrGivesADamagedBackup) {
    const std::string replies[] = {"#SUCCESS#1.12.2#2030-01-02 03:04:05",
                                   "#SUCCESS#" + Str::Compress("game") + "#19",
                                   "\uFEFFSUCCESS#A,Skerry,31,3700,data,19#C,Holm,40,,old"};
    Mutator mutator;
    // The three replies take turns, so 200 runs make 600 attempts, and each damaged text meets all
    // three parsers.
    for (int attempt = 0; attempt < Mutator::Runs() * 3; ++attempt) {
        const std::string reply = mutator.Mutate(mutator.Mutate(replies[attempt % 3]));
        SCOPED_TRACE(reply);
        EXPECT_NO_THROW(std::ignore = ParseTimeReply(reply));
        EXPECT_NO_THROW(std::ignore = ParseIslandList(reply));
        EXPECT_THAT(Unpacked(reply), AnyOf("", "game"));
    }
}

}  // namespace
}  // namespace qm
