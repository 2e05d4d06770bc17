#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frame/frame_pacer.h"

namespace {

// Time passes only when the test says so, or when the pacer sleeps; a sleep wakes a little
// late, as a real one does.
class cFakeClock : public cFrameClock {
public:
    int64_t NowUs() override { return now; }
    void SleepUs(int64_t us) override {
        sleeps.push_back(us);
        now += us + oversleep;
    }
    int64_t now = 5000000;
    int64_t oversleep = 0;
    std::vector<int64_t> sleeps;
};

const double PeriodMs = 1000.0 / 60.0;

// The main loop: a frame's work, then the paced flip, which shows the frame as the pacer
// returns. Gives the times of the flips in milliseconds.
std::vector<double> FlipTimes(cFakeClock& clock, cFramePacer& pacer, int frames, int64_t (*workUs)(int),
                              int64_t (*oversleepUs)(int)) {
    std::vector<double> flips;
    for (int i = 0; i < frames; ++i) {
        clock.now += workUs(i);
        clock.oversleep = oversleepUs(i);
        pacer.Wait();
        flips.push_back(static_cast<double>(clock.now) / 1000.0);
    }
    return flips;
}

std::vector<double> Intervals(const std::vector<double>& flips) {
    std::vector<double> d;
    for (size_t i = 1; i < flips.size(); ++i) d.push_back(flips[i] - flips[i - 1]);
    return d;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

int64_t SteadyWork(int) { return 4000; }
int64_t VaryingWork(int i) { return 500 + (i * 7919) % 15000; }  // 0.5 to 15.5 ms
int64_t NoOversleep(int) { return 0; }
int64_t VaryingOversleep(int i) { return (i * 131) % 400; }  // up to 0.4 ms late

}  // namespace

TEST(FramePacerTest, FlipsKeepTheRateWhateverTheWorkTakes) {
    struct Case {
        const char* name;
        int64_t (*work)(int);
        int64_t (*oversleep)(int);
    };
    const Case cases[] = {
        {"steady work", SteadyWork, NoOversleep},
        {"varying work", VaryingWork, NoOversleep},
        {"varying work, late wake-ups", VaryingWork, VaryingOversleep},
    };
    for (const Case& c : cases) {
        cFakeClock clock;
        cFramePacer pacer(&clock);
        std::vector<double> d = Intervals(FlipTimes(clock, pacer, 601, c.work, c.oversleep));
        ASSERT_EQ(d.size(), 600u);
        for (size_t i = 0; i < d.size(); ++i) ASSERT_NEAR(d[i], PeriodMs, 1.0) << c.name << ", interval " << i;
        EXPECT_NEAR(Mean(d), PeriodMs, 0.1) << c.name;
        for (int64_t s : clock.sleeps) EXPECT_GT(s, 0) << c.name;
    }
}

// The old wait rounded the tick down to a whole millisecond: a wake-up inside that millisecond
// found the tick passed and the next frame ran at once.
TEST(FramePacerTest, TicksAreNotRoundedToWholeMilliseconds) {
    cFakeClock clock;
    cFramePacer pacer(&clock);
    std::vector<double> flips = FlipTimes(clock, pacer, 61, SteadyWork, NoOversleep);
    EXPECT_NEAR(flips[60] - flips[0], 1000.0, 0.002);
    EXPECT_NEAR(flips[1] - flips[0], 16.666, 0.002);
}

TEST(FramePacerTest, AStallRestartsTheScheduleInsteadOfABurst) {
    cFakeClock clock;
    cFramePacer pacer(&clock);
    std::vector<double> flips = FlipTimes(clock, pacer, 100, VaryingWork, NoOversleep);
    clock.now += 2000000;  // a window drag or a breakpoint
    std::vector<double> after = FlipTimes(clock, pacer, 100, VaryingWork, NoOversleep);
    flips.insert(flips.end(), after.begin(), after.end());
    std::vector<double> d = Intervals(flips);
    EXPECT_GT(d[99], 2000.0);  // the stalled frame is shown at once
    for (size_t i = 100; i < d.size(); ++i) EXPECT_NEAR(d[i], PeriodMs, 1.0) << "interval " << i;
    for (int64_t s : clock.sleeps) EXPECT_GT(s, 0);
}

TEST(FramePacerTest, AFrameLateByLessThanAFrameIsMadeUpOnTheNext) {
    cFakeClock clock;
    cFramePacer pacer(&clock);
    std::vector<int64_t> work(40, 3000);
    work[20] = 25000;  // one slow frame: its tick passes 11 ms before it is done
    std::vector<double> flips;
    for (int64_t w : work) {
        clock.now += w;
        pacer.Wait();
        flips.push_back(static_cast<double>(clock.now) / 1000.0);
    }
    std::vector<double> d = Intervals(flips);
    EXPECT_NEAR(d[19], 25.0, 0.01);                 // shown as soon as it is drawn
    EXPECT_NEAR(d[20], 2 * PeriodMs - 25.0, 0.01);  // the next one back on its tick
    EXPECT_NEAR(flips[39] - flips[0], 39 * PeriodMs, 0.01);
    int shortIntervals = 0;
    for (double x : d) shortIntervals += x < PeriodMs - 1.0;
    EXPECT_EQ(shortIntervals, 1);
}

// The first picture has no earlier flip to keep pace with: holding it back a frame only delays
// the start-up.
TEST(FramePacerTest, TheFirstFrameIsShownAtOnce) {
    cFakeClock clock;
    cFramePacer pacer(&clock);
    clock.now += 30000;
    pacer.Wait();
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(clock.now, 5030000);
    clock.now += 4000;
    pacer.Wait();
    EXPECT_EQ(clock.now, 5030000 + 1000000 / 60);
}
