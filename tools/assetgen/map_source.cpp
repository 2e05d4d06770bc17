/*
 * Parses a map source into the whole mirrored battlefield and writes it in the game's map format.
 * cMapParser takes one line at a time: 'name', 'width' and 'cash' each fill the header once, and
 * each object record is checked and pushed together with its mirror image, unless it sits on the
 * centre line. Finish then checks the header and the record count, sorts the records by x and
 * enforces the spacing between neighbours. FormatMapFile turns the result into text, with just the
 * fields each kind of record takes.
 */
#include "map_source.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace assetgen {

namespace {

// Short fields let a demonstration's vans get through; a field of three screens is the least.
const int kMinWidth = 1000, kMaxWidth = 4800;
// A start that buys whole columns decides a demonstration; more only jams the unit limit.
const int kMinCash = 150, kMaxCash = 3000;
// Counted after mirroring, the centre object included.
const size_t kMinRecords = 3, kMaxRecords = 15;
const int kEndMargin = 300;   // clear of the landing pads and the units bought there
// The game refuses edges and objects beyond 30000 either way.
static_assert(kMaxWidth <= 30000, "the right edge must stay within the game's limit");
// Nor does it read hit points beyond a million: it would stop reading the map at that record.
const int kMaxHitPoints = 1000000;
// The least gap in x between neighbouring objects once mirrored and sorted.
const int kMinSpacing = 40;
const size_t kMaxName = 53;   // one screen line

// The whole word must be a base-10 number within int range; "" or "12a" fail.
bool ParseInt(const std::string& w, int& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(w.c_str(), &end, 10);
    if (*end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Any kind other than the two bunkers is written as MAPGUN.
const char* KeywordOf(MapObjectKind k) {
    return k == MapObjectKind::Bunker ? "BUNKER" : k == MapObjectKind::SuperBunker ? "SUPERBUNKER" : "MAPGUN";
}

class cMapParser {
public:
    cMapParser(const std::string& f, cMapSource& m, Diagnostic& d) : file(f), map(m), diag(d) {}

    bool Parse(const std::string& text) {
        auto visit = [this](const std::string& l, const std::vector<std::string>& w) { return Line(l, w); };
        return ForEachWordLine(text, line, visit) && Finish();
    }

private:
    bool Error(const std::string& message) { return Fail(diag, file, line, message); }

    // The last argument is how many numbers follow the keyword: BUNKER takes x, hit points, team
    // and occupants; the other two take three.
    bool Line(const std::string& raw, const std::vector<std::string>& w) {
        if (w[0] == "name") return Name(raw);
        if (w[0] == "width" || w[0] == "cash") return Header(w);
        if (w[0] == "BUNKER") return Record(w, MapObjectKind::Bunker, 4);
        if (w[0] == "SUPERBUNKER") return Record(w, MapObjectKind::SuperBunker, 3);
        if (w[0] == "MAPGUN") return Record(w, MapObjectKind::MapGun, 3);
        return Error("unknown word '" + w[0] + "' (name, width, cash, BUNKER, SUPERBUNKER, MAPGUN)");
    }

    bool Name(const std::string& raw) {
        if (!map.name.empty()) return Error("a second 'name'");
        // The text after the first "name", cut at " #" and trimmed, keeps its inner spaces; it is
        // checked upper-cased against the font's 32..95, so lower-case letters pass.
        size_t at = raw.find("name") + 4;
        size_t hash = raw.find(" #", at);  // a comment starts a word
        std::string rest = raw.substr(at, hash == std::string::npos ? std::string::npos : hash - at);
        size_t b = rest.find_first_not_of(" \t\r"), e = rest.find_last_not_of(" \t\r");
        if (b == std::string::npos) return Error("'name' needs a text");
        map.name = rest.substr(b, e - b + 1);
        if (map.name.size() > kMaxName) return Error("the name is longer than 53 characters");
        for (char c : map.name) {
            int u = std::toupper(static_cast<unsigned char>(c));
            if (u < 32 || u > 95) return Error(std::string("name character '") + c + "' is not in the font");
        }
        return true;
    }

    bool Header(const std::vector<std::string>& w) {
        const bool isWidth = w[0] == "width";
        int& field = isWidth ? map.width : map.cash;
        // 0 marks an unset field; both allowed ranges exclude 0, so a nonzero field means the word
        // came twice.
        if (field != 0) return Error("a second '" + w[0] + "'");
        int v = 0;
        if (w.size() != 2 || !ParseInt(w[1], v)) return Error("'" + w[0] + "' takes one whole number");
        if (isWidth && (v < kMinWidth || v > kMaxWidth)) return Error("width must lie in 1000..4800");
        if (!isWidth && (v < kMinCash || v > kMaxCash)) return Error("cash must lie in 150..3000");
        field = v;
        return true;
    }

    bool Record(const std::vector<std::string>& w, MapObjectKind kind, size_t count) {
        // Width must come first, since both the half-map limit on x and the mirrored x depend on
        // it.
        if (map.width == 0) return Error("records come after the 'width' line");
        if (w.size() != count + 1)
            return Error(w[0] + " takes " + std::to_string(count) + " whole numbers");
        int v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < count; ++i)
            if (!ParseInt(w[i + 1], v[i])) return Error("'" + w[i + 1] + "' is not a whole number");
        cMapRecord r;
        r.kind = kind;
        r.line = line;
        r.x = v[0];
        // A super bunker has no hit points field and is stored with 1; a map gun keeps occupants
        // 0, which passes the capacity check below.
        if (kind == MapObjectKind::SuperBunker) {
            r.team = v[1], r.occupants = v[2], r.hitPoints = 1;
        } else {
            r.hitPoints = v[1], r.team = v[2];
            if (kind == MapObjectKind::Bunker) r.occupants = v[3];
        }
        if (r.team < 0 || r.team > 2) return Error("team must be 0, 1 or 2 (neutral)");
        if (kind == MapObjectKind::MapGun && r.team == 2) return Error("a map gun belongs to team 0 or 1");
        if (r.hitPoints <= 0) return Error("hit points must be above 0");
        if (r.hitPoints > kMaxHitPoints) return Error("hit points must be at most 1000000, the most the game reads");
        int capacity = kind == MapObjectKind::SuperBunker ? 5 : 3;
        if (r.occupants < 0 || r.occupants > capacity)
            return Error("occupants must lie in 0.." + std::to_string(capacity));
        if (r.x < kEndMargin) return Error("x must be at least 300 from the left end");
        // Compared without doubling x, which a huge x would overflow; past this x lies in 300..2400.
        if (r.x > map.width / 2) return Error("list the left half only: x must be at most width / 2");
        // With an odd width no x can land exactly on the centre, so every record is mirrored.
        if (2 * r.x == map.width) {
            if (centreLine != 0) return Error("a second centre object (first on line " + std::to_string(centreLine) + ")");
            if (r.team != 2) return Error("the centre object must be neutral (team 2)");
            centreLine = line;
            map.records.push_back(r);
        } else {
            map.records.push_back(r);
            // Example: width 1600 and BUNKER 500 400 0 1 push a team 0 bunker at 500 and a team 1
            // bunker at 1100; a neutral record stays team 2 on both sides.
            cMapRecord m = r;
            m.x = map.width - r.x;
            m.team = r.team == 2 ? 2 : 1 - r.team;
            map.records.push_back(m);
        }
        // Checked after each push, so the error points at the record that takes the count past 15.
        if (map.records.size() > kMaxRecords) return Error("more than 15 records once mirrored");
        return true;
    }

    bool Finish() {
        line = 0;
        if (map.name.empty()) return Error("no 'name' line");
        if (map.width == 0) return Error("no 'width' line");
        if (map.cash == 0) return Error("no 'cash' line");
        if (map.records.size() < kMinRecords) return Error("fewer than 3 records once mirrored");
        // A stable sort keeps records of equal x in source order; equal x then fails the spacing
        // check with a gap of 0.
        std::stable_sort(map.records.begin(), map.records.end(),
                         [](const cMapRecord& a, const cMapRecord& b) { return a.x < b.x; });
        for (size_t i = 1; i < map.records.size(); ++i) {
            const cMapRecord& a = map.records[i - 1];
            const cMapRecord& b = map.records[i];
            // Mirroring can make a close pair across the middle: width 1600 and x 790 mirror to
            // 810, only 20 apart, reported at the later of the two source lines.
            if (b.x - a.x < kMinSpacing) {
                line = std::max(a.line, b.line);
                return Error(std::string(KeywordOf(b.kind)) + " at " + std::to_string(b.x) + " is closer than 40 to " +
                             KeywordOf(a.kind) + " at " + std::to_string(a.x));
            }
        }
        return true;
    }

    const std::string& file;
    cMapSource& map;
    Diagnostic& diag;
    int line = 0;
    // 0 until a centre object is taken, then its line, for the duplicate message.
    int centreLine = 0;
};

}  // namespace

bool ParseMapSource(const std::string& file, const std::string& text, cMapSource& out, Diagnostic& diag) {
    out = cMapSource();
    cMapParser parser(file, out, diag);
    return parser.Parse(text);
}

std::string FormatMapFile(const cMapSource& map) {
    // The header is the name, 0 as the left edge, width as the right edge, cash and the record
    // count; each record follows as its keyword and numbers, such as "BUNKER 500 400 0 1" or
    // "SUPERBUNKER 650 1 3".
    std::string s = map.name + "\n0\n" + std::to_string(map.width) + "\n" + std::to_string(map.cash) + "\n" +
                    std::to_string(map.records.size()) + "\n";
    for (const cMapRecord& r : map.records) {
        s += KeywordOf(r.kind);
        s += " " + std::to_string(r.x);
        if (r.kind != MapObjectKind::SuperBunker) s += " " + std::to_string(r.hitPoints);
        s += " " + std::to_string(r.team);
        if (r.kind != MapObjectKind::MapGun) s += " " + std::to_string(r.occupants);
        s += "\n";
    }
    return s;
}

}  // namespace assetgen
