/*
 * Rates a line break by the characters on either side of it, looking past one space. The first
 * test that fits decides, so punctuation outranks the space after it, and a space outranks the
 * guesses about script.
 */
#include "engine/widgets/break_cost.hpp"

namespace qm {
namespace {

constexpr float kAfterSentence = 0;
constexpr float kAfterClause = 0.15f;
constexpr float kBetweenWords = 0.25f;
constexpr float kAfterPhrase = 0.4f;
/// As in "Lv 10".
constexpr float kBeforeFigure = 0.6f;
constexpr float kAtChangeOfScript = 0.7f;
constexpr float kAfterDoubtfulParticle = 0.9f;
constexpr float kInsideWord = 1.2f;

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsHiragana(char32_t character) {
    return character >= U'ぁ' && character <= U'ゖ';
}

bool IsKatakana(char32_t character) {
    return character >= U'ァ' && character <= U'ー';
}

}  // namespace

float BreakCost(std::u32string_view text, std::size_t index) {
    // Needs an index of at least 1 and below the text's length, as both neighbours are read
    // unchecked.
    const bool isAfterSpace = text[index - 1] == U' ' && index > 1;
    const char32_t before = text[index - (isAfterSpace ? 2 : 1)];
    const char32_t after = text[index];

    if (IsAmong(before, U".!?。！？")) return kAfterSentence;
    if (IsAmong(before, U",;:、")) return kAfterClause;
    if (isAfterSpace) return after >= U'0' && after <= U'9' ? kBeforeFigure : kBetweenWords;
    if (IsAmong(after, U"([（「")) return kBetweenWords;
    if (before == U'を') return kAfterPhrase;
    // Before hiragana a particle may be part of a word: は costs 0.9 before い, but 0.4 before 本.
    if (IsHiragana(after)) return IsAmong(before, U"はがにでともの") ? kAfterDoubtfulParticle : kInsideWord;
    if (IsAmong(before, U"はがにでともへやのてたないるだら")) return kAfterPhrase;
    if (IsHiragana(before) || IsKatakana(before) != IsKatakana(after)) return kAtChangeOfScript;
    return kInsideWord;
}

}  // namespace qm
