// The diagnostic line both computer minds show: a heading with the chosen index, then every
// score with two decimals, each behind a blank.
#ifndef ROTORFRONT_BATTLE_FORCES_SCORE_LINE_H
#define ROTORFRONT_BATTLE_FORCES_SCORE_LINE_H

#include <string>

#include "frame/label.h"

// Room for the longest line of `count` scores behind a heading of `headingLength` characters:
// the index (any int) and its blank, then per score a blank, a sign, the 39 digits of the
// largest float and two decimals, and the terminator. Real scores stay far shorter.
constexpr int ScoreLineSize(int headingLength, int count) { return headingLength + 11 + 1 + count * 44 + 1; }

// Sets `line` to "<heading><index> " followed by " %0.02f" for each score, so that two blanks
// stand after the index. Each score is appended behind the text so far, never formatted over it;
// with `line` reserved for ScoreLineSize this allocates nothing.
void FormatScoreLine(std::string& line, const char* heading, int index, const float* scores, int count);

// The label that shows one mind's line, at the left edge on the overlay layer, empty until the
// first Show. Its line is reserved once, so a decision allocates nothing.
class cScoreReadout : public cLabel {
public:
    // `heading` is a literal; `count` scores are shown.
    cScoreReadout(float y, const char* heading, int count);
    ~cScoreReadout() override;

    void Show(int index, const float* scores);

private:
    const char* heading;
    int count;
    std::string line;
};

#endif
