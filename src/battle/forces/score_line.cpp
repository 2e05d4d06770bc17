#include "battle/forces/score_line.h"

#include <cstdio>
#include <cstring>

#include "frame/draw_layer.h"

namespace {

// The longest line either mind asks for: a six-letter heading and five scores.
const int kMaxSize = ScoreLineSize(6, 5);

}  // namespace

void FormatScoreLine(std::string& line, const char* heading, int index, const float* scores, int count) {
    char text[kMaxSize] = "";
    int used = std::snprintf(text, sizeof text, "%s%d ", heading, index);
    for (int i = 0; i < count; ++i) {
        if (used < 0 || used >= kMaxSize) break;  // cut short, but still ended
        int n = std::snprintf(text + used, static_cast<size_t>(kMaxSize - used), " %0.02f",
                              static_cast<double>(scores[i]));
        used = n < 0 ? n : used + n;
    }
    line.assign(text);
}

cScoreReadout::cScoreReadout(float y, const char* heading_, int count_)
    : cLabel(0.0f, y, LayerOverlay), heading(heading_), count(count_) {
    line.reserve(static_cast<size_t>(ScoreLineSize(static_cast<int>(std::strlen(heading)), count)));
}

cScoreReadout::~cScoreReadout() {}

// The label copies the line into the text it has reserved.
void cScoreReadout::Show(int index, const float* scores) {
    FormatScoreLine(line, heading, index, scores, count);
    SetText(line);
}
