#include "battle/forces/score_line.h"

#include <cstdio>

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
