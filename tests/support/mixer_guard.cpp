// The mixer's thread is what the ThreadSanitizer run is for, and that run takes the mixer's own
// test binary (the tests under tests/audio/) whole and no other. The other game test binaries are
// linked with Mix_OpenAudio wrapped, so every opening there, through the audio system or
// directly, passes here: the test fails and gets no mixer instead of quietly falling outside
// that run.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

extern "C" int __wrap_Mix_OpenAudio(int, Uint16, int, int) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    ADD_FAILURE() << (test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("a test"))
                  << " opens the mixer: move it to tests/audio/, the binary that the ThreadSanitizer run takes";
    SDL_SetError("the mixer is for the tests under tests/audio/ only");
    return -1;
}
