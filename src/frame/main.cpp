#include "frame/app.h"
#include "frame/display.h"
#include "frame/platform.h"

int main(int, char**) {
    cDisplay::Instance()->pacedFlip = true;
    cApp app;
    if (app.Init() == 0) app.Run();
    app.Shutdown();
    PlatformHandBack();
    // Only reached when the launcher could not be started: the record is destroyed on return.
    return 0;
}
