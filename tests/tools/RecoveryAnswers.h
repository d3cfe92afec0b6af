#pragma once
// What the recovery requests' tests expect of a failure.

#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace recovery_answers {

// `failure` carries `code` and `text`; an empty `text` stands for the rights
// model's refusal of the recovery right.
inline void expectFailure(const GenericFailure& failure, long code, const std::string& text) {
    EXPECT_EQ(failure.first, code);
    if (!text.empty())
        EXPECT_EQ(failure.second, text);
    else
        EXPECT_NE(failure.second.find("Out-of-Place Full Recovery"), std::string::npos) << failure.second;
}

}  // namespace recovery_answers
