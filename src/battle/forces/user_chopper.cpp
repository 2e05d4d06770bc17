#include "battle/forces/user_chopper.h"

#include <cmath>

#include "frame/input.h"
#include "frame/numeric.h"

namespace {

struct cStickStep {
    int button;
    float dx;
    float dy;
};

// Tested in this order; held buttons add up, so left and right together cancel.
const cStickStep kStick[] = {
    {PadDown, 0.0f, 1.0f},   {PadDownLeft, -1.0f, 1.0f}, {PadLeft, -1.0f, 0.0f}, {PadUpLeft, -1.0f, -1.0f},
    {PadUp, 0.0f, -1.0f},    {PadUpRight, 1.0f, -1.0f},  {PadRight, 1.0f, 0.0f}, {PadDownRight, 1.0f, 1.0f},
};

}  // namespace

cUserChopper::cUserChopper(int team_) : cChopper(team_), buttonLatches{} {}

cUserChopper::~cUserChopper() {}

int cUserChopper::Update(int dt) {
    // A frozen helicopter does not read the pad at all; the latches keep what they held.
    if (frozen) return cChopper::Update(dt);
    float dx = 0.0f, dy = 0.0f;
    ReadStick(dx, dy);
    SetVelocity(dx, dy);
    // With the shift held the buttons buy for the side instead.
    if (!cInput::Instance()->IsButtonDown(PadShift)) ReadButtons();
    return cChopper::Update(dt);
}

void cUserChopper::ReadStick(float& dx, float& dy) const {
    const cInput* input = cInput::Instance();
    dx = 0.0f;
    dy = 0.0f;
    for (const cStickStep& step : kStick) {
        if (!input->IsButtonDown(step.button)) continue;
        dx += step.dx;
        dy += step.dy;
    }
    float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f) {
        dx = Clamp(-1.0f, dx, 1.0f);
        dy = dy / length;
    }
    if ((IsOnGround() || IsOverPad()) && dy > 0.0f) dy = 0.0f;
}

// A latch is set even when its action found nothing to do, so stock arriving while the button
// stays held is not used.
void cUserChopper::ReadButtons() {
    const cInput* input = cInput::Instance();
    if (buttonLatches[LatchBomb].Pressed(input->IsButtonDown(PadBomb))) DropBomb();
    if (buttonLatches[LatchRocket].Pressed(input->IsButtonDown(PadRocket))) FireRocket();
    if (input->IsButtonDown(PadGun)) FireGun();
    if (buttonLatches[LatchDrop].Pressed(input->IsButtonDown(PadDrop))) DropPassenger();
    // The turn waits for the button's release.
    if (buttonLatches[LatchTurn].Released(input->IsButtonDown(PadTurn))) TurnAround();
}
