// Whether the options reach the card before the rename cannot be seen from outside, so this
// binary is linked with fsync wrapped: it looks at the files at the moment of the flush, and
// fails the flush when asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/settings.h"
#include "support/sdl_fixture.h"

namespace {
bool failSync = false;
int syncs = 0;
std::string syncedFile;    // what the flushed descriptor named
std::string optionsAtSync; // "options.opt" while the flush ran
}  // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
    ++syncs;
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    syncedFile = n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
    FILE* f = std::fopen("options.opt", "rb");
    optionsAtSync.clear();
    if (f) {
        for (int c; (c = std::fgetc(f)) != EOF;) optionsAtSync += static_cast<char>(c);
        std::fclose(f);
    }
    if (failSync) return -1;
    return __real_fsync(fd);
}

class OptionsSyncTest : public cSdlTest {};

TEST_F(OptionsSyncTest, TheNewFileIsFlushedBeforeItReplacesTheOldOne) {
    const char* old = "1\n1\n1\n4\n2\n5\n3\n3\n";
    WriteTextFile("options.opt", old);
    cSettings* s = cSettings::Instance();
    s->startLives = 9;
    syncs = 0;
    EXPECT_EQ(s->WriteOptions(), 0);
    EXPECT_EQ(syncs, 1);
    char real[PATH_MAX];
    ASSERT_NE(realpath(folder.c_str(), real), nullptr);
    EXPECT_EQ(syncedFile, std::string(real) + "/options.opt.tmp");
    EXPECT_EQ(optionsAtSync, old) << "renamed before the flush";
    EXPECT_EQ(ReadTextFile("options.opt"), "1\n1\n1\n9\n2\n5\n3\n3\n");
}

TEST_F(OptionsSyncTest, AFailedFlushKeepsTheOldFileAndRemovesTheTemporary) {
    const char* old = "1\n1\n1\n4\n2\n5\n3\n3\n";
    WriteTextFile("options.opt", old);
    cSettings* s = cSettings::Instance();
    s->startLives = 9;
    failSync = true;
    EXPECT_EQ(s->WriteOptions(), 1);
    failSync = false;
    EXPECT_EQ(ReadTextFile("options.opt"), old);
    EXPECT_EQ(access("options.opt.tmp", F_OK), -1);
}
