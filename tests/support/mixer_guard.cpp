// The mixer's thread is what the ThreadSanitizer run is for, and that run picks its tests by
// name: a test that opens the mixer must belong to a suite named Audio... (after an
// instantiation's "Name/" for a parameterised one), or it would quietly fall outside the run.
// The game's test binaries are linked with Mix_OpenAudio wrapped, so every opening, through the
// audio system or directly, passes this check; a test outside such a suite fails and gets no
// mixer.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "support/mixer_guard.h"

extern "C" int __real_Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize);

bool SuiteMayOpenTheMixer(const std::string& suite) {
    const std::string fixture = suite.substr(suite.find('/') + 1);
    return fixture.compare(0, 5, "Audio") == 0;
}

extern "C" int __wrap_Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test && !SuiteMayOpenTheMixer(test->test_suite_name())) {
        ADD_FAILURE() << test->test_suite_name() << "." << test->name()
                      << " opens the mixer: name its suite Audio... so that the ThreadSanitizer run covers it";
        SDL_SetError("the mixer is for Audio... tests only");
        return -1;
    }
    return __real_Mix_OpenAudio(frequency, format, channels, chunksize);
}
