#pragma once
// The media manager's SCM entries of a client (MMScmInfo).

#include <cstdint>
#include <vector>

// One entry record: the entry's text, NUL-terminated, at byte 8.
struct MMScmInfoMsg {
    int32_t id = 0;
    int32_t clientId = 0;
    char entry[800] = {};
};
static_assert(sizeof(MMScmInfoMsg) == 808, "an SCM entry record is 808 bytes");

class KZMMScmInfo {
public:
    explicit KZMMScmInfo(int unused = 1) { (void)unused; }
    // 0 with the client's entries in id order (a text cut to fit its record),
    // else the database's error.
    int getScmInfoListByClient(unsigned long clientId, std::vector<MMScmInfoMsg>& entries, int& count);
};
