// The properties of a replication pair, kept as rows of APP_ScReplicationPair
// (pairId, propType, created, modified, intVal, stringVal): the current value
// has modified 0, a replaced one the time it was replaced. A property never
// written reads as 0 or the empty text.

#include "platform/db/DbConnection.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/ReplicationPairList.h"
#include "platform/entity/rows/ReplicationRows.h"

#include <strings.h>

#include <ctime>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// propType of each property; the numbers below 10000 are kept in intVal,
// the others in stringVal.
enum PairProperty : int {
    kPairState = 1,
    kPairSubState = 2,
    kRequestState = 3,
    kOutOfBandSyncState = 4,
    kAddedByUser = 5,
    kIsOptimizedState = 6,
    kLastUsnReceived = 7,
    kIsPseudoPair = 8,
    kIsMountPoint = 18,
    kIsDestMountPoint = 19,
    kSrcIsChildOfMP = 26,
    kDestIsChildOfMP = 27,
    kSourcePath = 10001,
    kDestinationPath = 10002,
    kAppList = 10003,
    kSourceGuid = 10004,
    kDestinationGuid = 10005,
    kMPforSrcChild = 10012,
    kMPforDestChild = 10013,
};

bool isText(PairProperty property) { return property >= 10000; }

unsigned long pairIdOf(FileReplicationSubClient& pair) {
    unsigned long id = 0;
    pair.getSubclientId(id);
    return id;
}

ReplicationRows::PairProperty rowsOf(FileReplicationSubClient& pair, PairProperty property) {
    return {pairIdOf(pair), static_cast<int>(property), isText(property)};
}

// The value as of the pair's reference time (0: the current one); NULL when none.
int readValue(FileReplicationSubClient& pair, long long refTime, PairProperty property, DbValue& value,
              std::string& error, void* tran) {
    std::vector<DbRow> rows;
    if (long status = ReplicationRows::value(rowsOf(pair, property), refTime, rows, static_cast<DBtran*>(tran), &error))
        return static_cast<int>(status);
    value = rows.empty() ? DbValue() : rows.front()[0];
    return kEntityOk;
}

// Replaces the current value: one written in this second is changed in
// place, an older one is kept as history.
int writeValue(FileReplicationSubClient& pair, PairProperty property, const DbValue& value, std::string& error,
               void* tran) {
    DBtran* t = static_cast<DBtran*>(tran);
    const long long now = static_cast<long long>(std::time(nullptr));
    const ReplicationRows::PairProperty stored = rowsOf(pair, property);
    std::vector<DbRow> rows;
    if (long status = ReplicationRows::currentValue(stored, rows, t, &error)) return static_cast<int>(status);
    if (!rows.empty() && !rows[0][1].isNull() && rows[0][1].asText() == value.asText()) return kEntityOk;
    if (!rows.empty() && rows[0][0].asInt64() >= now)
        return static_cast<int>(ReplicationRows::setCurrentValue(stored, value, t, &error));
    if (!rows.empty())
        if (long status = ReplicationRows::retireCurrentValue(stored, now, t, &error)) return static_cast<int>(status);
    return static_cast<int>(ReplicationRows::addValue(stored, now, value, t, &error));
}

// A stored value as a getter answers it: NULL (none stored) as 0 or the empty text.
template <class T>
void convert(const DbValue& value, T& out) {
    if constexpr (std::is_same_v<T, std::string>)
        out = value.isNull() ? std::string() : value.asText();
    else if constexpr (std::is_same_v<T, bool>)
        out = !value.isNull() && value.asInt64() != 0;
    else
        out = value.isNull() ? T{} : static_cast<T>(value.asInt64());
}

template <class T>
int readPair(FileReplicationSubClient& pair, EntityState& state, PairProperty property, T& out, void* tran) {
    DbValue value;
    if (int status = readValue(pair, state.refTime, property, value, state.lastError, tran)) return status;
    convert(value, out);
    return kEntityOk;
}

template <class T>
int writePair(FileReplicationSubClient& pair, EntityState& state, PairProperty property, const T& value, void* tran) {
    if constexpr (std::is_same_v<T, std::string>)
        return writeValue(pair, property, DbValue(value), state.lastError, tran);
    else
        return writeValue(pair, property, DbValue(static_cast<long long>(value)), state.lastError, tran);
}

}  // namespace

int FileReplicationSubClient::getsrcPath(std::string& value, void* tran) {
    return readPair(*this, state_, kSourcePath, value, tran);
}
int FileReplicationSubClient::setsrcPath(const std::string& value, void* tran) {
    return writePair(*this, state_, kSourcePath, value, tran);
}
int FileReplicationSubClient::getdestPath(std::string& value, void* tran) {
    return readPair(*this, state_, kDestinationPath, value, tran);
}
int FileReplicationSubClient::setdestPath(const std::string& value, void* tran) {
    return writePair(*this, state_, kDestinationPath, value, tran);
}
int FileReplicationSubClient::getappList(std::string& value, void* tran) {
    return readPair(*this, state_, kAppList, value, tran);
}
int FileReplicationSubClient::setappList(const std::string& value, void* tran) {
    return writePair(*this, state_, kAppList, value, tran);
}
int FileReplicationSubClient::getSourceGUID(std::string& value, void* tran) {
    return readPair(*this, state_, kSourceGuid, value, tran);
}
int FileReplicationSubClient::setSourceGUID(const std::string& value, void* tran) {
    return writePair(*this, state_, kSourceGuid, value, tran);
}
int FileReplicationSubClient::getDestinationGUID(std::string& value, void* tran) {
    return readPair(*this, state_, kDestinationGuid, value, tran);
}
int FileReplicationSubClient::setDestinationGUID(const std::string& value, void* tran) {
    return writePair(*this, state_, kDestinationGuid, value, tran);
}
int FileReplicationSubClient::getPairState(int& value, void* tran) {
    return readPair(*this, state_, kPairState, value, tran);
}
int FileReplicationSubClient::setPairState(int value, void* tran) {
    return writePair(*this, state_, kPairState, value, tran);
}
int FileReplicationSubClient::getOutOfBandSyncState(int& value, void* tran) {
    return readPair(*this, state_, kOutOfBandSyncState, value, tran);
}
int FileReplicationSubClient::setOutOfBandSyncState(int value, void* tran) {
    return writePair(*this, state_, kOutOfBandSyncState, value, tran);
}
int FileReplicationSubClient::getAddedByUser(int& value, void* tran) {
    return readPair(*this, state_, kAddedByUser, value, tran);
}
int FileReplicationSubClient::setAddedByUser(int value, void* tran) {
    return writePair(*this, state_, kAddedByUser, value, tran);
}
int FileReplicationSubClient::getPairSubState(unsigned long& value, void* tran) {
    return readPair(*this, state_, kPairSubState, value, tran);
}
int FileReplicationSubClient::setPairSubState(unsigned long value, void* tran) {
    return writePair(*this, state_, kPairSubState, value, tran);
}
int FileReplicationSubClient::setRequestState(int value, void* tran) {
    return writePair(*this, state_, kRequestState, value, tran);
}
int FileReplicationSubClient::getIsMountPoint(bool& value, void* tran) {
    return readPair(*this, state_, kIsMountPoint, value, tran);
}
int FileReplicationSubClient::setIsMountPoint(bool value, void* tran) {
    return writePair(*this, state_, kIsMountPoint, value, tran);
}
int FileReplicationSubClient::getIsDestMountPoint(bool& value, void* tran) {
    return readPair(*this, state_, kIsDestMountPoint, value, tran);
}
int FileReplicationSubClient::setIsDestMountPoint(bool value, void* tran) {
    return writePair(*this, state_, kIsDestMountPoint, value, tran);
}
int FileReplicationSubClient::setSrcIsChildOfMP(bool value, void* tran) {
    return writePair(*this, state_, kSrcIsChildOfMP, value, tran);
}
int FileReplicationSubClient::setDestIsChildOfMP(bool value, void* tran) {
    return writePair(*this, state_, kDestIsChildOfMP, value, tran);
}
int FileReplicationSubClient::setIsOptimizedState(bool value, void* tran) {
    return writePair(*this, state_, kIsOptimizedState, value, tran);
}
int FileReplicationSubClient::setMPforSrcChild(const std::string& value, void* tran) {
    return writePair(*this, state_, kMPforSrcChild, value, tran);
}
int FileReplicationSubClient::setMPforDestChild(const std::string& value, void* tran) {
    return writePair(*this, state_, kMPforDestChild, value, tran);
}
int FileReplicationSubClient::setLastUSNreceived(long long value, void* tran) {
    return writePair(*this, state_, kLastUsnReceived, value, tran);
}
int FileReplicationSubClient::getIsPseudoPair(bool& value, void* tran) {
    return readPair(*this, state_, kIsPseudoPair, value, tran);
}

// Whether the pair had any current property at its reference time (0: now).
int FileReplicationSubClient::doesPairExist(bool& existed, void* tran) {
    const long long refTime = state_.refTime;
    if (long status = ReplicationRows::pairExists(pairIdOf(*this), refTime, existed, static_cast<DBtran*>(tran),
                                                  &state_.lastError))
        return static_cast<int>(status);
    return kEntityOk;
}

template <class T>
int ListedReplicationPair::value(int type, T& out) const {
    const auto found = m_values.find(type);
    convert(found == m_values.end() ? DbValue() : found->second, out);
    return kEntityOk;
}

int ListedReplicationPair::getsrcPath(std::string& value, void*) { return this->value(kSourcePath, value); }
int ListedReplicationPair::getdestPath(std::string& value, void*) { return this->value(kDestinationPath, value); }
int ListedReplicationPair::getDestinationGUID(std::string& value, void*) {
    return this->value(kDestinationGuid, value);
}
int ListedReplicationPair::getPairState(int& value, void*) { return this->value(kPairState, value); }
int ListedReplicationPair::getPairSubState(unsigned long& value, void*) { return this->value(kPairSubState, value); }
int ListedReplicationPair::getappList(std::string& value, void*) { return this->value(kAppList, value); }
int ListedReplicationPair::getAddedByUser(int& value, void*) { return this->value(kAddedByUser, value); }
int ListedReplicationPair::getOutOfBandSyncState(int& value, void*) { return this->value(kOutOfBandSyncState, value); }
int ListedReplicationPair::getIsPseudoPair(bool& value, void*) { return this->value(kIsPseudoPair, value); }

namespace {
constexpr int kDeletedSubclient = 0x4;
}  // namespace

int readReplicationPairs(unsigned long appType, unsigned long backupSetId, long long refTime,
                         std::map<unsigned long, ListedReplicationPair>& pairs, std::string& error, void* tran) {
    DBtran* t = static_cast<DBtran*>(tran);
    pairs.clear();
    const ReplicationRows::SetPairs set = {static_cast<long long>(appType), static_cast<long long>(backupSetId),
                                           refTime};
    const auto pairOf = [&](const DbResult& row) -> ListedReplicationPair* {
        const auto found = pairs.find(static_cast<unsigned long>(row.int64At(0)));
        return found == pairs.end() ? nullptr : &found->second;
    };
    if (long status = ReplicationRows::eachSetPair(
            set,
            [&](const DbResult& row) {
                pairs[static_cast<unsigned long>(row.int64At(0))].deleted = (row.int64At(1) & kDeletedSubclient) != 0;
            },
            t, &error))
        return static_cast<int>(status);
    // The marks that are subclient properties; of two rows of one name the later one holds, as in a lookup.
    if (long status = ReplicationRows::eachSetPairMark(
            set,
            [&](const DbResult& row) {
                ListedReplicationPair* pair = pairOf(row);
                if (!pair) return;
                bool value = false;
                const bool on = EntityAccess::parse(row.textAt(2) ? row.textAt(2) : "", value) && value;
                (strcasecmp(row.textAt(1), "Hidden") == 0 ? pair->hidden : pair->uninstalled) = on;
            },
            t, &error))
        return static_cast<int>(status);
    // Of a property's rows that held at the time, the one created last.
    return static_cast<int>(ReplicationRows::eachSetPairProperty(
        set,
        [&](const DbResult& row) {
            if (ListedReplicationPair* pair = pairOf(row)) {
                const PairProperty type = static_cast<PairProperty>(row.int64At(1));
                pair->keep(type, row.valueAt(isText(type) ? 3 : 2));
            }
        },
        t, &error));
}
