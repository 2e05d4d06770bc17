#ifndef ROTORFRONT_FRAME_FLOW_CODE_H
#define ROTORFRONT_FRAME_FLOW_CODE_H

// What a menu, the pause menu or the battle tells its caller to do next.
enum FlowCode {
    FlowNone = 0,
    FlowPlay = 4,          // start a battle; from the pause menu: resume
    FlowQuit = 5,          // end the program from the main menu; leave the battle
    FlowSwitchScreen = 6,  // a menu screen switch was carried out this frame
};

#endif
