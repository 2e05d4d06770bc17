#include "frame/frame_pacer.h"

#include <chrono>
#include <thread>

int64_t cSystemClock::NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void cSystemClock::SleepUs(int64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

cFramePacer::cFramePacer(cFrameClock* c) : clock(c), started(false), origin(0), frame(0) {}

void cFramePacer::Wait() {
    int64_t now = clock->NowUs();
    // The first frame has nothing to keep pace with: it is shown at once and starts the schedule,
    // so the game's first picture is not held back a whole frame.
    if (!started) {
        started = true;
        origin = now;
        frame = 0;
        return;
    }
    ++frame;
    int64_t tick = Tick(frame);
    if (now - tick >= 1000000 / Rate) {
        origin = now;
        frame = 0;
        return;
    }
    if (tick > now) clock->SleepUs(tick - now);
}
