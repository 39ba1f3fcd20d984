/*
 * Turns a text into a partly or wholly broken one. Each choice is drawn from the inherited Dice,
 * so the same seed and the same calls give the same damage. Mutate picks a position, then prefers
 * to exchange the next number for a Value, and otherwise cuts, inserts or replaces.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/dice.hpp"

namespace qm {

/// Damages texts in a seeded, repeatable way.
class Mutator : public Dice {
public:
    /// How many inputs each mutation test tries; set QUILLMERE_FUZZ_RUNS for a long run.
    static int Runs() { return Effort("QUILLMERE_FUZZ_RUNS", 200); }

    std::string Mutate(std::string text) {
        constexpr std::string_view kNumber = "-0123456789";
        // For an empty text this is 0, which erase and insert accept, as a position equal to the
        // size is valid.
        const std::size_t at = Below(text.size());
        // Mostly a number is exchanged: the text then still parses, and the damage reaches the rules.
        const std::size_t number = text.find_first_of(kNumber, at);
        if (Below(4) != 0 && number != std::string::npos) {
            // Widens the hit to the whole number: in "A,31,5" with at 3, start is 2 and two
            // characters go. If the number opens the text, npos + 1 wraps to 0; if it closes the
            // text, the length is too large and replace stops at the end. A minus sign counts as
            // part of a number, so 2030-01-02 goes as one.
            const std::size_t start = text.find_last_not_of(kNumber, number) + 1;
            return text.replace(start, text.find_first_not_of(kNumber, number) - start, Value());
        }
        switch (Below(4)) {
            case 0: return text.erase(at);
            case 1: return text.erase(at, 1 + Below(16));
            // The literal holds ten characters, the ninth a zero byte, so Below(10) reaches them
            // all and leaves out the terminator.
            case 2: return text.insert(at, 1, "#,:\"[]{}\0\xff"[Below(10)]);
            default: return Value();
        }
    }

private:
    std::string Value() {
        static const std::vector<std::string> kEdges{"-1",
                                                     "-2",
                                                     "0",
                                                     "28",
                                                     "390",
                                                     "420",
                                                     "499",
                                                     "500",
                                                     "501",
                                                     "840",
                                                     "841",
                                                     "10000",
                                                     "20000",
                                                     "50005",
                                                     "2147483647",
                                                     "-2147483648",
                                                     "4294967296",
                                                     "1000000000000000000",
                                                     "9223372036854775807",
                                                     "-9223372036854775808",
                                                     "1e308",
                                                     "0.5",
                                                     "null",
                                                     "true",
                                                     "\"\"",
                                                     "[]",
                                                     "{}"};
        // About a third of the draws are small numbers from 0 to 31; the rest are edges, such as
        // the ends of the signed 32-bit and 64-bit ranges.
        return Below(3) == 0 ? std::to_string(Below(32)) : kEdges[Below(kEdges.size())];
    }
};

}  // namespace qm
