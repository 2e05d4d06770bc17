#include "frame/app.h"
#include "frame/platform.h"

int main(int, char**) {
    // The running program's flips keep the panel's rate; tests that render directly are not held back.
    cPlatform::Instance()->PaceFlips();
    cApp app;
    if (app.Init() == 0) app.Run();
    app.Shutdown();
    PlatformHandBack();
    // Only reached when the launcher could not be started: the record is destroyed on return.
    return 0;
}
