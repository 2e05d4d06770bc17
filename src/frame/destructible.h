// Objects that others keep plain pointers to, and the watchers that must hear of their end.
#ifndef ROTORFRONT_FRAME_DESTRUCTIBLE_H
#define ROTORFRONT_FRAME_DESTRUCTIBLE_H

#include <vector>

class cDestructionListener {
public:
    virtual ~cDestructionListener() {}
    // The watched object is going away (or, for a helicopter, was lost); drop the pointer.
    // Must not add or remove listeners of the object that calls it.
    virtual void OnDestroyed() = 0;
};

class cDestructible {
public:
    cDestructible() {}
    virtual ~cDestructible();

    void AddListener(cDestructionListener* l);
    void RemoveListener(cDestructionListener* l);
    // Tells every listener once, in the order added, then forgets them all.
    void NotifyDestroyed();

    std::vector<cDestructionListener*> listeners;

private:
    cDestructible(const cDestructible&) = delete;
    cDestructible& operator=(const cDestructible&) = delete;
};

#endif
