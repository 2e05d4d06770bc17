// A desktop stand-in for the handheld's vertical-blank wait: holds each flip back to the next
// tick of a steady 60 Hz schedule. The clock is handed in, so tests drive it with a fake one.
#ifndef ROTORFRONT_FRAME_FRAME_PACER_H
#define ROTORFRONT_FRAME_FRAME_PACER_H

#include <cstdint>

class cFrameClock {
public:
    virtual ~cFrameClock() {}
    virtual int64_t NowUs() = 0;
    virtual void SleepUs(int64_t us) = 0;
};

// The machine's monotonic clock and a real sleep.
class cSystemClock : public cFrameClock {
public:
    int64_t NowUs() override;
    void SleepUs(int64_t us) override;
};

class cFramePacer {
public:
    static const int Rate = 60;

    explicit cFramePacer(cFrameClock* clock);
    // Returns at the next tick; the first call returns at once and is tick 0. A tick already
    // missed by less than a frame is taken at once and the schedule kept, so the rate holds; one
    // missed by a frame or more (a stall) restarts the schedule from now rather than running the
    // missed frames back to back.
    void Wait();

    // The schedule is frame `frame` counted from `origin`, in whole microseconds from one
    // origin, so rounding never accumulates.
    int64_t Tick(int64_t frame) const { return origin + frame * 1000000 / Rate; }

    cFrameClock* clock;
    bool started;
    int64_t origin;
    int64_t frame;
};

#endif
