#include "frame/destructible.h"

#include <algorithm>

cDestructible::~cDestructible() { NotifyDestroyed(); }

void cDestructible::AddListener(cDestructionListener* l) { listeners.push_back(l); }

void cDestructible::RemoveListener(cDestructionListener* l) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
}

void cDestructible::NotifyDestroyed() {
    // Walk by index: a listener's reaction must not change the list, but a copy would hide a
    // breach of that rule rather than expose it under the sanitizers.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnDestroyed();
    listeners.clear();
}
