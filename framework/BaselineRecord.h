#pragma once
// The update baseline record of one agent, as the client and Halvorn pages
// send it: int32 type, the name in a NUL-terminated field of 1,024 bytes,
// int32 status, then the delta text with its NUL.

#include <cstddef>
#include <cstdint>
#include <string>

// The longest name the field holds.
constexpr size_t kBaselineName = 1023;

// The record; a longer name is cut between two characters.
std::string baselineRecord(int32_t appType, const std::string& name, int32_t status, const std::string& delta);
