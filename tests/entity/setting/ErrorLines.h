#pragma once
// The error lines a run logged, one a line ("error TAG: TEXT"), for the
// tests of this folder that hold a failure road's log beside its outcome.

#include "platform/log/EvDebug.h"

#include <string>

inline std::string errorLines(const EvLogCapture& capture) {
    std::string text;
    for (const EvLogLine& line : capture.lines())
        if (line.level == 1) text += "error " + line.tag + ": " + line.text + "\n";
    return text;
}
