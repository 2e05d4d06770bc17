#include "frame/random_numbers.h"

#include <cstring>

cRandomNumbers::cRandomNumbers() {
    std::memset(&state, 0, sizeof state);  // initstate_r reads the state's table pointer
    initstate_r(1, table, sizeof table, &state);
}
