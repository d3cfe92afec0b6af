// The pair store on the server database.

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/net/FXErrorUtil.h"
#include "platform/services/BlrRecords.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kStoreError = 2;
constexpr int kNoSuchPair = 3;

const char* const kPairColumns =
    "id, subClientId, dstClientId, headClientId, tailClientId, srcType, dstType, srcName, dstName, srcGuid, dstGuid, "
    "statusCode, eventId, lagTime, rpStoreId, pendingStatusCode, flags, statusMessage";
// Stored beside the recovery settings.
const char* const kDescriptionProp = "PairDescription";

CYulError storeError(const FXCodeLocation& location, const std::string& what, const std::string& error) {
    return FXErrorUtil::ErrorInt(location, kStoreError, "%s: %s", what.c_str(), error.c_str());
}

int32_t int32Of(const DbValue& value) { return static_cast<int32_t>(value.asInt64()); }

BlrDB::Pair pairOf(const DbRow& row) {
    BlrDB::Pair pair;
    pair.pairId = int32Of(row[0]);
    pair.subclientId = int32Of(row[1]);
    pair.destinationClientId = int32Of(row[2]);
    pair.headClientId = int32Of(row[3]);
    pair.tailClientId = int32Of(row[4]);
    pair.sourceEndpointType = int32Of(row[5]);
    pair.destinationEndpointType = int32Of(row[6]);
    pair.sourceName = row[7].asText();
    pair.destinationName = row[8].asText();
    pair.sourceGuid = BlrUUID(row[9].asText());
    pair.destinationGuid = BlrUUID(row[10].asText());
    pair.state = int32Of(row[11]);
    pair.eventId = int32Of(row[12]);
    pair.lagTime = int32Of(row[13]);
    pair.recoveryPointStoreId = int32Of(row[14]);
    pair.pendingState = int32Of(row[15]);
    pair.flags = int32Of(row[16]);
    pair.statusMessage = row[17].asText();
    return pair;
}

std::string guidText(const BlrUUID& guid) { return guid.empty() ? std::string() : guid.toString(); }

// The pair's disks and description, read after its row.
CYulError completePair(BlrDB& store, BlrDB::Pair& pair) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT diskNumber, srcName, dstName, srcGuid, dstGuid, diskFlags, kind FROM BlrPairDisk WHERE "
                "pairId = ?1 ORDER BY position",
                {pair.pairId}, &rows, &error) != 0)
        return storeError(FX_HERE, "the disks of pair " + std::to_string(pair.pairId) + " cannot be read", error);
    for (const DbRow& row : rows) {
        BlrDB::Disk& disk = pair.disks.emplace_back();
        disk.diskNumber = int32Of(row[0]);
        disk.sourceName = row[1].asText();
        disk.destinationName = row[2].asText();
        disk.sourceGuid = BlrUUID(row[3].asText());
        disk.destinationGuid = BlrUUID(row[4].asText());
        disk.diskFlags = int32Of(row[5]);
        disk.kind = row[6].asText();
    }
    return store.getPairProp(pair.pairId, kDescriptionProp, pair.description);
}

CYulError readPairs(BlrDB& store, const std::string& where, const std::vector<DbValue>& params,
                    std::list<BlrDB::Pair>& pairs) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, std::string("SELECT ") + kPairColumns + " FROM BlrPair WHERE " + where + " ORDER BY id",
                params, &rows, &error) != 0)
        return storeError(FX_HERE, "the pairs cannot be read", error);
    for (const DbRow& row : rows) {
        BlrDB::Pair pair = pairOf(row);
        if (CYulError completed = completePair(store, pair); completed.IsError()) return completed;
        pairs.push_back(std::move(pair));
    }
    return CYulError::Success();
}

// The id of the stored pair the record names, 0 for a new one.
long existingPairId(DBtran& tran, const BlrDB::Pair& pair, std::string& error, long& id) {
    std::vector<DbRow> rows;
    id = 0;
    long rc = pair.pairId > 0
                  ? dbQuery(&tran, "SELECT id FROM BlrPair WHERE id = ?1", {pair.pairId}, &rows, &error)
                  : dbQuery(&tran,
                            "SELECT id FROM BlrPair WHERE subClientId = ?1 AND srcGuid = ?2 AND flags & ?3 = 0 "
                            "ORDER BY id LIMIT 1",
                            {pair.subclientId, guidText(pair.sourceGuid), BlrDB::PAIR_FLAG_DELETE}, &rows, &error);
    if (rc == 0 && !rows.empty()) id = static_cast<long>(rows[0][0].asInt64());
    return rc;
}

std::vector<DbValue> pairValues(const BlrDB::Pair& pair) {
    return {pair.subclientId,
            pair.destinationClientId,
            pair.headClientId,
            pair.tailClientId,
            pair.sourceEndpointType,
            pair.destinationEndpointType,
            pair.sourceName,
            pair.destinationName,
            guidText(pair.sourceGuid),
            guidText(pair.destinationGuid),
            pair.state,
            pair.eventId,
            pair.lagTime,
            pair.recoveryPointStoreId,
            pair.pendingState,
            pair.flags,
            pair.statusMessage,
            static_cast<long long>(std::time(nullptr))};
}

long writePairRow(DBtran& tran, BlrDB::Pair& pair, long id, std::string& error) {
    std::vector<DbValue> values = pairValues(pair);
    if (id != 0) {
        values.push_back(id);
        return dbExecute(&tran,
                         "UPDATE BlrPair SET subClientId = ?1, dstClientId = ?2, headClientId = ?3, tailClientId = "
                         "?4, srcType = ?5, dstType = ?6, srcName = ?7, dstName = ?8, srcGuid = ?9, dstGuid = ?10, "
                         "statusCode = ?11, eventId = ?12, lagTime = ?13, rpStoreId = ?14, pendingStatusCode = ?15, "
                         "flags = ?16, statusMessage = ?17, modified = ?18 WHERE id = ?19",
                         values, &error);
    }
    if (long rc = dbExecute(&tran,
                            "INSERT INTO BlrPair (subClientId, dstClientId, headClientId, tailClientId, srcType, "
                            "dstType, srcName, dstName, srcGuid, dstGuid, statusCode, eventId, lagTime, rpStoreId, "
                            "pendingStatusCode, flags, statusMessage, created, modified) VALUES (?1, ?2, ?3, ?4, ?5, "
                            "?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?18)",
                            values, &error))
        return rc;
    pair.pairId = static_cast<int32_t>(dbLastInsertId(&tran));
    return 0;
}

long writeDisks(DBtran& tran, const BlrDB::Pair& pair, std::string& error) {
    if (long rc = dbExecute(&tran, "DELETE FROM BlrPairDisk WHERE pairId = ?1", {pair.pairId}, &error)) return rc;
    int position = 0;
    for (const BlrDB::Disk& disk : pair.disks)
        if (long rc = dbExecute(
                &tran,
                "INSERT INTO BlrPairDisk (pairId, diskNumber, srcName, dstName, srcGuid, dstGuid, "
                "diskFlags, kind, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                {pair.pairId, disk.diskNumber, disk.sourceName, disk.destinationName, guidText(disk.sourceGuid),
                 guidText(disk.destinationGuid), disk.diskFlags, disk.kind, position++},
                &error))
            return rc;
    return 0;
}

long writeProp(DBtran* tran, int32_t pairId, const std::string& name, const std::string& value, std::string& error) {
    return dbExecute(tran, "INSERT OR REPLACE INTO BlrPairProp (pairId, name, value) VALUES (?1, ?2, ?3)",
                     {pairId, name, value}, &error);
}

// The recovery settings by their stored names.
struct PropField {
    const char* name;
    int64_t (*get)(const BlrDB::PairProps&);
    void (*set)(BlrDB::PairProps&, int64_t);
};

#define BLR_PROP(NAME, FIELD)                                                                   \
    PropField {                                                                                 \
        NAME, [](const BlrDB::PairProps& p) { return static_cast<int64_t>(p.FIELD); },          \
            [](BlrDB::PairProps& p, int64_t v) { p.FIELD = static_cast<decltype(p.FIELD)>(v); } \
    }

const PropField kPropFields[] = {
    BLR_PROP("FirstWord", firstWord),
    BLR_PROP("PropertiesTime", propertiesTime),
    BLR_PROP("RecoveryType", recoveryType),
    BLR_PROP("CrashConsistentRpFrequency", crashConsistentRpFrequency),
    BLR_PROP("AppConsistentRpFrequency", appConsistentRpFrequency),
    BLR_PROP("RpIntervalAtRetentionEnd", rpIntervalAtRetentionEnd),
    BLR_PROP("MergeRpsOlderThan", mergeRpsOlderThan),
    BLR_PROP("ChangeJournalRetention", changeJournalRetention),
    BLR_PROP("SwitchToLiveAfterRpStoreOffline", switchToLiveAfterRpStoreOffline),
    BLR_PROP("OffPeakPruneAndMerge", offPeakPruneAndMerge),
};

#undef BLR_PROP

CYulError pairMustExist(int32_t pairId) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT id FROM BlrPair WHERE id = ?1", {pairId}, &rows, &error) != 0)
        return storeError(FX_HERE, "pair " + std::to_string(pairId) + " cannot be read", error);
    if (rows.empty()) return FXErrorUtil::ErrorInt(FX_HERE, kNoSuchPair, "no pair has id %d", pairId);
    return CYulError::Success();
}

// The pair's flags changed by `update` (?1 the pair, ?2 `flags`, ?3 the time).
CYulError writePairFlags(int32_t pairId, const char* update, int32_t flags) {
    if (CYulError exists = pairMustExist(pairId); exists.IsError()) return exists;
    std::string error;
    if (dbExecute(nullptr, update, {pairId, flags, static_cast<long long>(std::time(nullptr))}, &error) != 0)
        return storeError(FX_HERE, "the flags of pair " + std::to_string(pairId) + " cannot be written", error);
    return CYulError::Success();
}

}  // namespace

CYulError BlrDB::createOrUpdatePair(Pair& pair) {
    DBtran tran;
    std::string error;
    if (tran.startTran() != 0) return storeError(FX_HERE, "the pair cannot be written", tran.errorText());
    long id = 0;
    if (existingPairId(tran, pair, error, id) != 0) return storeError(FX_HERE, "the pair cannot be read", error);
    if (pair.pairId > 0 && id == 0)
        return FXErrorUtil::ErrorInt(FX_HERE, kNoSuchPair, "no pair has id %d", pair.pairId);
    const int32_t givenId = pair.pairId;
    if (id != 0) pair.pairId = static_cast<int32_t>(id);
    if (writePairRow(tran, pair, id, error) != 0 || writeDisks(tran, pair, error) != 0 ||
        writeProp(&tran, pair.pairId, kDescriptionProp, pair.description, error) != 0 || tran.commitTran() != 0) {
        if (error.empty()) error = tran.errorText();
        tran.rollbackTran();
        pair.pairId = givenId;
        return storeError(FX_HERE, "the pair cannot be written", error);
    }
    return CYulError::Success();
}

CYulError BlrDB::getPair(int32_t pairId, Pair& pair) {
    std::list<Pair> pairs;
    if (CYulError read = readPairs(*this, "id = ?1", {pairId}, pairs); read.IsError()) return read;
    if (pairs.empty()) return FXErrorUtil::ErrorInt(FX_HERE, kNoSuchPair, "no pair has id %d", pairId);
    pair = pairs.front();
    return CYulError::Success();
}

CYulError BlrDB::getPairs(const Pair& filter, std::list<Pair>& pairs) {
    return readPairs(*this, "subClientId = ?1", {filter.subclientId}, pairs);
}

CYulError BlrDB::getPairs(const std::list<Pair>& requested, std::list<Pair>& pairs) {
    for (const Pair& wanted : requested)
        if (CYulError read = readPairs(*this, "id = ?1", {wanted.pairId}, pairs); read.IsError()) return read;
    return CYulError::Success();
}

CYulError BlrDB::setPairFlags(int32_t pairId, int32_t flags) {
    return writePairFlags(pairId, "UPDATE BlrPair SET flags = ?2, modified = ?3 WHERE id = ?1", flags);
}

CYulError BlrDB::addPairFlags(int32_t pairId, int32_t flags) {
    return writePairFlags(pairId, "UPDATE BlrPair SET flags = flags | ?2, modified = ?3 WHERE id = ?1", flags);
}

CYulError BlrDB::setPairProps(int32_t pairId, const PairProps& props) {
    if (CYulError exists = pairMustExist(pairId); exists.IsError()) return exists;
    DBtran tran;
    std::string error;
    if (tran.startTran() != 0) return storeError(FX_HERE, "the pair properties cannot be written", tran.errorText());
    for (const PropField& field : kPropFields)
        if (writeProp(&tran, pairId, field.name, std::to_string(field.get(props)), error) != 0) {
            tran.rollbackTran();
            return storeError(FX_HERE, "the pair properties cannot be written", error);
        }
    if (tran.commitTran() != 0) return storeError(FX_HERE, "the pair properties cannot be written", tran.errorText());
    return CYulError::Success();
}

CYulError BlrDB::getPairProps(int32_t pairId, PairProps& props) {
    props = PairProps();
    for (const PropField& field : kPropFields) {
        std::string value;
        if (CYulError read = getPairProp(pairId, field.name, value); read.IsError()) return read;
        if (!value.empty()) field.set(props, std::strtoll(value.c_str(), nullptr, 10));
    }
    return CYulError::Success();
}

CYulError BlrDB::setPairProp(int32_t pairId, const std::string& name, const std::string& value) {
    if (CYulError exists = pairMustExist(pairId); exists.IsError()) return exists;
    std::string error;
    if (writeProp(nullptr, pairId, name, value, error) != 0)
        return storeError(FX_HERE, "property " + name + " of pair " + std::to_string(pairId) + " cannot be written",
                          error);
    return CYulError::Success();
}

CYulError BlrDB::getPairProp(int32_t pairId, const std::string& name, std::string& value) {
    std::vector<DbRow> rows;
    std::string error;
    value.clear();
    if (dbQuery(nullptr, "SELECT value FROM BlrPairProp WHERE pairId = ?1 AND name = ?2", {pairId, name}, &rows,
                &error) != 0)
        return storeError(FX_HERE, "property " + name + " of pair " + std::to_string(pairId) + " cannot be read",
                          error);
    if (!rows.empty()) value = rows[0][0].asText();
    return CYulError::Success();
}
