// The battle's short-lived decorations: made on request, updated once a frame, deleted when done.
#ifndef ROTORFRONT_BATTLE_WORLD_EFFECT_LIST_H
#define ROTORFRONT_BATTLE_WORLD_EFFECT_LIST_H

#include <vector>

class cRenderable;

class cEffects {
public:
    cEffects();
    ~cEffects();

    int Init();
    void AddFireworks(cRenderable* shell, int count);
    void AddFireworksShell(cRenderable* source);
    void AddGrave(cRenderable* soldier);
    void AddTrail(cRenderable* source, int dx, int dy);
    void AddSplats(cRenderable* source);
    void AddSmoke(float x, float y);
    int Clear();
    int Update(int dt);

    std::vector<cRenderable*> list;  // owned, in insertion order

private:
    cEffects(const cEffects&) = delete;
    cEffects& operator=(const cEffects&) = delete;

    std::vector<cRenderable*> finished;  // reused every frame
};

#endif
