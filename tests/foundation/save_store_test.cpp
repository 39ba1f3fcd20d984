/*
 * Follows saved values along their path: a record becomes JSON through Stored, Crypt enciphers the
 * JSON, and Sd keeps it in the store under an enciphered key. The Json tests work on plain text,
 * while those for Crypt and Sd need a HeadlessRun. Together they fix the exact form of the text,
 * the input that is refused and the moment from which a write survives a kill.
 */
#include "foundation/save_store.hpp"

#include <gmock/gmock.h>

#include "build_settings.hpp"
#include "engine/platform/codecs.hpp"
#include "foundation/cipher.hpp"
#include "foundation/ordered_map.hpp"
#include "foundation/time_stamp.hpp"
#include "support/headless_run.hpp"

namespace qm {
namespace {

using namespace std::string_literals;

// The gap between 1 and 7 tells numbers from positions. As a member Pear is written as 7, as a map
// key by its name.
QM_NAMED_ENUM(Fruit, Apple = 1, Pear = 7);

struct Basket {
    int count = 3;
    Fruit best = Fruit::Apple;
    std::string name = "new";
    std::vector<std::int64_t> weights;
    OrderedMap<Fruit, bool> ripe;
    OrderedMap<int, Tm> picked;

    // One description serves reading and writing, as self may be const or not. The order of the
    // calls is the order of the members in the text.
    static void Stored(auto& self, auto member) {
        member("count", self.count);
        member("best", self.best);
        member("name", self.name);
        member("weights", self.weights);
        member("ripe", self.ripe);
        member("picked", self.picked);
    }
};

// The weight is the largest 64-bit integer, which a double cannot hold, and Pear stands before
// Apple, against their numeric order. A detour through doubles or a sorted map would therefore
// change the text.
TEST(Json, ARecordKeepsItsFormAndOrder) {
    const std::string text =
        R"({"count":-2,"best":7,"name":"島\"[","weights":[9223372036854775807],"ripe":{"Pear":true,"Apple":false},)"
        R"("picked":{"5":{"netTime":"0001-01-01T00:00:00","lclTime":"2024-06-03T12:00:00.5","IsNetTime":false}}})";
    const auto basket = FromJsonText<Basket>(text);
    EXPECT_EQ(basket.best, Fruit::Pear);
    EXPECT_EQ(basket.picked.at(5).Get(false).Hour(), 12);
    EXPECT_EQ(ToJsonText(basket), text);
}

TEST(Json, AMissingMemberKeepsItsDefaultAndNullIsEmpty) {
    // Null replaces the default "new" of name; for a number such as count it is refused, as the
    // next test shows.
    const auto basket = FromJsonText<Basket>(R"({"name":null,"weights":null,"unknown":1})");
    EXPECT_EQ(basket.count, 3);
    EXPECT_EQ(basket.name, "");
}

TEST(Json, WhatDoesNotFitIsRefused) {
    // The brackets sit in a member that Basket lacks, so the depth limit must cover skipped values
    // too. Recursion through 100,000 levels could exhaust the stack.
    const std::string nested =
        R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1})";
    for (const char* text :
         {R"({"count":2147483648})", R"({"count":1.5})", R"({"count":"1"})", R"({"count":null})",
          R"({"count":true})", R"({"weights":[9223372036854775808]})", R"({"weights":{}})", R"({"name":1})",
          R"({"ripe":{"Plum":true}})", R"({"ripe":{"Pear":1}})", R"({"picked":{"x":{}}})",
          R"({"picked":{"1":{"netTime":"soon"}}})", "[]", "{", "{}x", nested.c_str()}) {
        EXPECT_THROW(std::ignore = FromJsonText<Basket>(text), JsonError)
            << std::string_view{text}.substr(0, 50);
    }
    EXPECT_THROW(std::ignore = ParseJson(R"({"a":1,"b":{"c":2}})", 2), JsonError);
}

TEST(Crypt, AgreesWithOpenssl) {
    // The expected texts depend on the key and the vector, so a build with its own pair skips the
    // test instead of failing it.
    if (build::kCipherKey != "Qv7pLm2XwT9cKd4N" || build::kCipherVector != "Ht5wZe8RbQ1yUo6F") {
        GTEST_SKIP() << "The vectors are for the default key";
    }
    // Each text, padded with zeros, through: openssl enc -aes-128-cbc -nopad -K <key> -iv <vector> -a -A
    const std::tuple<std::string, const char*, int> cases[] = {
        {"", "", 0},
        {"SAVE_ISLAND", "dRZYy21gS/pZDTNZZS29Nw==", 5},
        {"0123456789abcdef", "nM8lKsuhvj+BA1YMnmOLVQ==", 0},
        {"{\"Name\":\"しま\"}", "ySCslkoypTisNSUnin9iDx8T0AkY780ixkHnrlRNr1Y=", 15},
    };
    const HeadlessRun game;
    // The cipher works on blocks of 16 bytes, and De leaves the padding on. SAVE_ISLAND has 11
    // bytes and returns with 5 zeros; the two kana take 3 bytes each, so that text has 17 bytes
    // and gets 15.
    for (const auto& [plain, enciphered, padding] : cases) {
        EXPECT_EQ(Crypt::Ins().En(plain), enciphered);
        EXPECT_EQ(Crypt::Ins().De(enciphered), plain + std::string(padding, '\0'));
    }
    // In turn: signs outside the alphabet, 3 bytes where a block needs 16, and a padding sign in
    // the middle of a text of the right length.
    for (const char* damaged : {"not Base64!!", "AAAA", "AAAAAAAAAA=AAAAAAAAAAA=="}) {
        EXPECT_THROW(std::ignore = Crypt::Ins().De(damaged), CodecError) << damaged;
    }
}

TEST(Sd, AnAbsentOrEmptyValueReadsAsNew) {
    const HeadlessRun game;
    Sd::Set("empty", "");
    for (const char* key : {"absent", "empty"}) {
        EXPECT_EQ(Sd::Get<std::int64_t>(key), 0);
        EXPECT_TRUE(Sd::Get<DateTime>(key).IsUnset());
        EXPECT_EQ(Sd::Get<Basket>(key).count, 3);
        std::string text = "old";
        // The result tells whether the key exists, not whether it held anything, and the old text
        // is replaced in both cases.
        EXPECT_EQ(Sd::Get(key, text), key == "empty"s);
        EXPECT_EQ(text, "");
    }
}

TEST(Sd, StoresEncipheredJsonThatCanBeCopiedAsText) {
    HeadlessRun game;
    Sd::Set("list", std::vector{1, 2});
    game.Relaunch();
    // The key is enciphered like the value. "[1,2]" has 5 bytes, hence the 11 zeros when it is
    // read back as text.
    EXPECT_EQ(game.Host().Store().Get(Crypt::Ins().En("list")), Crypt::Ins().En("[1,2]"));
    EXPECT_EQ(Sd::Get("list"), "[1,2]" + std::string(11, '\0'));

    // A string is stored as it stands, not as quoted JSON, so the copy can still be read as an
    // array, zeros included.
    Sd::Set("copy", Sd::Get("list"));
    Sd::Del("list");
    EXPECT_FALSE(Sd::HasKey("list"));
    EXPECT_THAT(Sd::GetArray<int>("copy"), testing::ElementsAre(1, 2));
    Sd::DelAll();
    EXPECT_FALSE(Sd::HasKey("copy"));
}

TEST(Sd, AKillTakesTheWholeUnfinishedFrame) {
    HeadlessRun game;
    Sd::Set("coin", 100);
    game.Frames();
    // No frame ends between this write and the kill, so the 100 kept by the finished frame
    // remains.
    Sd::Set("coin", 50);
    game.Kill();
    game.Launch();
    EXPECT_EQ(Sd::Get<int>("coin"), 100);
}

}  // namespace
}  // namespace qm
