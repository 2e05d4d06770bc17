// Objects that others keep plain pointers to, and the watchers that must hear of their end.
#ifndef ROTORFRONT_FRAME_DESTRUCTIBLE_H
#define ROTORFRONT_FRAME_DESTRUCTIBLE_H

#include <cstddef>
#include <vector>

class cDestructionListener {
public:
    virtual ~cDestructionListener() {}
    // The watched object is going away (or, for a helicopter, was lost); drop the pointer.
    // Must not add or remove listeners of the object that calls it.
    virtual void OnDestroyed() = 0;

protected:
    // Points a watched pointer at `object` (null to watch nothing), moving this listener from the
    // object it pointed to, if any, to the new one. Outside OnDestroyed (where the object forgets
    // its listeners itself) a watched pointer changes only through these two, so that no listener
    // is left on an object it no longer points to.
    template <class T>
    void Watch(T*& watched, T* object) {
        if (watched) watched->RemoveListener(this);
        watched = object;
        if (watched) watched->AddListener(this);
    }
    template <class T>
    void StopWatching(T*& watched) {
        Watch(watched, static_cast<T*>(nullptr));
    }
};

// The listeners of one object, in the order added. The first few live inside the object: a
// bought unit, a missile's target or a balloon's string gains its watcher in the middle of a
// frame, and a heap block for every one of them would be an allocation per frame.
class cListenerList {
public:
    // The slots from fewCount on are never read, so a new object's are left as they are: eight
    // stores fewer for each of the hundreds of objects a busy frame makes.
    cListenerList() : fewCount(0) {}

    size_t size() const { return fewCount + more.size(); }
    bool empty() const { return size() == 0; }
    cDestructionListener* operator[](size_t i) const { return i < kFew ? few[i] : more[i - kFew]; }

    void push_back(cDestructionListener* l);
    // Takes out every entry equal to `l`, keeping the others' order.
    void erase(cDestructionListener* l);
    void clear();

private:
    static const size_t kFew = 8;
    static const size_t kCrowd = 32;
    cDestructionListener*& At(size_t i) { return i < kFew ? few[i] : more[i - kFew]; }
    void Truncate(size_t n);

    cDestructionListener* few[kFew];
    size_t fewCount;
    std::vector<cDestructionListener*> more;  // used only once `few` is full
};

class cDestructible {
public:
    cDestructible() {}
    virtual ~cDestructible();

    void AddListener(cDestructionListener* l);
    void RemoveListener(cDestructionListener* l);
    // Tells every listener once, in the order added, then forgets them all.
    void NotifyDestroyed();

    cListenerList listeners;

private:
    cDestructible(const cDestructible&) = delete;
    cDestructible& operator=(const cDestructible&) = delete;
};

#endif
