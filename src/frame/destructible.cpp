#include "frame/destructible.h"

// The watchers beyond the first few come in crowds (a column of trucks' missiles homing on one
// helicopter): room is made for a crowd at once, so that it grows the list once, not at every
// doubling.
void cListenerList::push_back(cDestructionListener* l) {
    if (fewCount < kFew && more.empty()) {
        few[fewCount++] = l;
        return;
    }
    if (more.size() == more.capacity()) more.reserve(more.capacity() < kCrowd ? kCrowd : 2 * more.capacity());
    more.push_back(l);
}

void cListenerList::erase(cDestructionListener* l) {
    size_t n = size(), kept = 0;
    for (size_t i = 0; i < n; ++i) {
        cDestructionListener* entry = At(i);
        if (entry != l) At(kept++) = entry;
    }
    Truncate(kept);
}

void cListenerList::clear() { Truncate(0); }

void cListenerList::Truncate(size_t n) {
    if (n <= kFew) {
        fewCount = n;
        more.clear();  // keeps its room for the next crowd of watchers
    } else {
        more.resize(n - kFew);
    }
}

cDestructible::~cDestructible() { NotifyDestroyed(); }

void cDestructible::AddListener(cDestructionListener* l) { listeners.push_back(l); }

void cDestructible::RemoveListener(cDestructionListener* l) { listeners.erase(l); }

void cDestructible::NotifyDestroyed() {
    // Walk by index: a listener's reaction must not change the list, but a copy would hide a
    // breach of that rule rather than expose it under the sanitizers.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnDestroyed();
    listeners.clear();
}
