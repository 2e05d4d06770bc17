/*
 * Splits a map stream into lines, white-separated words and range-checked integers. The caller's
 * line counter advances on every line feed consumed, so Error can name the place. ReadInt is built
 * from ReadWord and ParseInt, and it reports each failure before returning false.
 */
#include "battle/world/map_reader.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsWhite(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A whole word of an optional sign and decimal digits that fits in 32 bits.
bool ParseInt(const std::string& word, int& value) {
    // ReadWord stops storing a word at MaxWord + 1 bytes, so a word that long was cut short and is
    // refused here rather than parsed from its start.
    if (word.empty() || word.size() > cMapReader::MaxWord) return false;
    size_t digits = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    // A lone sign such as "-" has no digits.
    if (digits == word.size()) return false;
    for (size_t i = digits; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
    }
    // strtol reports overflow only through errno, so errno is cleared first. A long may be wider
    // than int, which is why the bounds are checked again: "2147483648" fits a 64-bit long but
    // exceeds INT_MAX.
    errno = 0;
    long v = std::strtol(word.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

cMapReader::cMapReader(std::istream& in_, const std::string& path_, int& line_) : in(in_), path(path_), line(line_) {}

void cMapReader::ReadLine(std::string& text) {
    text.clear();
    // When the file ends without a line feed, the bytes read so far are kept and the line count
    // does not advance.
    for (int c = in.get(); c != EOF; c = in.get()) {
        if (c == '\n') {
            ++line;
            return;
        }
        text += static_cast<char>(c);
    }
}

bool cMapReader::ReadWord(std::string& word) {
    word.clear();
    int c = in.get();
    for (; c != EOF && IsWhite(c); c = in.get()) {
        if (c == '\n') ++line;
    }
    if (c == EOF) return false;
    for (; c != EOF && !IsWhite(c); c = in.get()) {
        // Bytes past MaxWord + 1 are consumed but dropped, so the stored word stays bounded.
        if (word.size() <= MaxWord) word += static_cast<char>(c);
    }
    // The white byte that ended the word is read again by the next call, so its line feed counts.
    if (c != EOF) in.unget();
    return true;
}

bool cMapReader::ReadInt(const char* what, int lo, int hi, int& value) {
    std::string word;
    if (!ReadWord(word)) {
        Error(std::string("the file ends where the ") + what + " should be");
        return false;
    }
    int v = 0;
    if (!ParseInt(word, v)) {
        // Only the first 20 bytes of a bad word are quoted.
        Error(std::string("the ") + what + ": '" + word.substr(0, 20) + "' is not a 32-bit whole number");
        return false;
    }
    if (v < lo || v > hi) {
        Error(std::string("the ") + what + ": " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
              std::to_string(hi));
        return false;
    }
    value = v;
    return true;
}

void cMapReader::Error(const std::string& message) const {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, message.c_str());
}
