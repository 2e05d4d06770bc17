#include <gtest/gtest.h>

#include "audio/audio_event.h"

namespace {
struct PanCase {
    float dx;  // the sound's x minus the listener's
    int right;
    int left;
    int distance;
};

const PanCase kPanCases[] = {
    {0, 127, 127, 0},      {-1, 126, 128, 0},     {16, 128, 126, 0},      {100, 133, 121, 0},
    {-100, 120, 134, 0},   {160, 137, 117, 0},    {200, 139, 115, 107},   {320, 147, 107, 204},
    {-320, 106, 148, 204}, {1000, 190, 64, 249},  {2000, 254, 0, 252},    {-2000, 0, 254, 252},
    {3000, 254, 0, 253},   {-1984, 1, 253, 252},  {-1985, 0, 254, 252},   {161, 137, 117, 4},
    {-100000, 0, 254, 253},
    {1.0e12f, 254, 0, 254},  // far beyond any map: saturates instead of overflowing the int
};
}  // namespace

// The listener sits away from the origin and off the sound's height: only the x offset counts.
TEST(AudioEventTest, StationaryPanAndDistanceFollowTheHorizontalOffset) {
    const cVector2 listener(1500.0f, 80.0f);
    for (const PanCase& c : kPanCases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx);
        cStationaryAudioEvent event(cVector2(listener.x + c.dx, 300.0f));
        EXPECT_EQ(event.GetRightVolume(listener), c.right);
        EXPECT_EQ(event.GetLeftVolume(listener), c.left);
        EXPECT_EQ(event.GetDistance(listener), c.distance);
    }
}

TEST(AudioEventTest, OmniPresentIsCentredAndNearWhereverTheListenerIs) {
    const cVector2 listeners[] = {cVector2(0.0f, 0.0f), cVector2(-2500.0f, 10.0f), cVector2(4000.0f, 236.0f)};
    cOmniPresentAudioEvent event;
    for (const cVector2& listener : listeners) {
        EXPECT_EQ(event.GetLeftVolume(listener), 127);
        EXPECT_EQ(event.GetRightVolume(listener), 127);
        EXPECT_EQ(event.GetDistance(listener), 0);
    }
}
