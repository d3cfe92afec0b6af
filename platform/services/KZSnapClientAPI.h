#pragma once
// The snapshot library's client: the volumes of snap backups (SMVolume), the
// snapshots taken of them (SMSnap) and the links between the two
// (SMVolSnapMap), read from the server database.

#include <cstdint>
#include <vector>

// One volume: the subclient whose data it holds, the snap backup that
// recorded it and the storage-policy copy of its snapshots (0 none).
struct SMVolumeInfo {
    int smVolumeId = 0;
    int halvornId = 0;
    long long applicationId = 0;
    long long jobId = 0;
    int copyId = 0;
};

struct SMSnapInfo {
    int smSnapId = 0;
    int controlHostId = 0;
};

struct SMVolSnapMapInfo {
    int smVolumeId = 0;
    int smSnapId = 0;
};

// What is asked (the volumes added, the flags) and, once retrieved, what was
// found: the volumes in the order added, their snapshots and the links.
class SMVolSnapInfo {
public:
    void addVolume(int smVolumeId, int halvornId, bool) { m_requested.push_back({smVolumeId, halvornId}); }
    // The console's retrieval and snapshot-action flags, kept with the
    // question; the database stand-in retrieves volumes, snapshots and links
    // whatever they say.
    void setRetrieveFlags(uint32_t flags) { m_retrieveFlags = flags; }
    void setSnapActionFlags(uint32_t flags) { m_snapActionFlags = flags; }
    uint32_t retrieveFlags() const { return m_retrieveFlags; }
    uint32_t snapActionFlags() const { return m_snapActionFlags; }

    const std::vector<SMVolumeInfo>& requested() const { return m_requested; }

    std::vector<SMVolumeInfo> volumes;
    std::vector<SMSnapInfo> snaps;
    std::vector<SMVolSnapMapInfo> links;

private:
    std::vector<SMVolumeInfo> m_requested;
    uint32_t m_retrieveFlags = 0;
    uint32_t m_snapActionFlags = 0;
};

class KZSnapClientAPI {
public:
    // 1 when every volume added was found: `volumes`, `snaps` and `links`
    // filled (each read once for the whole list); 0 when a volume is not
    // recorded or the database fails.
    static int getVolumeSnaps(SMVolSnapInfo& info);
};
