// What every generator source harness checks of a refusal: it names the file, a line that exists
// (0 for the whole file) and what is wrong.
#ifndef ROTORFRONT_FUZZ_GENERATOR_CHECK_H
#define ROTORFRONT_FUZZ_GENERATOR_CHECK_H

#include <string>

#include "common.h"
#include "fuzz_check.h"

inline void CheckRefusal(const assetgen::Diagnostic& diag, const std::string& file, const std::string& text) {
    FUZZ_CHECK(diag.file == file);
    FUZZ_CHECK(!diag.message.empty());
    FUZZ_CHECK(diag.line >= 0 && static_cast<size_t>(diag.line) <= assetgen::SplitLines(text).size());
}

#endif
