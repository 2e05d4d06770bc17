// The words and numbers of a map file, read with their line numbers so that a broken file can be
// reported as "path:line: what is wrong".
#ifndef ROTORFRONT_BATTLE_WORLD_MAP_READER_H
#define ROTORFRONT_BATTLE_WORLD_MAP_READER_H

#include <istream>
#include <string>

class cMapReader {
public:
    // Longer words are read whole but kept only this long: no keyword or number is that long.
    static constexpr size_t MaxWord = 99;

    // The line counter belongs to the caller, so that readers made one after another on the same
    // stream go on counting.
    cMapReader(std::istream& in, const std::string& path, int& line);

    // Every byte up to the next line feed, which is consumed and not kept.
    void ReadLine(std::string& text);
    // The next run of non-white bytes; false at the end of the file.
    bool ReadWord(std::string& word);
    // The next word as a decimal integer within lo..hi. Otherwise false, after telling on standard
    // error which item (`what`) is missing, garbled or out of range.
    bool ReadInt(const char* what, int lo, int hi, int& value);
    // "path:line: message" on standard error.
    void Error(const std::string& message) const;

private:
    std::istream& in;
    const std::string& path;
    int& line;
};

#endif
