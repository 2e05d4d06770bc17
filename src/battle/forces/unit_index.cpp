/*
 * Builds a side's column buckets as a window opens and checks, as it closes, that the indexed
 * units stood still. Build records each unit's area by slot and takes the leftmost column as
 * origin. For 1 to 64 units it sets each unit's bit in every bucket its columns span, and marks
 * the soldiers in a separate mask.
 */
#include "battle/forces/unit_index.h"

#include <algorithm>

// Room from the start, so that the builds allocate nothing as a side grows to full strength.
cUnitIndex::cUnitIndex(const std::vector<cUnit*>& units_) : units(units_), buckets(kMaxBuckets, 0) {
    areas.reserve(2 * kMaxIndexed);
}

void cUnitIndex::Build() {
    built = true;
    indexed = units.size();
    areas.resize(indexed);
    int lastColumn = 0;
    for (size_t i = 0; i < indexed; ++i) {
        // The areas are recorded for every unit, also beyond 64, because the plain walk tests them
        // too.
        const Area& a = areas[i] = AreaOf(*units[i]);
        if (i == 0 || a.first < origin) origin = a.first;
        if (i == 0 || a.last > lastColumn) lastColumn = a.last;
    }
    used = 1;
    buckets[0] = 0;
    soldierSlots = 0;
    // With no units or more than 64, a single cleared bucket is used and no bits are set.
    if (indexed == 0 || indexed > kMaxIndexed) return;
    unsigned reach = (static_cast<unsigned>(lastColumn) - static_cast<unsigned>(origin)) >> kShift;
    // For example, origin -70 and last column 1000 give reach 1070 >> 5 = 33, so 34 buckets are
    // used.
    used = reach < static_cast<unsigned>(kMaxBuckets) ? static_cast<int>(reach) + 1 : kMaxBuckets;
    std::fill(buckets.begin(), buckets.begin() + used, 0);
    for (size_t i = 0; i < indexed; ++i) {
        uint64_t slot = uint64_t{1} << i;
        for (int b = BucketOf(areas[i].first), last = BucketOf(areas[i].last); b <= last; ++b) buckets[b] |= slot;
        if (IsSoldier(*units[i])) soldierSlots |= slot;
    }
}

void cUnitIndex::Clear() {
    ROTORFRONT_CHECK(StoodStill(), "a unit moved while its side's index was built");
    built = false;
}

bool cUnitIndex::StoodStill() const {
    // A shrunk list is always walked plainly, so its stale areas are not compared.
    if (units.size() < indexed) return true;
    for (size_t i = 0; i < indexed; ++i) {
        Area a = AreaOf(*units[i]);
        const Area& b = areas[i];
        if (a.first != b.first || a.last != b.last || a.top != b.top || a.bottom != b.bottom) return false;
    }
    return true;
}
