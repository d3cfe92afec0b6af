// Small replication lookups of the console: whether a set's destination
// volume ids can be read, the drives that replication pairs use on a
// destination client, the fan-in rule of a client's default set and the
// destination paths recorded for a client.

#include "Db/Cursor/GetFLRDestinationDrivesOnClient.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

struct MsgCheckConflictingGuids {
    uint32_t requestValue[2];
    uint32_t appTypeId, setId;
};

constexpr const char* kGuidsTag = "EvAppMgr::onMsgCheckConflictingGuids";
constexpr const char* kDrivesTag = "EvAppMgr::onMsgGetFLRDestinationDrivesOnClient";
constexpr const char* kFanInTag = "EvAppMgr::isAllowRecoveryPointsForCDR";
constexpr const char* kPathsTag = "EvAppMgr::onMsgGetAllCDRDestPathsByClientID";
constexpr unsigned long kGuidsKnownRelease = 14;
constexpr unsigned long kRecoveryPointsAllowed = 0x40;
constexpr size_t kDriveLength = 3;

constexpr auto kCheckConflictingGuids =
    LegacyFrame<MsgCheckConflictingGuids>::tagged(kGuidsTag).replies(ReplyCode::InstalledAgentCheck).checksSession();
constexpr auto kDestinationDrives = XmlFrame::console(kDrivesTag);
constexpr auto kFanInRule = XmlFrame::console(kFanInTag);

constexpr auto kDestinationPaths =
    XmlFrame::ownResponse(
        kPathsTag,
        encodeErrorInfoAnswer<EVGui::GetAllCDRDestPathsResponse, EVGui::GetAllCDRDestPathsResponseFields::error>)
        .lines(kDefaultLines.withEncode("Errorcode [%d] returned from respErr::serialize."));

// A row's drive or path as the destination list names it: a share by its
// volume id, a plain destination or a drive mount point by its drive.
bool destinationEntry(const GetFLRDestinationDrivesOnClient_t& row, std::string& entry) {
    const std::string path = row.destPath;
    if (row.isChildOfMP != 0) {
        entry = row.destPathForChild;
        return true;
    }
    if (path.rfind("\\\\", 0) == 0) {
        if (const int status =
                FileReplicationSubClient(static_cast<unsigned long>(row.pairId)).getDestinationGUID(entry)) {
            EvDebug::Debug(kDrivesTag, "Get destination GUID for UNC path failed with error [%d]", status);
            return false;
        }
        return true;
    }
    entry = row.isMP == 0 || path.size() == kDriveLength ? path.substr(0, 2) : path;
    return true;
}

// A list that could not be read to its end: the database's failure, not a
// shorter list.
long databaseFailed(XmlCall& call, const char* tag, int status) {
    EvDebug::Error(tag, "Error [%d] reading the replication pairs", status);
    return call.fail(Msg::GUIMSG_DBERROR);
}

}  // namespace

void TopologyHandlers::onMsgCheckConflictingGuids(MessageInfo* info) {
    runLegacyFrame(*this, kCheckConflictingGuids, info, [&](LegacyCall& call, const MsgCheckConflictingGuids& r) {
        BackupSet set(r.setId);
        unsigned long client = 0;
        set.lookup(nullptr);
        set.getClientIdForBackupSet(client);
        uint32_t result = 0;
        if (!isClientAtOrAboveRelease(client, kGuidsKnownRelease, nullptr)) {
            std::list<unsigned long> ids;
            std::list<std::string> names;
            if (ClientApplicationList::getSubclientList(ids, names, r.appTypeId, r.setId, nullptr,
                                                        ClientApplicationList::kListDeleted) != 0) {
                EvDebug::Error(kGuidsTag, "%s", "Get Replication Pair List Failed\n");
                call.abandon();
                return 0L;
            }
            for (unsigned long id : ids) {
                FileReplicationSubClient pair(id);
                if (pair.lookup(nullptr) != 0 || !pairMarksOf(pair).visible()) continue;
                std::string guid;
                if (const int status = pair.getDestinationGUID(guid); status != 0 && status != kEntityNotFound) {
                    EvDebug::Error(kGuidsTag, "Unable to getDestinationGUID, errorcode [%d]", status);
                    result = 1;
                    break;
                }
            }
        }
        call.items().addInt(Item::Status, result);
        return 0L;
    });
}

long TopologyHandlers::onMsgGetFLRDestinationDrivesOnClient(MessageInfo* info, std::string& xml) {
    EVGui::CDRDestinationDrivesOnClientReq request;
    return runXmlFrame(kDestinationDrives, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Req = EVGui::CDRDestinationDrivesOnClientReqFields;
        GetFLRDestinationDrivesOnClient query(nullptr);
        query.setValues(static_cast<int>(request.getint64(Req::clientId)));
        std::vector<std::string> drives;
        int rows = 0, status = 0;
        while ((status = getNextRow(&query, &rows, -1, 0)) == 0) {
            std::string entry;
            if (destinationEntry(*query.getDataPtr(), entry)) drives.push_back(std::move(entry));
        }
        if (status != 100) return databaseFailed(call, kDrivesTag, status);
        std::sort(drives.begin(), drives.end());
        drives.erase(std::unique(drives.begin(), drives.end()), drives.end());
        EVGui::CDRDestinationDrivesOnClientResp response;
        response.setliststring(EVGui::CDRDestinationDrivesOnClientRespFields::drives, drives);
        return call.respond(response);
    });
}

long TopologyHandlers::isAllowRecoveryPointsForCDR(MessageInfo* info, std::string& xml) {
    EVGui::CDRFanInIsAllowRPSetReq request;
    return runXmlFrame(kFanInRule, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Req = EVGui::CDRFanInIsAllowRPSetReqFields;
        const auto client = static_cast<unsigned long>(request.getint64(Req::clientId));
        const auto agentType = static_cast<unsigned long>(request.getint64(Req::appTypeId));
        std::string clientName;
        KZClient(client).getName(clientName);
        const auto unknown = [&] {
            call.event << clientName.c_str();
            return call.fail(call.event.evPrintf(Msg::GUIMSG_UNABLE_TO_DETERMINE_RP_ALLOWED));
        };
        unsigned long setId = 0;
        std::string setName;
        if (const int status =
                ClientApplicationList::getDefaultBackupSet(client, agentType, KZ_DEFAULT_INSTANCE_ID, setId, setName)) {
            EvDebug::Error(kFanInTag, "Error getting default repset [%d] for client [%d-%s]", status,
                           static_cast<int>(client), clientName.c_str());
            return unknown();
        }
        FileReplicationBackupSet set(setId);
        if (set.lookup(nullptr) != 0) {
            EvDebug::Error(kFanInTag, "%s", "Backupset lookup failed.");
            return unknown();
        }
        unsigned long flags = 0;
        if (const int status = set.getReplicationOptionFlags(flags)) {
            EvDebug::Error(kFanInTag, "Unable to getReplicationOptionFlags for repset [%lu] client [%d-%s], error [%d]",
                           setId, static_cast<int>(client), clientName.c_str(), status);
            return unknown();
        }
        EVGui::CDRFanInIsAllowRPSetResp response;
        response.setint64(EVGui::CDRFanInIsAllowRPSetRespFields::allowed, (flags & kRecoveryPointsAllowed) ? 1 : 0);
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgGetAllCDRDestPathsByClientID(MessageInfo* info, std::string& xml) {
    EVGui::GetAllCDRDestPathsReq request;
    runXmlFrame(kDestinationPaths, info, xml, &request, [&](XmlCall& call) -> long {
        const KzEntities::ClientEntity* client =
            request.getObjectAccessor<KzEntities::ClientEntity>(false, EVGui::GetAllCDRDestPathsReqFields::client);
        const auto clientId =
            client ? static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
        std::list<std::string> paths;
        if (const int status = ClientApplicationList::GetAllCDRDestinationPathsByClient(clientId, paths, nullptr))
            return databaseFailed(call, kPathsTag, status);
        EvDebug::DebugLvl(kPathsTag, 3, "Size Of list returned [%lu]", static_cast<unsigned long>(paths.size()));
        int position = 0;
        for (const std::string& path : paths)
            EvDebug::DebugLvl(kPathsTag, 3, "Destination Path [ %s ], i = %d ", path.c_str(), position++);
        EVGui::GetAllCDRDestPathsResponse response;
        response.setliststring(EVGui::GetAllCDRDestPathsResponseFields::paths,
                               std::vector<std::string>(paths.begin(), paths.end()));
        return call.respond(response);
    });
    return 0;
}

long isAllowRecoveryPointsForCDR(const std::string& request, std::string& answer) {
    TopologyHandlers manager;
    const auto envelope = std::make_unique<MessageInfo>();
    answer = request;
    return manager.isAllowRecoveryPointsForCDR(envelope.get(), answer);
}
