// The Sybase and Sybase IQ backup browse over tagged items: the request's
// items are collected, the end item runs the browse, and the answer is a
// stream of records (reply 180, or 192 for Sybase IQ).

#include "agents/AgentsHandlers.h"
#include "agents/SybaseBrowse.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SybaseBrowse.h"
#include "framework/LegacyFrame.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "subclient/EditorItems.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::OnMsgSybaseBrowse";
constexpr auto kSybaseBrowse =
    LegacyFrame<NoRecord>::tagged(kTag).replies(ReplyCode::SybaseBrowse).checksSession().beginsReplyOnCall();
constexpr auto kSybaseIqBrowse =
    LegacyFrame<NoRecord>::tagged(kTag).replies(ReplyCode::SybaseIqBrowse).checksSession().beginsReplyOnCall();
constexpr const char* kProtocolError = "GUI-Server Protocol Internal Error";
constexpr const char* kInternalError = "Internal AppMgr Error";
constexpr size_t kDeviceSize = 336, kDeviceNameAt = 16, kDevicePathAt = 80, kDeviceNameRoom = 64, kDevicePathRoom = 256;
constexpr size_t kDestinationTextLimit = 4089, kStatusTextLimit = 4099;

uint32_t u32At(const char* value, size_t offset) {
    uint32_t number = 0;
    std::memcpy(&number, value + offset, sizeof number);
    return number;
}

// Collects the request; false, with the failure answered, when it has no end item.
bool collect(LegacyCall& call, bool takesType, sybase_browse::Query& query) {
    bool ended = false;
    unsigned int id = 0, length = 0;
    for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
        const ItemId item = static_cast<ItemId>(id);
        if (item == Item::End) {
            ended = true;
        } else if (item == Item::Operation && takesType && length >= 4) {
            query.type = u32At(value, 0);
        } else if (item == Item::SqlCopyPrecedence && length >= 4) {
            query.copyPrecedence = u32At(value, 0);
        } else if (item == Item::AppIdentity && length >= sizeof(AppIdItem)) {
            std::memcpy(&query.entity, value, sizeof query.entity);
        } else if (item == Item::SybaseDatabase) {
            query.databases.push_back(SybaseDatabaseItem::fromItem(value, length));
        } else if (item == Item::SybaseTimeWindow && length >= 8) {
            query.start = u32At(value, 0);
            query.end = u32At(value, 4);
        } else {
            EvDebug::Error(kTag, "Has received an unprocessed element type [%u-%s]", id,
                           getMessageName(static_cast<int>(id)));
        }
    }
    if (!ended) {
        EvDebug::Error(kTag, "%s", kProtocolError);
        call.fail(std::string(kProtocolError));
    }
    return ended;
}

void addDatabase(LegacyItems& items, const SybaseDatabaseItem& database) {
    items.addBytes(Item::SybaseDatabase, database.bytes.data(), database.bytes.size());
}

void addDevice(LegacyItems& items, const SybDevice& device) {
    char record[kDeviceSize] = {};
    std::memcpy(record, &device.secondValue, 8);
    std::memcpy(record + 8, &device.value, 8);
    std::memcpy(record + kDeviceNameAt, device.name.data(), std::min(device.name.size(), kDeviceNameRoom - 1));
    std::memcpy(record + kDevicePathAt, device.path.data(), std::min(device.path.size(), kDevicePathRoom - 1));
    items.addBytes(Item::SybaseDevice, record, sizeof record);
}

void addDestination(LegacyItems& items, const SybClientInstance& client, size_t n) {
    std::string record(8, '\0');
    const auto clientId = static_cast<uint32_t>(client.clientId);
    const auto instanceId = static_cast<uint32_t>(client.instanceIds[n]);
    std::memcpy(&record[0], &clientId, 4);
    std::memcpy(&record[4], &instanceId, 4);
    if (client.clientName.size() + client.instanceNames[n].size() <= kDestinationTextLimit)
        record += client.clientName + "\\" + client.instanceNames[n] + '\0';
    items.addBytes(Item::DestinationInstance, record.data(), record.size());
}

void addStatus(LegacyItems& items, int status, const std::string& text) {
    std::string record(4, '\0');
    std::memcpy(&record[0], &status, 4);
    record += text.substr(0, kStatusTextLimit) + '\0';
    items.addBytes(Item::DatabaseState, record.data(), record.size());
}

// The records of a browse after its type item, with the closing end items.
void answer(LegacyItems& items, uint32_t type, const sybase_browse::Result& result) {
    using namespace sybase_browse;
    switch (type) {
    case kDatabases:
        for (const SybaseDatabaseItem& database : result.databases) {
            addDatabase(items, database);
            items.addEnd(0);
        }
        break;
    case kLogBackups:
        for (const LogIDItem& log : result.logs) items.addBytes(Item::SybaseLogBackup, &log, sizeof log);
        items.addEnd(0);
        break;
    case kDevices:
        for (const SybDatabaseDevice& entry : result.devices) {
            addDatabase(items, entry.database);
            for (const SybDevice& device : entry.devices) addDevice(items, device);
        }
        items.addEnd(0);
        break;
    case kDestinations:
        for (const SybClientInstance& client : result.destinations)
            for (size_t n = 0; n < client.instanceIds.size() && n < client.instanceNames.size(); ++n)
                addDestination(items, client, n);
        items.addEnd(0);
        break;
    case kStatus: addStatus(items, result.status, result.statusText); break;
    default: break;
    }
}

long browse(LegacyCall& call, bool sybaseIq) {
    sybase_browse::Query query;
    if (!collect(call, !sybaseIq, query)) return 1;
    const AppIdItem& e = query.entity;
    EvSecurityCheck rights(call.requestValue());
    if (!rights.canBrowse(call.userId(), e.halvornId, e.clientId, e.appType, e.instanceId, e.backupSetId, 0)) {
        const std::string& refusal = rights.getResponseString();
        EvDebug::Error(kTag, "%s", refusal.c_str());
        call.fail(refusal);
        return 1;
    }
    if (sybaseIq) query.type = sybase_browse::kDatabases;
    const sybase_browse::Result result = sybase_browse::run(query, kTag);
    // A catalogue that cannot be read is a failure, never an empty list.
    if (!result.found) {
        call.fail(std::string(kInternalError));
        return 1;
    }
    call.beginReply();
    if (!sybaseIq) call.items().addInt(Item::Operation, query.type);
    answer(call.items(), query.type, result);
    return 1;
}

bool runBrowse(AgentsHandlers& manager, const LegacyFrame<NoRecord>& frame, MessageInfo* info, bool sybaseIq) {
    if (!info) {
        EvDebug::Error(kTag, "Bad Parameter Received.");
        return false;
    }
    return runLegacyFrame(manager, frame, info,
                          [&](LegacyCall& call, const NoRecord&) { return browse(call, sybaseIq); }) != 0;
}

}  // namespace

bool AgentsHandlers::OnMsgSybaseBrowse(MessageInfo* info) { return runBrowse(*this, kSybaseBrowse, info, false); }

bool AgentsHandlers::OnMsgSybaseIQBrowse(MessageInfo* info) { return runBrowse(*this, kSybaseIqBrowse, info, true); }
