// The storage layout of a Db2 database as its backup set records it: the
// storage paths streamed to the console (reply 13158) and the storage groups
// answered in XML, each optionally as of a point in time.

#include "agents/AgentsHandlers.h"
#include "agents/DataSetRequest.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Db2Pages.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/base/KZDate.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstdint>
#include <list>
#include <string>

namespace {

constexpr const char* kPathsTag = "EvAppMgr::onMsgGetStoragePaths";
constexpr const char* kGroupsTag = "EvAppMgr::onMsgGetStorageGroups";
// The restore view of the table-space pages (flags 1): the layout as of the
// point in time.
constexpr uint32_t kAsOfPointInTime = 1;
// Each path goes out of a buffer of this size with its NUL.
constexpr size_t kStoragePathBuffer = 1024;

constexpr auto kGetStoragePaths =
    LegacyFrame<dbinstance::DataSetRecord>::tagged(kPathsTag).checksSession().defaults(dbinstance::localHalvorn);

// The backup set's layout as of `seconds`, by way of the time's Unix form.
void readAsOf(DB2DatabaseBackupSet& backupSet, long long seconds) {
    KZDate given(static_cast<long>(seconds));
    KZDate asOf(static_cast<long>(given.toUnixTime()));
    backupSet.setRefTime(asOf);
}

long sendStoragePaths(LegacyCall& call, const dbinstance::DataSetRecord& r) {
    EvDebug::DebugLvl(kPathsTag, 7, "%s", "begin onMsgGetStoragePaths");
    EvSecurityCheck rights(call.requestValue());
    if (!rights.canBrowse(call.userId(), r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId, 0)) {
        call.answerStatus(0, rights.getResponseString());
        return 0;
    }
    DB2DatabaseBackupSet backupSet(r.backupSetId);
    if (r.flags & kAsOfPointInTime) {
        EvDebug::DebugLvl(kPathsTag, 1, "%s", "Restore; do not repopulate.");
        readAsOf(backupSet, r.pointInTime);
    }
    if (backupSet.lookup() != 0) {
        EvDebug::Error(kPathsTag, "Failed lookup; backupset=%d", static_cast<int>(r.backupSetId));
        return 0;
    }
    std::list<std::string> paths;
    const bool listed = backupSet.getStoragePaths(paths) == 0;
    call.sendReply(ReplyCode::Db2StoragePaths, [&](LegacyItems& items) {
        for (const std::string& path : listed ? paths : std::list<std::string>()) {
            if (path.size() >= kStoragePathBuffer) {
                EvDebug::Error(kPathsTag, "Storage path of [%zu] bytes is longer than [%zu]; not sent.", path.size(),
                               kStoragePathBuffer - 1);
                continue;
            }
            EvDebug::DebugLvl(kPathsTag, 7, "Sending storage path [%s]", path.c_str());
            items.addText(Item::Db2StoragePath, path);
        }
        items.addInt(Item::End, 0);
    });
    EvDebug::DebugLvl(kPathsTag, 7, "%s", "end onMsgGetStoragePaths");
    return 1;
}

// The response with the info record and the generic part: code and text.
Jov::DB2StorageGroupsResp groupsResponse(long code, const std::string& text, const Jov::Db2StorageGroupInfo& info) {
    Jov::DB2StorageGroupsResp response;
    response.setObjectAccessor(Jov::DB2StorageGroupsRespFields::storageGroupInfo, info);
    setNestedJovGenericResponse(response, Jov::DB2StorageGroupsRespFields::response, code, text);
    return response;
}

int groupsFailureAnswer(long code, const std::string& text, std::string& xml) {
    return groupsResponse(code, text, Jov::Db2StorageGroupInfo()).serialize(xml, false);
}

constexpr auto kGetStorageGroups = XmlFrame::ownResponse(kGroupsTag, groupsFailureAnswer)
                                       .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                       .lines(kErrorLines.withEncode("Error [%d] returned from serialize response."));

long answerStorageGroups(XmlCall& call) {
    auto& request = call.requestAs<Jov::DB2StorageGroupsReq>();
    if (!request.isSet(Jov::DB2StorageGroupsReqFields::backupSetId))
        return call.fail("Invalid XML request, backupset ID is missing in the XML [" + call.xml + "]");
    EvDebug::DebugLvl(kGroupsTag, 7, "%s", "begin onMsgGetStorageGroups");
    const unsigned long backupSetId =
        static_cast<unsigned long>(request.getint64(Jov::DB2StorageGroupsReqFields::backupSetId));
    DB2DatabaseBackupSet backupSet(backupSetId);
    if (auto* time =
            request.getObjectAccessor<KzEntities::Record50>(false, Jov::DB2StorageGroupsReqFields::pointInTime)) {
        readAsOf(backupSet, time->getint64(KzEntities::Record50Fields::time));
    }
    if (backupSet.lookup() != 0)
        return call.answerFailure(1, "Failed lookup; backupset=" + std::to_string(backupSetId));
    std::string groups;
    if (backupSet.getStorageGroups(groups) != 0)
        return call.answerFailure(
            1, "Db2DatabaseBackupset::getStorageGroups failed for BackupSet Id [" + std::to_string(backupSetId) + "]");
    Jov::Db2StorageGroupInfo info;
    if (!groups.empty() && info.unserialize(groups) != 0)
        return call.answerFailure(1, "Failed to unserialize output from getStorageGroups for backupSet Id [" +
                                         std::to_string(backupSetId) + "]");
    const long answered = call.respond(groupsResponse(0, "", info));
    EvDebug::DebugLvl(kGroupsTag, 7, "%s", "end onMsgGetStorageGroups");
    return answered;
}

}  // namespace

long AgentsHandlers::onMsgGetStoragePaths(MessageInfo* info) {
    return runLegacyFrame(*this, kGetStoragePaths, info, sendStoragePaths);
}

long AgentsHandlers::onMsgGetStorageGroups(MessageInfo* info, std::string& xml) {
    Jov::DB2StorageGroupsReq request;
    return runXmlFrame(kGetStorageGroups, info, xml, &request, [](XmlCall& call) { return answerStorageGroups(call); });
}
