// "songs.opt", read by the game's own reader from a buffer: whatever the bytes, the playlist
// holds at most MaxSongs entries, exactly songCount of them when the count is positive and none
// otherwise, no line longer than MaxSongLineBytes, and no file name ends in a carriage return.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frame/settings.h"
#include "fuzz_check.h"
#include "settings_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartSettingsInEmptyFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cSettings& s = *cSettings::Instance();
    // The playlist is read once per run, onto an empty list.
    s.songs.clear();
    s.songCount = 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    s.LoadSongs(in);
    FUZZ_CHECK(s.songCount <= cSettings::MaxSongs);
    FUZZ_CHECK(s.songs.size() <= static_cast<size_t>(cSettings::MaxSongs));
    if (s.songCount > 0)
        FUZZ_CHECK(s.songs.size() == static_cast<size_t>(s.songCount));
    else
        FUZZ_CHECK(s.songs.empty());
    for (const cSong& song : s.songs) {
        FUZZ_CHECK(song.file.empty() || song.file.back() != '\r');
        for (const std::string* line : {&song.file, &song.text2, &song.text3})
            FUZZ_CHECK(line->size() <= cSettings::MaxSongLineBytes);
    }
    return 0;
}
