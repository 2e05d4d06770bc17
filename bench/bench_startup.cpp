/*
 * Times each program from fork to the first byte it sends through a pipe; the child learns the
 * pipe's write end, and gets the preloaded library, through its environment. CompareStartUp runs
 * the trivial program and the game in turn, stops at the first that never reports, and prints
 * medians, minimums and their ratio.
 */
#include "bench_startup.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_probes.h"

namespace {

// Microseconds from the fork to the first flip's report; negative when none came.
double TimeToFirstFrame(const char* program) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    int64_t start = probes::NowNs();
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        setenv("ROTORFRONT_FIRST_FRAME_FD", fd.c_str(), 1);
        setenv("LD_PRELOAD", ROTORFRONT_STARTUP_PROBE, 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its write end so that a child that exits, or fails to exec, without
    // writing makes the read see end of file instead of blocking.
    close(fds[1]);
    char done = 0;
    bool got = child > 0 && read(fds[0], &done, 1) == 1;
    int64_t end = probes::NowNs();
    close(fds[0]);
    int status = 0;
    // The wait comes after the clock stops, so the program's later running and exit are not
    // counted.
    if (child > 0) waitpid(child, &status, 0);
    return got ? static_cast<double>(end - start) / 1000.0 : -1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

bool CompareStartUp(FILE* out, int runs) {
    std::vector<double> game, trivial;
    for (int i = 0; i < runs; ++i) {
        double t = TimeToFirstFrame(ROTORFRONT_STARTUP_TRIVIAL);
        double g = TimeToFirstFrame(ROTORFRONT_GAME);
        if (t < 0 || g < 0) {
            std::fprintf(out, "start-up: %s did not reach its first frame\n", t < 0 ? "the trivial program" : "the game");
            return false;
        }
        trivial.push_back(t);
        game.push_back(g);
    }
    double mt = Median(trivial), mg = Median(game);
    std::fprintf(out,
                 "start-up to the first frame, median of %d: game %.1f ms (min %.1f), trivial SDL program %.1f ms "
                 "(min %.1f), ratio %.2f\n\n",
                 runs, mg / 1000.0, *std::min_element(game.begin(), game.end()) / 1000.0, mt / 1000.0,
                 *std::min_element(trivial.begin(), trivial.end()) / 1000.0, mt > 0 ? mg / mt : 0.0);
    return true;
}
