// A scratch folder for one test or suite, removed with everything in it when it goes away.
#ifndef TESTS_TOOLS_SCRATCH_DIR_H
#define TESTS_TOOLS_SCRATCH_DIR_H

#include <cstdlib>
#include <string>
#include <vector>

class cScratchDir {
public:
    explicit cScratchDir(const std::string& tag) {
        std::string pattern = "/tmp/assetgen_" + tag + "_XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) path = buf.data();
    }
    ~cScratchDir() {
        if (!path.empty()) {
            int rc = std::system(("rm -rf '" + path + "'").c_str());
            (void)rc;
        }
    }
    cScratchDir(const cScratchDir&) = delete;
    cScratchDir& operator=(const cScratchDir&) = delete;

    std::string path;  // empty when the folder could not be made
};

#endif
