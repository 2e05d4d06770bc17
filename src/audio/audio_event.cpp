#include "audio/audio_event.h"

#include "frame/numeric.h"

namespace {
// Effects fade to the edge of hearing over this many pixels to either side.
const float kHearingRange = 2000.0f;
// Offsets the curve so that it is exactly 0 at 160 pixels: 0.08 - 1 / sqrt(254).
const float kDistanceOffset = 0.0172544196f;
// Within half a screen of the listener nothing is attenuated.
const float kNearRange = 160.0f;

// Clamping before the conversion keeps far-off positions from overflowing the int.
int TruncateClamped(float v) { return static_cast<int>(Clamp(0.0f, v, 254.0f)); }
}  // namespace

int cAudioEvent::GetRightVolume(const cVector2& listener) const {
    float dx = GetPosition().x - listener.x;
    return TruncateClamped((dx * 127.0f) / kHearingRange + 127.0f);
}

// Left and right always add up to 254, never 255, at which the mixer drops its panning.
int cAudioEvent::GetLeftVolume(const cVector2& listener) const { return 254 - GetRightVolume(listener); }

int cAudioEvent::GetDistance(const cVector2& listener) const {
    float a = Abs(GetPosition().x - listener.x);
    if (a <= kNearRange) return 0;
    float q = a / kHearingRange - kDistanceOffset;
    return TruncateClamped(254.0f - 1.0f / (q * q));
}
