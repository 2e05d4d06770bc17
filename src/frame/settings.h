// The persistent options, the two volume levels and the music playlist, read from
// "options.opt" and "songs.opt" in the working directory.
#ifndef ROTORFRONT_FRAME_SETTINGS_H
#define ROTORFRONT_FRAME_SETTINGS_H

#include <climits>
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct cSong {
    std::string file;   // inside "audio/"
    std::string text2;  // caption, shown after the third line
    std::string text3;  // caption, shown first
};

class cSettings {
public:
    static cSettings* Instance();

    int Load();
    int WriteOptions();
    int Save() { return WriteOptions(); }
    void SetSfxVolume(int level);
    void SetMusicVolume(int level);

    // A hand-written "songs.opt" may claim any count; more entries than this are not read.
    static constexpr int MaxSongs = 1000;
    // What is kept of a line of "songs.opt"; the rest of a longer one is skipped. PATH_MAX, the
    // system's limit for a path: a longer file line names no file that opens, cut or not, and a
    // 320-pixel line shows 54 glyph cells of a caption. A song that fails is tried again on
    // every update, and each try copies its name and caption: a file name of 50 MB held the
    // menus at a frame or two a second.
    static constexpr size_t MaxSongLineBytes = PATH_MAX;

    int demoMode;
    int userTeam;
    int difficulty;
    int startLives;
    int map;
    int mapCount;
    int sfxVolume;
    int musicVolume;
    int songCount;
    std::vector<cSong> songs;
    int shrapnel;

    // The two readers of Load, each on an open stream: what Load does with the files, the tests
    // and the fuzzer do with a buffer.
    void LoadOptions(std::istream& in);
    void LoadSongs(std::istream& in);

private:
    cSettings();
};

#endif
