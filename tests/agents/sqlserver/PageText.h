#pragma once
// A subclient page of the SQL Server agents' lookups as text, for the tests
// that compare a page whole: one item a line, "ID: BYTES" with the bytes as
// the kept outcomes escape them (tests/support/Outcome.h) and a run of more
// than eight zero bytes, which fills a record's text fields, as "\x00*N".

#include "tests/support/Outcome.h"
#include "tests/support/WantedItem.h"

#include <string>
#include <vector>

inline std::string pageText(const std::vector<WantedItem>& page) {
    std::string text;
    for (const WantedItem& item : page) {
        std::string bytes;
        for (size_t at = 0; at < item.data.size();) {
            size_t zeros = 0;
            while (at + zeros < item.data.size() && item.data[at + zeros] == '\0') ++zeros;
            if (zeros > 8) {
                bytes += "\\x00*" + std::to_string(zeros);
                at += zeros;
            } else {
                bytes += escapedBytes(item.data.substr(at, 1));
                ++at;
            }
        }
        text += std::to_string(item.id) + ": " + bytes + "\n";
    }
    return text;
}
