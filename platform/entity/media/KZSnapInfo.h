#pragma once
// The snapshot library's older view of the array entries (control hosts,
// SMControlHost rows): the list of every entry, and one entry by number with
// its removal.

#include <cstdint>
#include <functional>
#include <list>
#include <string>

class DBtran;

// One snapshot control host as the snapshot library lists it; its password
// is the stored form.
struct _AppSnapInfo {
    uint64_t controlHostId = 0;
    uint64_t snapShotEngineId = 0;
    std::string snapVendorName;
    std::string arrayId;
    std::string hostIP;
    std::string hostName;
    uint64_t hostPortNumber = 0;
    std::string userName;
    std::string password;
    uint64_t hostFlags = 0;
    uint64_t hostStatus = 0;
    std::string description;
    std::string snapShotEngineName;
    uint64_t hostOption = 0;
};

// Each call answers 0 or the database's code, with its text in getErrorString().
class KZSnapInfo {
public:
    // An entry that is not stored.
    static constexpr int kNoSuchEntry = 1016;

    KZSnapInfo() = default;
    // The entry `controlHostId` (the Halvorn is the local one).
    KZSnapInfo(unsigned long halvornId, unsigned long controlHostId);

    // Every entry, by number, appended to `list`.
    int getSnapInfoList(std::list<_AppSnapInfo>& list, DBtran* tran = nullptr);
    // Every entry, by number, handed to `each` as its row is read (one
    // record, filled again for each row).
    int eachSnapInfo(const std::function<void(const _AppSnapInfo&)>& each, DBtran* tran = nullptr);
    // The entry's SMHostName, SMArrayId and SMHostFlags; kNoSuchEntry when it is not stored.
    int getHostName(std::string& hostName, DBtran* tran = nullptr);
    int getArrayId(std::string& arrayId, DBtran* tran = nullptr);
    int getFlags(unsigned long& flags, DBtran* tran = nullptr);
    // Removes the entry with its aliases and controllers and marks its array
    // links deleted, whole or not at all; kNoSuchEntry when it is not stored.
    int remove(DBtran* tran = nullptr);

    const std::string& getErrorString() const { return m_error; }

private:
    int read(DBtran* tran);

    unsigned long m_controlHostId = 0;
    bool m_read = false;
    _AppSnapInfo m_entry;
    std::string m_error;
};
