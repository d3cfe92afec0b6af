#pragma once
// The replication pairs of a set as one list reads them: every pair's marks
// and stored values read for the whole set in a fixed number of statements,
// as of one reference time.

#include "platform/db/DbValue.h"

#include <map>
#include <string>

// One pair's values as its own getters read them (a value never written
// reads as 0 or the empty text).
class ListedReplicationPair {
public:
    bool deleted = false, uninstalled = false, hidden = false;
    // Whether the pair had any property row at the reference time.
    bool existed() const { return !m_values.empty(); }

    int getsrcPath(std::string& value, void* tran = nullptr);
    int getdestPath(std::string& value, void* tran = nullptr);
    int getDestinationGUID(std::string& value, void* tran = nullptr);
    int getPairState(int& value, void* tran = nullptr);
    int getPairSubState(unsigned long& value, void* tran = nullptr);
    int getappList(std::string& value, void* tran = nullptr);
    int getAddedByUser(int& value, void* tran = nullptr);
    int getOutOfBandSyncState(int& value, void* tran = nullptr);
    int getIsPseudoPair(bool& value, void* tran = nullptr);

    // The value of property `type` (its column's value), kept by the read.
    void keep(int type, DbValue value) { m_values[type] = std::move(value); }

private:
    template <class T>
    int value(int type, T& out) const;

    std::map<int, DbValue> m_values;
};

// The pairs of agent `appType` in set `backupSetId` by id, as of `refTime`
// (0: now); 0, or the database's status with its text in `error`.
int readReplicationPairs(unsigned long appType, unsigned long backupSetId, long long refTime,
                         std::map<unsigned long, ListedReplicationPair>& pairs, std::string& error,
                         void* tran = nullptr);
