// SDL started in the build's generated run folder, as the game starts in its own.
#ifndef ROTORFRONT_TESTS_DATA_GENERATED_DATA_FIXTURE_H
#define ROTORFRONT_TESTS_DATA_GENERATED_DATA_FIXTURE_H

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/sdl_fixture.h"

class GeneratedDataTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        ASSERT_EQ(chdir(ROTORFRONT_DATA_DIR), 0);
    }
};

#endif
