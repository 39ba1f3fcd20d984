/*
 * Sends hand-built HTTP requests to the running test server and checks the status code of the
 * reply and, for uploads, what was stored. Several tests follow a refused upload with a look at
 * the backup, since a 400 by itself does not show that nothing was written. Upload and Chunked
 * build headers and body separately, so that a test can make them contradict each other. The last
 * two tests draw their requests at random: one predicts the reply to a mix of length headers, the
 * other damages requests through Mutator and checks that a stored backup survives.
 */
#include <cstdlib>
#include <random>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/client.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AnyOf;
using testing::MatchesRegex;

using Requests = ServerTest;

TEST_F(Requests, TheTimeIsLocalAndFollowsTheNewestVersion) {
    // The wait ends at 00:04:05 on the 10th, so it began at 14:00 on the 9th and the date has to
    // change as well.
    Wait(10h + 4min + 5s);
    EXPECT_EQ(client.Time(), "#SUCCESS#" QUILLMERE_VERSION "#2030-03-10 00:04:05");
}

TEST_F(Requests, AMalformedFormGets400) {
    const std::string good = "pid=A&version=26";
    std::string crowded = good;
    for (int i = 0; i < 40; ++i) crowded += fmt::format("&f{}=1", i);

    // In turn: an empty body, a missing version, a field without an equals sign, three broken
    // percent escapes, a second version that contradicts the first, and 40 extra fields.
    for (const std::string& body : {""s, "pid=A"s, good + "&x", good + "&x=%", good + "&x=%4",
                                    good + "&x=%zz", good + "&version=25", crowded}) {
        EXPECT_EQ(client.Send(PostRequest("dget_v2.php", body)).Code, 400) << body;
    }
    // Neither a repeated field nor an unknown one is an error in itself: here both versions are
    // 26, and the escapes of the extra field decode to whole UTF-8 text.
    EXPECT_EQ(client.Send(PostRequest("dget_v2.php", good + "&version=26&later=%e3%81%82")).Code, 200);
}

TEST_F(Requests, NothingButTheScriptsIsServed) {
    // vgetXphp shows that the dot in a script's name is not a wildcard. The two 400s name real
    // scripts but ask for overlapping ranges or send a body type that is not a plain form.
    const std::vector<std::pair<std::string, int>> cases = {
        {"GET / HTTP/1.1\r\n\r\n", 404},
        {"GET /vgetXphp HTTP/1.1\r\n\r\n", 404},
        {"GET /backup_get.php?backupid=Q0123456789 HTTP/1.1\r\n\r\n", 404},
        {"POST /other.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 404},
        {"GET /vget.php HTTP/1.1\r\nRange: bytes=0-,0-,0-\r\n\r\n", 400},
        {"POST /dupdate.php HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\n\r\n", 400},
    };
    for (const auto& [request, code] : cases) EXPECT_EQ(client.Send(request).Code, code) << request;
}

TEST_F(Requests, ABodyIsBoundedHoweverItIsSent) {
    const std::string body(kMaxBodyBytes + 1, 'A');
    EXPECT_EQ(client.Send(PostRequest("backup_put.php", body)).Code, 413);
    // No closing chunk follows, so the refusal has to come from the size and cannot wait for the
    // end of the body.
    const std::string chunked = fmt::format(
        "POST /backup_put.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}", body.size(), body);
    EXPECT_EQ(client.Send(chunked).Code, 413);
}

TEST_F(Requests, ACutOffUploadIsNotStored) {
    // What is left is a well-formed form, of version 2.
    std::string request = PostRequest("backup_put.php", Encode(BackupForm(kCode, kAnn, "AAAA")));
    request.pop_back();
    EXPECT_NE(client.Send(request, true).Code, 200);
    EXPECT_EQ(client.GetBackup(kCode), "#NOT_FOUND");
}

/// A backup upload with the given framing headers, which must end with CR LF.
std::string Upload(const std::string& headers, const std::string& body) {
    return "POST /backup_put.php HTTP/1.1\r\nHost: test\r\n" + headers + "\r\n" + body;
}

std::string Chunked(const std::string& body) {
    return fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
}

TEST_F(Requests, ARequestWhoseLengthCanBeReadTwoWaysIsRefused) {
    const std::string form = Encode(BackupForm(kCode, kAnn, "AAAA"));
    const std::string length = "Content-Length: " + std::to_string(form.size()) + "\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    // A reader that goes by the first header and one that goes by the last would disagree on where
    // such a request ends, so it must be refused even when one of the lengths is right.
    const std::vector<std::pair<std::string, std::string>> ambiguous = {
        {length + "Content-Length: 5\r\n", form},
        {"Content-Length: 5\r\n" + length, form},
        {length + chunked, Chunked(form)},
        {chunked + length, form},
        {"Content-Length: " + std::to_string(form.size()) + "abc\r\n", form},
        {"Content-Length: 5, " + std::to_string(form.size()) + "\r\n", form},
        {"Transfer-Encoding: gzip, chunked\r\n", Chunked(form)},
        {chunked + chunked, Chunked(form)},
    };
    for (const auto& [headers, body] : ambiguous) {
        EXPECT_EQ(client.Send(Upload(headers, body)).Code, 400) << headers;
    }
    EXPECT_EQ(client.GetBackup(kCode), "#NOT_FOUND");

    // HTTP/1.1 lets a length that is repeated with the same value count once.
    for (const auto& [headers, body] :
         {std::pair{length, form}, std::pair{length + length, form}, std::pair{chunked, Chunked(form)}}) {
        EXPECT_EQ(client.Send(Upload(headers, body)).Code, 200) << headers;
    }
}

TEST_F(Requests, MixedLengthsAreServedOnlyWhenTheyAgree) {
    // GoogleTest's own seed makes a failing shuffled run repeatable with the same
    // --gtest_random_seed.
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const auto below = [&](std::size_t bound) { return random() % bound; };
    SQLite::Database database(Database().string(), SQLite::OPEN_READONLY);
    // Reads the table itself instead of asking the server. No row gives an empty string, which
    // equals last until the first upload is accepted.
    const auto stored = [&] {
        SQLite::Statement query(database, "SELECT data FROM backups WHERE code = ?");
        query.bind(1, kCode);
        return query.executeStep() ? query.getColumn(0).getString() : "";
    };
    const std::vector<std::string> codings = {"chunked", "Chunked", "gzip, chunked", "chunked, chunked"};

    std::string last;
    for (int run = 0; run < 300; ++run) {
        const std::string data = fmt::format("R{}", run);
        const std::string form = Encode(BackupForm(kCode, kAnn, data));
        // By index: the exact length, the same with a leading zero, two bytes short, and not a
        // number. Two bytes short is readable, but cuts the value off the version that ends the
        // form.
        const std::vector<std::string> values = {
            std::to_string(form.size()), "0" + std::to_string(form.size()), std::to_string(form.size() - 2),
            std::to_string(form.size()) + "x"};
        std::string headers;
        // Holds indices into values, not byte counts. A quarter of the runs send no length, the
        // others one to three.
        std::vector<std::size_t> lengths(below(4) == 0 ? 0 : 1 + below(3));
        for (std::size_t& length : lengths) {
            length = below(5) == 0 ? below(values.size()) : 0;
            headers += "Content-Length: " + values[length] + "\r\n";
        }
        // A request without a length must be chunked, so lengths[0] is read further down only when
        // there is one.
        const bool isChunked = lengths.empty() || below(4) == 0;
        const std::size_t coding = below(codings.size());
        if (isChunked) headers += "Transfer-Encoding: " + codings[coding] + "\r\n";

        // Compares the texts, not the numbers: indices 0 and 1 stand for the same length, say 120
        // and 0120, yet together they count as a contradiction and must give 400.
        const bool isOneLength =
            !lengths.empty() && std::ranges::count(lengths, lengths[0]) == std::ssize(lengths);
        // Codings 0 and 1 differ only in case and are both good. Indices below 3 are plain digits,
        // so two headers that are both two bytes short are clear but not whole, and still get 400.
        const bool isClear = isChunked ? lengths.empty() && coding < 2 : isOneLength && lengths[0] < 3;
        const bool isWhole = isChunked || lengths[0] < 2;
        SCOPED_TRACE(fmt::format("run {}: {}", run, headers));
        const Reply reply = client.Send(Upload(headers, isChunked ? Chunked(form) : form));
        if (isClear && isWhole) {
            ASSERT_EQ(reply.Code, 200);
            last = data;
        } else {
            ASSERT_EQ(reply.Code, 400);
        }
        // Each run uploads different data, so a refused upload that was stored all the same would
        // show here.
        ASSERT_EQ(stored(), last);
    }
}

/// Damages a text in a few places.
class Mutator {
public:
    // The bound must not be zero, as the remainder would be undefined.
    std::size_t Below(std::size_t bound) { return random_() % bound; }

    std::string Mutate(std::string text) {
        // An erase or a cut at position 0 can leave nothing, and the next edit would then call
        // Below(0), hence the check before each one.
        for (std::size_t edits = 1 + Below(3); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Below(text.size());
            switch (Below(6)) {
                case 0: text[at] = static_cast<char>(Below(256)); break;
                case 1: text.erase(at, 1 + Below(8)); break;
                // Repeats up to 39 characters of the text inside itself; substr stops at the end
                // by itself.
                case 2: text.insert(at, text.substr(Below(text.size()), Below(40))); break;
                case 3: text.insert(at, Below(9000), text[at]); break;
                case 4: text.resize(at); break;
                default: text.insert(at, Pick(tokens_));
            }
        }
        return text;
    }

    /// One or two headers that make the HTTP library do more than read a form.
    std::string Headers() { return Pick(headers_) + Pick(headers_); }

private:
    const std::string& Pick(const std::vector<std::string>& texts) { return texts[Below(texts.size())]; }

    // The fixed seed makes a build draw the same sequence each time, so the run number in a
    // failure is enough to find the request again.
    std::mt19937 random_{20300309};
    // clang-format off
    std::vector<std::string> tokens_ = {
        "&", "=", "%", "%00", "%2C", "%23", ",", "#", "'", "%FF", "%E3%81", "\r\n", "-", "99999999999999999999"};
    std::vector<std::string> headers_ = {
        "", "Transfer-Encoding: chunked\r\n", "Content-Encoding: gzip\r\n", "Content-Encoding: br\r\n",
        "Content-Length: 7\r\n", "Range: bytes=5-1,-9,0-\r\n", "Range: bytes=1-2,4-\r\n",
        "Expect: 100-continue\r\n", "Accept-Encoding: br\r\n", "X-Forwarded-For: ::1, 10.0.0.1\r\n",
        "Content-Type: multipart/form-data; boundary=a\r\n"};
    // clang-format on
};

// A value that does not start with a number makes stoi throw, which fails the test instead of
// running no rounds.
int FuzzRuns() {
    const char* runs = std::getenv("QUILLMERE_FUZZ_RUNS");
    return runs ? std::stoi(runs) : 2000;
}

TEST_F(Requests, MutatedRequestsHarmNeitherTheServerNorAnotherPlayersData) {
    Restart("127.0.0.1");
    ASSERT_EQ(client.PutBackup(kCode, kAnn, "AAAA"), 200);
    // The third seed uploads as kBob under the code that holds kAnn's backup, so it must not
    // replace the data even when it is hardly damaged.
    const Fields seeds = {
        {"dupdate.php", Encode(IslandForm(kBob))},
        {"dget_v2.php", Encode({{"pid", kBob}, {"version", "26"}})},
        {"backup_put.php", Encode(BackupForm(kCode, kBob, "H4sI+/8="))},
        {"backup_put.php", Encode(BackupForm("B5555555555", kBob, "H4sI+/8="))},
        {"backup_get.php", Encode({{"backupid", kCode}})},
    };
    // Up to six entries of six fields each. A name that got a comma or a # into the list would
    // shift the fields and break the match.
    const auto wellFormedList =
        MatchesRegex("\uFEFFSUCCESS(#[A-Za-z0-9]+,[^,#]*,[0-9]+,[0-9]+,[A-Za-z0-9+/=\r\n]+,[0-9]+){0,6}");

    Mutator mutator;
    for (int run = 0, runs = FuzzRuns(); run < runs; ++run) {
        SCOPED_TRACE(run);
        Wait(1h);  // Keeps the daily limits from answering for everything behind them.
        const auto& [script, form] = seeds[mutator.Below(seeds.size())];
        // Even runs damage just the form and leave the HTTP around it whole, so the reply must be
        // one of the scripts' own codes. Odd runs damage the whole request, headers included.
        if (run % 2 == 0) {
            const Reply reply = client.Send(PostRequest(script, mutator.Mutate(form)));
            ASSERT_THAT(reply.Code, AnyOf(200, 400, 403));
        } else {
            // Broken HTTP may go unanswered, but the connection must end.
            const std::string request = run % 10 == 1
                                            ? "GET /vget.php HTTP/1.1\r\n" + mutator.Headers() + "\r\n"
                                            : PostRequest(script, form, mutator.Headers());
            ASSERT_LT(client.Send(mutator.Mutate(request), true).Code, 500);
        }
        if (run % 50 == 0) {
            ASSERT_THAT(client.List(kAnn), wellFormedList);
        }
    }

    // A day later, limits used up by the runs above cannot answer in place of the backup.
    Wait(24h);
    EXPECT_EQ(client.GetBackup(kCode), "#SUCCESS#AAAA#26");
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(" 500: ")));
}

}  // namespace
}  // namespace qm::server
