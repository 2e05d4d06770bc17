#include "battle/forces/unit_index.h"

namespace {
const size_t kRoomUnits = 128;     // a side at full strength, with room to spare
const size_t kRoomColumns = 8192;  // units spread over the widest generated field
const size_t kCrowded = 8;         // units a bucket on average that make a side crowded
}  // namespace

// Room from the start, so that the builds allocate nothing as a side spreads over its field.
cUnitIndex::cUnitIndex(const std::vector<cUnit*>& units_) : units(units_) {
    // A crowded side has fewer of the soldiers' buckets than units.
    all.Reserve(kRoomUnits, kRoomColumns >> all.shift);
    soldiers.Reserve(kRoomUnits, kRoomUnits);
    byList.reserve(kRoomUnits);
    soldierList.reserve(kRoomUnits);
}

void cUnitIndex::Shelf::Reserve(size_t count, size_t buckets) {
    entries.reserve(count);
    starts.reserve(buckets + 1);
    spans.reserve(buckets);
}

// Two passes over the list (count the buckets, then fill them) into vectors that keep their
// capacity, so that a frame's builds allocate nothing once the sides have been at full strength.
void cUnitIndex::Shelf::Fill(const std::vector<Entry>& list) {
    origin = 0;
    widest = 0;
    int lastFirst = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Area& a = list[i].area;
        if (i == 0 || a.first < origin) origin = a.first;
        if (i == 0 || a.first > lastFirst) lastFirst = a.first;
        if (a.last - a.first > widest) widest = a.last - a.first;
    }
    int buckets = list.empty() ? 1 : ((lastFirst - origin) >> shift) + 1;
    starts.assign(static_cast<size_t>(buckets) + 1, 0);
    spans.assign(static_cast<size_t>(buckets), Area{INT_MAX, INT_MIN, INT_MAX, INT_MIN});
    for (const Entry& e : list) {
        int b = BucketOf(e.area.first);
        ++starts[b + 1];
        Area& s = spans[b];
        if (e.area.first < s.first) s.first = e.area.first;
        if (e.area.last > s.last) s.last = e.area.last;
        if (e.area.top < s.top) s.top = e.area.top;
        if (e.area.bottom > s.bottom) s.bottom = e.area.bottom;
    }
    for (int b = 0; b < buckets; ++b) starts[b + 1] += starts[b];
    entries.resize(list.size());
    // Filled in list order, so each bucket is too; bucket b's fill cursor is starts[b], which
    // ends as the start of bucket b + 1 and is put back after.
    for (const Entry& e : list) entries[static_cast<size_t>(starts[BucketOf(e.area.first)]++)] = e;
    for (int b = buckets; b > 0; --b) starts[b] = starts[b - 1];
    starts[0] = 0;
}

void cUnitIndex::Build() {
    built = true;
    indexed = units.size();
    byList.clear();
    for (size_t i = 0; i < indexed; ++i) byList.push_back({AreaOf(*units[i]), static_cast<int>(i)});
    all.Fill(byList);
    crowded = indexed >= kCrowded * (all.starts.size() - 1);
    if (!crowded) return;
    soldierList.clear();
    for (const Entry& e : byList)
        if (IsSoldier(*units[static_cast<size_t>(e.slot)])) soldierList.push_back(e);
    soldiers.Fill(soldierList);
}

void cUnitIndex::Clear() {
    ROTORFRONT_CHECK(StoodStill(), "a unit moved while its side's index was built");
    built = false;
}

bool cUnitIndex::StoodStill() const {
    if (units.size() < indexed) return true;
    for (const Entry& e : byList) {
        Area a = AreaOf(*units[static_cast<size_t>(e.slot)]);
        const Area& b = e.area;
        if (a.first != b.first || a.last != b.last || a.top != b.top || a.bottom != b.bottom) return false;
    }
    return true;
}
