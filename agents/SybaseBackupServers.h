#pragma once
// The backup servers the Sybase browse agent reports: records of five
// fields in a text separated by white space (id, number, word, number,
// name), read into SybBkupServer_t records.

#include <cstdint>
#include <string>
#include <vector>

struct SybBkupServer_t {
    int32_t backupServerId = 0;
    int32_t serverValue2 = 0;
    std::string serverText3;
    int32_t serverValue4 = 0;
    std::string backupServerName;
    std::string serverText6;  // never in the agent's text
};

// Appends the whole records of `text` to `out`, up to the first that cannot
// be read whole; the number appended.
int ParseSybBackupServerInfo(std::string text, std::vector<SybBkupServer_t>& out);
