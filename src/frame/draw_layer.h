// The eleven draw layers of the display, and which kind of object draws on each.
#ifndef ROTORFRONT_FRAME_DRAW_LAYER_H
#define ROTORFRONT_FRAME_DRAW_LAYER_H

// Drawn from the first to the last, so a later layer covers an earlier one.
enum DrawLayer {
    LayerUnused = 0,       // nothing draws here
    LayerBuildings = 1,    // bunkers, super bunkers, balloons and their strings
    LayerVehicles = 2,     // tanks, trucks, vans and soldiers
    LayerChoppers = 3,     // both helicopters
    LayerProjectiles = 4,  // bullets, bombs, missiles, shrapnel
    LayerFixtures = 5,     // landing pads, map guns, graves
    LayerParticles = 6,    // smoke, splats, trails, fireworks
    LayerGround = 7,       // the ground strip, over the feet of everything above
    LayerOverlay = 8,      // labels as built, the head-up display, the minimap
    LayerLogo = 9,         // the main menu's logo
    LayerMenu = 10,        // menu and pause-menu items, over everything
    LayerCount = 11,
    NoLayer = 11,  // only while a renderable's constructor runs
};

#endif
