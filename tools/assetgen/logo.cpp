/*
 * Builds the title logo from a layout source in two phases. BuildLogo first reads every line,
 * collecting letter bitmaps (a 'letter C' line, then seven rows of X and .), the canvas size, and
 * the word and sprite placements, and draws nothing until the whole source has parsed. It then
 * makes the canvas, draws each word through DrawWord in source order, and finally draws each
 * sprite frame, rendered from the parsed families, over the words.
 */
#include "logo.h"

#include <array>
#include <cctype>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

constexpr int kLetterW = 5, kLetterH = 7;
using cLetter = std::array<std::string, kLetterH>;
using cRamp = std::array<cRgb, 4>;  // light, main, dark, shadow

// green, blue and grey take the four colours of team 0, 1 and 2 in TeamRole order, so a word can
// match the units' own shading; gold is a fixed ramp, and any other name fails.
bool RampByName(const std::string& name, cRamp& ramp) {
    int team = name == "green" ? 0 : name == "blue" ? 1 : name == "grey" ? 2 : -1;
    if (team >= 0) {
        for (int i = 0; i < 4; ++i) ramp[i] = TeamColour(team, static_cast<TeamRole>(i));
        return true;
    }
    if (name == "gold") {
        ramp = {cRgb{255, 240, 160}, cRgb{250, 196, 56}, cRgb{206, 128, 28}, cRgb{112, 60, 16}};
        return true;
    }
    return false;
}

// At most five characters, so stoi cannot overflow: the widest texts accepted are "99999" and
// "-9999". A lone "-", any non-digit after the sign, or a value outside lo..hi fails.
bool Int(const std::string& s, int lo, int hi, int& out) {
    if (s.empty() || s.size() > 5) return false;
    size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    out = std::stoi(s);
    return out >= lo && out <= hi;
}

// x and y are the top left of the first letter, block is the side of one letter pixel in image
// pixels, and line is the source line for later errors.
struct cWord {
    int x, y, block, line;
    cRamp ramp;
    std::string text;
};

// Coordinates outside the letter count as unlit, so a letter's outer edges always take the light
// or dark bevel.
bool Ink(const cLetter& l, int x, int y) {
    return x >= 0 && y >= 0 && x < kLetterW && y < kLetterH && l[y][x] == 'X';
}

// Each letter pixel becomes a block lit from the top left; a drop shadow sits behind it.
void DrawWord(cImage& img, const cWord& w, const std::map<char, cLetter>& letters) {
    const int b = w.block;
    // Pass 0 lays every letter's shadow and pass 1 the faces, so no letter's shadow covers a
    // neighbouring letter's face.
    for (int pass = 0; pass < 2; ++pass) {
        int lx = w.x;
        for (char ch : w.text) {
            if (ch != ' ') {
                const cLetter& l = letters.at(ch);
                for (int gy = 0; gy < kLetterH; ++gy)
                    for (int gx = 0; gx < kLetterW; ++gx) {
                        if (!Ink(l, gx, gy)) continue;
                        int px = lx + gx * b, py = w.y + gy * b;
                        if (pass == 0) {
                            img.FillRect(px + 2, py + 2, b, b, w.ramp[3]);
                            continue;
                        }
                        for (int j = 0; j < b; ++j)
                            for (int i = 0; i < b; ++i) {
                                cRgb c = w.ramp[1];
                                // The top row or left column of a block is light where no lit
                                // pixel lies above or to the left; otherwise the bottom row or
                                // right column is dark where nothing lies below or to the right;
                                // light wins at a corner where both apply.
                                if ((j == 0 && !Ink(l, gx, gy - 1)) || (i == 0 && !Ink(l, gx - 1, gy))) c = w.ramp[0];
                                else if ((j == b - 1 && !Ink(l, gx, gy + 1)) || (i == b - 1 && !Ink(l, gx + 1, gy)))
                                    c = w.ramp[2];
                                img.Set(px + i, py + j, c);
                            }
                    }
            }
            // Every character, a space too, advances the letter width plus one blank column: at
            // block 3 that is (5 + 1) * 3 = 18 pixels.
            lx += (kLetterW + 1) * b;
        }
    }
}

}  // namespace

bool BuildLogo(const std::string& file, const std::string& text,
               const std::map<std::string, cSpriteFamily>& families, cImage& logo, Diagnostic& diag) {
    std::vector<std::string> lines = SplitLines(text);
    std::map<char, cLetter> letters;
    std::vector<cWord> words;
    int width = 0, height = 0;
    logo = cImage();
    char current = 0;
    // rowsDone equal to kLetterH means no letter is open; a 'letter' line sets it to 0, and the
    // next seven kept lines become its rows.
    int rowsDone = kLetterH, letterLine = 0;
    // Sprites are drawn after the words; remember them in order with their lines.
    struct cPlaced { int x, y, scale, team, frame, line; std::string family; };
    std::vector<cPlaced> sprites;
    for (size_t i = 0; i < lines.size(); ++i) {
        int line = static_cast<int>(i) + 1;
        std::string s = lines[i];
        // An all-blank line becomes empty here, because find_last_not_of gives npos and npos + 1
        // wraps to 0.
        s.erase(s.find_last_not_of(" \t") + 1);
        if (!s.empty() && s[0] == '#') continue;
        if (rowsDone < kLetterH) {
            // An empty line inside a letter is not skipped: it fails here as a short row.
            if (static_cast<int>(s.size()) != kLetterW || s.find_first_not_of("X.") != std::string::npos)
                return Fail(diag, file, line, "letter rows are 5 characters of X or .");
            letters[current][rowsDone++] = s;
            continue;
        }
        if (s.empty()) continue;
        std::istringstream ss(s);
        std::vector<std::string> w;
        for (std::string t; ss >> t;) w.push_back(t);
        if (w.empty()) return Fail(diag, file, line, StrayBlankMessage(s));
        if (w[0] == "size") {
            // Int already needs W of at least 2, so width stays 0 only when no size line came.
            if (w.size() != 3 || !Int(w[1], 2, 320, width) || !Int(w[2], 1, 88, height) || width % 2)
                return Fail(diag, file, line, "expected 'size W H', W even and at most 320, H at most 88");
        } else if (w[0] == "letter") {
            if (w.size() != 2 || w[1].size() != 1 || !std::isupper(static_cast<unsigned char>(w[1][0])))
                return Fail(diag, file, line, "expected 'letter C' with C from A to Z");
            current = w[1][0];
            if (letters.count(current)) return Fail(diag, file, line, "letter defined twice");
            rowsDone = 0;
            letterLine = line;
        } else if (w[0] == "word") {
            cWord word;
            if (w.size() < 6 || !Int(w[1], -320, 320, word.x) || !Int(w[2], -88, 88, word.y) ||
                !Int(w[3], 1, 16, word.block) || !RampByName(w[4], word.ramp))
                return Fail(diag, file, line, "expected 'word X Y BLOCK green|blue|grey|gold TEXT'");
            // Everything after the ramp name is the text, joined by single spaces, so "CHOP
            // LIFTER" becomes "CHOP LIFTER".
            for (size_t k = 5; k < w.size(); ++k) word.text += (k > 5 ? " " : "") + w[k];
            word.line = line;
            words.push_back(word);
        } else if (w[0] == "sprite") {
            cPlaced p;
            if (w.size() != 7 || !Int(w[1], -320, 320, p.x) || !Int(w[2], -88, 88, p.y) ||
                !Int(w[3], 1, 8, p.scale) || !Int(w[5], 0, 1, p.team) || !Int(w[6], 0, 9999, p.frame))
                return Fail(diag, file, line, "expected 'sprite X Y SCALE FAMILY TEAM FRAME'");
            p.family = w[4];
            p.line = line;
            sprites.push_back(p);
        } else {
            return Fail(diag, file, line, "unknown directive '" + w[0] + "'");
        }
    }
    if (rowsDone < kLetterH) return Fail(diag, file, letterLine, "letter has too few rows");
    if (width == 0) return Fail(diag, file, 0, "no 'size' line");
    logo = cImage(width, height);
    for (const cWord& word : words) {
        // Letters are defined only for A to Z, so lower case or digits in a word fail here, before
        // DrawWord looks them up with at.
        for (char ch : word.text)
            if (ch != ' ' && !letters.count(ch))
                return Fail(diag, file, word.line, std::string("no letter '") + ch + "' defined");
        DrawWord(logo, word, letters);
    }
    for (const cPlaced& p : sprites) {
        auto it = families.find(p.family);
        if (it == families.end()) return Fail(diag, file, p.line, "no sprite source " + p.family + ".txt");
        // A family without teams is rendered with team -1; for a teamed one the TEAM field picks
        // the side, and FRAME counts from 0 in the order RenderSpriteTeam returns.
        int team = it->second.teamed ? p.team : -1;
        std::vector<cNamedImage> frames = RenderSpriteTeam(it->second, team);
        if (p.frame >= static_cast<int>(frames.size()))
            return Fail(diag, file, p.line, "frame " + std::to_string(p.frame) + " does not exist");
        logo.Draw(frames[p.frame].image, p.x, p.y, p.scale);
    }
    return true;
}

}  // namespace assetgen
