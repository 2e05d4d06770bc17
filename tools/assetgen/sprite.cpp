/*
 * Parses a text sprite description into a cSpriteFamily and renders its frames as named images.
 * cSpriteParser reads line by line: header directives and palette colours must come before the
 * first frame, and each drawn frame then takes exactly height grid rows. Finish checks that the
 * output name's {n} and {t} fields agree with the frame count and the teams. Rendering resolves
 * mirror frames, maps team-role palette entries through TeamColour and, for a teamed family, emits
 * every frame for team 0 and then for team 1, with the fields filled in.
 */
#include "sprite.h"

#include <cctype>
#include <set>
#include <sstream>

namespace assetgen {

cRgb TeamColour(int team, TeamRole role) {
    // Light to shadow; the blue is kept light enough to read on the black screen.
    static const cRgb kRamps[3][4] = {
        {{168, 244, 120}, {72, 196, 64}, {36, 132, 44}, {20, 80, 30}},
        {{150, 206, 255}, {74, 142, 246}, {44, 92, 196}, {28, 56, 128}},
        {{214, 214, 208}, {156, 156, 152}, {106, 106, 104}, {66, 66, 66}},
    };
    // Any team other than 0 or 1, including the -1 used for unteamed families, takes the grey
    // ramp.
    int t = (team == 0 || team == 1) ? team : 2;
    return kRamps[t][static_cast<int>(role)];
}

namespace {

const char* const kDirectives[] = {"output", "teams", "team1", "size", "color", "frame"};

bool IsDirective(const std::string& word) {
    for (const char* d : kDirectives)
        if (word == d) return true;
    return false;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream ss(line);
    std::vector<std::string> words;
    std::string w;
    while (ss >> w) words.push_back(w);
    return words;
}

std::string TrimRight(const std::string& s) {
    size_t end = s.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool ParseInt(const std::string& s, int lo, int hi, int& out) {
    // More than six digits are refused before stoi, so it cannot overflow an int; no sign is
    // accepted, and leading zeros such as 007 read as 7.
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoi(s);
    return out >= lo && out <= hi;
}

bool ParseRole(const std::string& s, TeamRole& role) {
    if (s == "light") role = TeamRole::Light;
    else if (s == "main") role = TeamRole::Main;
    else if (s == "dark") role = TeamRole::Dark;
    else if (s == "shadow") role = TeamRole::Shadow;
    else return false;
    return true;
}

class cSpriteParser {
public:
    cSpriteParser(const std::string& file, cSpriteFamily& family, Diagnostic& diag)
        : file(file), fam(family), diag(diag) {}

    bool Run(const std::vector<std::string>& lines) {
        // Resets the family so that nothing carries over. '.' is always in the palette and, since
        // it is not in defined, one color line may still redefine it.
        fam = cSpriteFamily();
        fam.source = file;
        fam.palette['.'] = cPaletteEntry();
        for (size_t i = 0; i < lines.size(); ++i) {
            line = static_cast<int>(i) + 1;
            if (!Line(lines[i])) return false;
        }
        // The text ended while a frame still wanted rows.
        if (rowsLeft > 0)
            return Fail(diag, file, frameLine,
                        "frame " + std::to_string(fam.frames.size() - 1) + " has " +
                            std::to_string(fam.height - rowsLeft) + " rows, expected " +
                            std::to_string(fam.height));
        return Finish();
    }

private:
    bool Err(const std::string& message) { return Fail(diag, file, line, message); }

    bool Line(const std::string& raw) {
        // Once '#' is a palette character, a grid line starting with it is a row; otherwise such
        // lines inside a grid are skipped as comments. Outside grids, '#' always starts a comment.
        bool hashIsColour = fam.palette.count('#') > 0;
        if (rowsLeft > 0) {
            if (!raw.empty() && raw[0] == '#' && !hashIsColour) return true;
            return GridRow(TrimRight(raw));
        }
        std::string text = TrimRight(raw);
        if (text.empty() || text[0] == '#') return true;
        std::vector<std::string> w = Words(text);
        // Text that is non-empty after trimming spaces and tabs but has no words holds only other
        // whitespace, such as a carriage return.
        if (w.empty()) return Err(StrayBlankMessage(text));
        const std::string& key = w[0];
        if (!IsDirective(key)) {
            // A palette-only line after a complete frame is taken as an extra grid row.
            if (!fam.frames.empty() && !fam.frames.back().rows.empty() && AllPalette(text))
                return Err("frame " + std::to_string(fam.frames.size() - 1) + " has more than " +
                           std::to_string(fam.height) + " rows");
            return Err("unknown directive '" + key + "'");
        }
        if (key == "frame") return Frame(w);
        // Other directives after a frame get this message; a color line after a frame gets the
        // palette-specific one below.
        if (!fam.frames.empty() && key != "color")
            return Err("'" + key + "' must come before the first frame");
        if (!fam.frames.empty()) return Err("palette entries must come before the first frame");
        // output, teams, team1 and size may each appear once; color repeats per character and is
        // checked for duplicates in Colour.
        if (key != "color" && !seen.insert(key).second) return Err("second '" + key + "' line");
        if (key == "output") return Output(w);
        if (key == "teams") return Teams(w);
        if (key == "team1") return Team1(w);
        if (key == "size") return Size(w);
        return Colour(w);
    }

    bool AllPalette(const std::string& text) const {
        for (char c : text)
            if (!fam.palette.count(c)) return false;
        return true;
    }

    bool GridRow(const std::string& row) {
        std::vector<std::string> words = Words(row);
        if (!row.empty() && words.empty()) return Err(StrayBlankMessage(row));
        // A directive word followed by a space inside a grid means the frame ended early, so the
        // short row count is reported instead of a width error.
        if (!words.empty() && IsDirective(words[0]) && row.find(' ') != std::string::npos)
            return Err("frame " + std::to_string(fam.frames.size() - 1) + " has " +
                       std::to_string(fam.height - rowsLeft) + " rows, expected " +
                       std::to_string(fam.height));
        // Width counts leading spaces too, since only the right side was trimmed.
        if (static_cast<int>(row.size()) != fam.width)
            return Err("row is " + std::to_string(row.size()) + " wide, expected " +
                       std::to_string(fam.width));
        for (size_t x = 0; x < row.size(); ++x)
            if (!fam.palette.count(row[x]))
                return Err(std::string("unknown palette character '") + row[x] + "' in column " +
                           std::to_string(x + 1));
        fam.frames.back().rows.push_back(row);
        --rowsLeft;
        return true;
    }

    bool Output(const std::vector<std::string>& w) {
        if (w.size() != 2) return Err("expected 'output NAME'");
        // The fields are skipped where they stand: erasing them one by one would let "{{n}n}"
        // close up into a field and pass, and a brace would reach the file name.
        std::string rest;
        const std::string& name = w[1];
        for (size_t i = 0; i < name.size(); ++i) {
            // For example, "tank_{t}_{n}" leaves "tank__", which passes, while "{x}" keeps its
            // braces and is rejected.
            if (name.compare(i, 3, "{n}") == 0 || name.compare(i, 3, "{t}") == 0) {
                i += 2;
                continue;
            }
            rest += name[i];
        }
        for (char c : rest) {
            if (std::isupper(static_cast<unsigned char>(c))) return Err("file names are lower case");
            if (!std::islower(static_cast<unsigned char>(c)) &&
                !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
                return Err(std::string("character '") + c + "' in output name");
        }
        // The name is stored with its fields intact; Replace fills them in at render time.
        fam.output = w[1];
        outputLine = line;
        return true;
    }

    bool Teams(const std::vector<std::string>& w) {
        if (w.size() != 3 || w[1].size() != 1 || w[2].size() != 1)
            return Err("expected 'teams A B' with one letter per team");
        for (int t = 0; t < 2; ++t) {
            char c = w[1 + t][0];
            if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
                return Err("team letters are lower-case letters or digits");
            fam.teamLetter[t] = c;
        }
        // The letters are the only part of the two teams' file names that differs, so they must
        // not match.
        if (fam.teamLetter[0] == fam.teamLetter[1]) return Err("the two teams need different letters");
        fam.teamed = true;
        teamsLine = line;
        return true;
    }

    bool Team1(const std::vector<std::string>& w) {
        if (w.size() != 2 || w[1] != "mirror") return Err("expected 'team1 mirror'");
        fam.team1Mirror = true;
        team1Line = line;
        return true;
    }

    bool Size(const std::vector<std::string>& w) {
        if (w.size() != 3) return Err("expected 'size W H'");
        // Width stays 0 until a valid size line, which is how Frame tells whether size came first.
        if (!ParseInt(w[1], 1, 4096, fam.width) || !ParseInt(w[2], 1, 4096, fam.height))
            return Err("size must be whole numbers from 1 to 4096");
        fam.sizeLine = line;
        return true;
    }

    bool Colour(const std::vector<std::string>& w) {
        if (w.size() < 3 || w[1].size() != 1)
            return Err("expected 'color C R G B', 'color C transparent' or 'color C team ROLE'");
        char c = w[1][0];
        if (!defined.insert(c).second) return Err(std::string("palette character '") + c + "' defined twice");
        cPaletteEntry e;
        if (w.size() == 3 && w[2] == "transparent") {
            e.kind = cPaletteEntry::Transparent;
        } else if (w.size() == 4 && w[2] == "team") {
            e.kind = cPaletteEntry::Role;
            if (!ParseRole(w[3], e.role)) return Err("team role must be light, main, dark or shadow");
        } else if (w.size() == 5) {
            int v[3];
            for (int i = 0; i < 3; ++i)
                if (!ParseInt(w[2 + i], 0, 255, v[i])) return Err("colour values are 0 to 255");
            e.kind = cPaletteEntry::Colour;
            e.rgb = cRgb{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2])};
            if (MapsOntoKey(e.rgb))
                return Err("colour turns transparent on a 16-bit screen (R >= 248, G <= 3, B >= 248)");
        } else {
            return Err("expected 'color C R G B', 'color C transparent' or 'color C team ROLE'");
        }
        fam.palette[c] = e;
        return true;
    }

    bool Frame(const std::vector<std::string>& w) {
        int n = 0, m = 0;
        bool mirror = w.size() == 4 && w[2] == "mirror";
        if ((w.size() != 2 && !mirror) || !ParseInt(w[1], 0, 9999, n))
            return Err("expected 'frame N' or 'frame N mirror M'");
        if (fam.width == 0) return Err("'size' must come before the first frame");
        // n must be 0 to 9999 and equal the number of frames so far, so frames run 0, 1, 2 without
        // gaps.
        if (n != static_cast<int>(fam.frames.size()))
            return Err("frame " + std::to_string(n) + " out of order: expected frame " +
                       std::to_string(fam.frames.size()));
        cSpriteFrame f;
        if (mirror) {
            // m < n lets a mirror refer only to an earlier frame, so mirror chains always end at a
            // drawn frame and the recursion in RenderFrame stops.
            if (!ParseInt(w[3], 0, 9999, m) || m >= n)
                return Err("mirror of undefined frame " + w[3]);
            f.mirrorOf = m;
        } else {
            // Mirror frames take no grid rows; a drawn frame expects exactly height of them.
            rowsLeft = fam.height;
            frameLine = line;
        }
        fam.frames.push_back(f);
        return true;
    }

    bool Finish() {
        // Setting line to 0 reports these errors against the whole file.
        line = 0;
        if (fam.output.empty()) return Err("no 'output' line");
        if (fam.frames.empty()) return Err("no frames");
        bool hasN = fam.output.find("{n}") != std::string::npos;
        bool hasT = fam.output.find("{t}") != std::string::npos;
        // A single frame may omit {n}; with more frames, they would all write the same name.
        if (fam.frames.size() > 1 && !hasN)
            return Fail(diag, file, outputLine,
                        "output has no {n} but there are " + std::to_string(fam.frames.size()) + " frames");
        if (hasT && !fam.teamed) return Fail(diag, file, outputLine, "{t} without a 'teams' line");
        if (fam.team1Mirror && !fam.teamed) return Fail(diag, file, team1Line, "'team1 mirror' without a 'teams' line");
        // Without {t}, the team 0 and team 1 images would get identical names.
        if (fam.teamed && !hasT)
            return Fail(diag, file, teamsLine, "'teams' needs {t} in the output name, or both teams write one file");
        return true;
    }

    const std::string& file;
    cSpriteFamily& fam;
    Diagnostic& diag;
    int line = 0;
    int rowsLeft = 0, frameLine = 0;
    int outputLine = 0, teamsLine = 0, team1Line = 0;
    std::set<std::string> seen;
    std::set<char> defined;
};

cImage RenderFrame(const cSpriteFamily& fam, size_t index, int team) {
    const cSpriteFrame& f = fam.frames[index];
    // Mirrored after rendering, so the copy keeps the source frame's colours for the same team.
    if (f.mirrorOf >= 0) return RenderFrame(fam, static_cast<size_t>(f.mirrorOf), team).Mirrored();
    cImage img(fam.width, fam.height);
    for (int y = 0; y < fam.height; ++y)
        for (int x = 0; x < fam.width; ++x) {
            // at() finds every character, because GridRow admitted only palette characters and the
            // palette gains no entries once frames begin; transparent entries leave the pixel as
            // cImage made it.
            const cPaletteEntry& e = fam.palette.at(f.rows[y][x]);
            if (e.kind == cPaletteEntry::Colour) img.Set(x, y, e.rgb);
            else if (e.kind == cPaletteEntry::Role) img.Set(x, y, TeamColour(team, e.role));
        }
    return img;
}

std::string Replace(std::string s, const std::string& field, const std::string& value) {
    // Each search restarts at the front; the filled-in values are digits or a team letter and
    // contain no braces, so no new field can appear.
    for (size_t p; (p = s.find(field)) != std::string::npos;) s.replace(p, field.size(), value);
    return s;
}

}  // namespace

bool ParseSprite(const std::string& file, const std::string& text, cSpriteFamily& family,
                 Diagnostic& diag) {
    return cSpriteParser(file, family, diag).Run(SplitLines(text));
}

std::vector<cNamedImage> RenderSpriteTeam(const cSpriteFamily& family, int team) {
    std::vector<cNamedImage> out;
    for (size_t i = 0; i < family.frames.size(); ++i) {
        cNamedImage n;
        std::string name = Replace(family.output, "{n}", std::to_string(i));
        // For unteamed families {t} is left as it is; Finish has already rejected {t} without a
        // teams line.
        if (family.teamed) name = Replace(name, "{t}", std::string(1, family.teamLetter[team]));
        n.name = name;
        n.image = RenderFrame(family, i, team);
        // team1Mirror flips every team-1 image, so a mirror frame for team 1 ends up flipped
        // twice.
        if (team == 1 && family.team1Mirror) n.image = n.image.Mirrored();
        out.push_back(n);
    }
    return out;
}

std::vector<cNamedImage> RenderSprite(const cSpriteFamily& family) {
    // Unteamed families render once with team -1, so team-role pixels use the grey ramp; teamed
    // families list all team-0 images before team 1's.
    if (!family.teamed) return RenderSpriteTeam(family, -1);
    std::vector<cNamedImage> out = RenderSpriteTeam(family, 0);
    std::vector<cNamedImage> blue = RenderSpriteTeam(family, 1);
    out.insert(out.end(), blue.begin(), blue.end());
    return out;
}

}  // namespace assetgen
