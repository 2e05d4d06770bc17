#include "battle/forces/unit_index.h"

#include "battle/forces/unit.h"

namespace {
const size_t kRoomUnits = 128;     // a side at full strength, with room to spare
const size_t kRoomBuckets = 256;   // 8192 columns: units spread over the widest generated field
}  // namespace

// Room from the start, so that the builds allocate nothing as a side spreads over its field.
cUnitIndex::cUnitIndex(const std::vector<cUnit*>& units_) : units(units_) {
    entries.reserve(kRoomUnits);
    byList.reserve(kRoomUnits);
    starts.reserve(kRoomBuckets + 1);
    spans.reserve(kRoomBuckets);
}

cUnitIndex::Area cUnitIndex::AreaOf(const cRenderable& object) {
    const cVector2& p = object.position;
    return {static_cast<int>(p.x), static_cast<int>(p.x + static_cast<float>(object.GetWidth()) - 1.0f),
            static_cast<int>(p.y), static_cast<int>(p.y + static_cast<float>(object.GetHeight()) - 1.0f)};
}

// A centre lies within the covered columns give or take one, and each truncation is off by less
// than one: three columns either side more than make up for both.
cUnitIndex::Area cUnitIndex::ReachOf(const cRenderable& from, float range) {
    float centre = CentreAcross(from);
    return {static_cast<int>(centre - range) - 3, static_cast<int>(centre + range) + 3, INT_MIN, INT_MAX};
}

// Ahead to the right, a unit's last column is at most two short of the centre; to the left, its
// first at most one beyond: one column to spare either way.
cUnitIndex::Area cUnitIndex::AheadOf(const cRenderable& from, int team, Area area) {
    int centre = static_cast<int>(CentreAcross(from));
    if (team == 0 && area.first < centre - 3) area.first = centre - 3;
    if (team != 0 && area.last > centre + 3) area.last = centre + 3;
    return area;
}

int cUnitIndex::BucketOf(int column) const {
    int last = static_cast<int>(starts.size()) - 2;
    if (column <= origin) return 0;
    int b = (column - origin) >> kBucketShift;
    return b < last ? b : last;
}

// Two passes over the list (count the buckets, then fill them) into vectors that keep their
// capacity, so that a frame's builds allocate nothing once the sides have been at full strength.
void cUnitIndex::Build() {
    built = true;
    indexed = units.size();
    byList.clear();
    origin = 0;
    widest = 0;
    int lastFirst = 0;
    for (size_t i = 0; i < indexed; ++i) {
        Area a = AreaOf(*units[i]);
        Entry e = {{a.first - 1, a.last + 1, a.top - 1, a.bottom + 1}, static_cast<int>(i)};
        if (i == 0 || e.area.first < origin) origin = e.area.first;
        if (i == 0 || e.area.first > lastFirst) lastFirst = e.area.first;
        if (e.area.last - e.area.first > widest) widest = e.area.last - e.area.first;
        byList.push_back(e);
    }
    int buckets = indexed ? ((lastFirst - origin) >> kBucketShift) + 1 : 1;
    starts.assign(static_cast<size_t>(buckets) + 1, 0);
    spans.assign(static_cast<size_t>(buckets), Area{INT_MAX, INT_MIN, INT_MAX, INT_MIN});
    for (const Entry& e : byList) {
        int b = BucketOf(e.area.first);
        ++starts[b + 1];
        Area& s = spans[b];
        if (e.area.first < s.first) s.first = e.area.first;
        if (e.area.last > s.last) s.last = e.area.last;
        if (e.area.top < s.top) s.top = e.area.top;
        if (e.area.bottom > s.bottom) s.bottom = e.area.bottom;
    }
    for (int b = 0; b < buckets; ++b) starts[b + 1] += starts[b];
    entries.resize(indexed);
    // Filled in list order, so each bucket is too; bucket b's fill cursor is starts[b], which
    // ends as the start of bucket b + 1 and is put back after.
    for (const Entry& e : byList) entries[static_cast<size_t>(starts[BucketOf(e.area.first)]++)] = e;
    for (int b = buckets; b > 0; --b) starts[b] = starts[b - 1];
    starts[0] = 0;
}
