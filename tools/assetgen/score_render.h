// Plays a parsed score into a stereo mix.
#ifndef ASSETGEN_SCORE_RENDER_H
#define ASSETGEN_SCORE_RENDER_H

#include <vector>

#include "score.h"

namespace assetgen {

// Interleaved left/right samples at kSampleRate, peak-normalised to the score's level,
// with a short ring-out after the last step.
std::vector<float> RenderScore(const cScore& score);

}  // namespace assetgen

#endif
