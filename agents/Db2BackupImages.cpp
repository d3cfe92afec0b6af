// The Db2 agent's console pages of a data set: the backup images the
// archive manager knows (reply 13155), and the databases of an instance,
// which the server's Db2 agent program lists by answering the console's
// request itself: the handler only starts it with the request's value.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/DataSetRequest.h"
#include "catalogue/AppType.h"
#include "catalogue/DbStatus.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/Db2Pages.h"
#include "catalogue/items/MailAgentPages.h"
#include "framework/LegacyFrame.h"
#include "msg/FkSession.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/event/EvExternal.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

namespace {

constexpr const char* kImagesTag = "EvAppMgr::onMsgGetDb2BackupImages";
constexpr const char* kDatabasesTag = "EvAppMgr::onMsgGetDb2Databases";
constexpr const char* kDb2Program = "SrvDb2Agent.exe";
constexpr int kAttachSeconds = 120;

// The data set's record and one further number the archive manager takes.
struct Db2DataSetRecord {
    dbinstance::DataSetRecord dataSet;
    uint32_t further;
};

void localHalvorn(Db2DataSetRecord& r) { dbinstance::localHalvorn(r.dataSet); }

constexpr auto kGetDb2BackupImages =
    LegacyFrame<Db2DataSetRecord>::tagged(kImagesTag).replies(ReplyCode::Db2BackupImages);
constexpr auto kGetDb2Databases = LegacyFrame<Db2DataSetRecord>::tagged(kDatabasesTag).defaults(localHalvorn);

void addLow32(LegacyItems& items, ItemId item, uint64_t value) {
    const uint32_t low = static_cast<uint32_t>(value);
    items.addBytes(item, &low, sizeof low);
}

long sendImages(LegacyCall& call, const Db2DataSetRecord& record) {
    const dbinstance::DataSetRecord& r = record.dataSet;
    GetDB2BackupListArgs_t query;
    query.clientId = r.clientId;
    query.appType = r.appType;
    query.instanceId = r.instanceId;
    query.backupSetId = r.backupSetId;
    query.flags = r.flags;
    query.pointInTime = r.pointInTime;
    query.further = record.further;
    std::list<DB2BackupListEl_t> images;
    ArchiveManagerOQ().getDB2BackupList(query, images);
    EvDebug::DebugLvl(kImagesTag, 7, "recvd [%zd] items from ArMgr for getDB2BackupList", images.size());
    LegacyItems& items = call.items();
    for (const DB2BackupListEl_t& image : images) {
        items.addText(Item::Db2ImageName, image.text);
        addLow32(items, Item::Db2DataBackupStreams, image.second);
        addLow32(items, Item::Db2BackupMode, image.fourth);
        addLow32(items, Item::Db2SettingA, image.fifth);
        addLow32(items, Item::BackupLevel, image.sixth);
        addLow32(items, Item::Db2ImageThirdNumber, image.third);
        if (r.appType == AppType::Db2Partitioned) {
            char first[24];
            std::snprintf(first, sizeof first, "%ld", static_cast<long>(image.first));
            items.addText(Item::Db2ImageFirstNumber, first);
        }
        items.addInt(Item::End, 0);
    }
    return 0;
}

class Db2DatabasesRequest {
public:
    Db2DatabasesRequest(AgentsHandlers& manager, LegacyCall& call, const Db2DataSetRecord& r)
        : m_manager(manager), m_call(call), m_r(r) {}

    long run() {
        const dbinstance::DataSetRecord& d = m_r.dataSet;
        EvSecurityCheck rights(m_call.requestValue());
        if (!rights.canBrowse(m_call.userId(), d.halvornId, d.clientId, d.appType, d.instanceId, d.backupSetId, 0)) {
            m_call.fail(rights.getResponseString());
            return 0;
        }
        unsigned long appId = 0;
        if (!dbinstance::defaultApplicationId(m_manager, kDatabasesTag,
                                              {d.halvornId, d.clientId, d.appType, d.instanceId, d.backupSetId}, false,
                                              appId)) {
            m_call.fail(DbStatus::Failure);
            return 0;
        }
        char name[256] = {};
        EvExternal(0).getInstanceName(static_cast<int>(d.instanceId), name);
        if (!dbinstance::commandLineWord(name)) {
            EvDebug::Error(kDatabasesTag, "The instance name [%s] is not one word of letters, digits and _.-", name);
            m_call.fail(DbStatus::Failure);
            return 0;
        }
        char arguments[512];
        std::snprintf(arguments, sizeof arguments, "INSTDBLIST -in %s -a %d:%lu -sn %lld", name,
                      static_cast<int>(d.halvornId), appId, m_call.requestValue());
        FkSession::kzsExecuteRemoteCommandType command;
        command.setstring(FkSession::kzsExecuteRemoteCommandTypeFields::executable, kDb2Program);
        command.setstring(FkSession::kzsExecuteRemoteCommandTypeFields::arguments, arguments);
        command.setint64(FkSession::kzsExecuteRemoteCommandTypeFields::option, 1);
        command.setint64(FkSession::kzsExecuteRemoteCommandTypeFields::session, 0);
        command.setint64(FkSession::kzsExecuteRemoteCommandTypeFields::field11, 0);
        EvDebug::DebugLvl(kDatabasesTag, 1, "remoteexename = %s", kDb2Program);
        EvDebug::DebugLvl(kDatabasesTag, 1, "commandLineArgs = %s", arguments);
        std::string host, error;
        CKzNetwork session;
        if (!dbinstance::serverHost(host, error) ||
            session.Attach_RemoteCommand(host, command, nullptr, dbinstance::requesterName(), kAttachSeconds, 0)
                .IsError())
            EvDebug::Error(kDatabasesTag, "%s", "Failed to start SrvDb2Agent");
        return 0;
    }

private:
    AgentsHandlers& m_manager;
    LegacyCall& m_call;
    const Db2DataSetRecord& m_r;
};

}  // namespace

long AgentsHandlers::onMsgGetDb2BackupImages(MessageInfo* info) {
    runLegacyFrame(*this, kGetDb2BackupImages, info, sendImages);
    return 0;
}

long AgentsHandlers::onMsgGetDb2Databases(MessageInfo* info) {
    runLegacyFrame(*this, kGetDb2Databases, info, [&](LegacyCall& call, const Db2DataSetRecord& r) {
        return Db2DatabasesRequest(*this, call, r).run();
    });
    return 0;
}
