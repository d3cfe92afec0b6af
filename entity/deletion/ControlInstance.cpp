// The console's control request for one instance of an agent: its deletion
// with the history, schedules, restore tasks and agent rows it leaves, then
// every application id below it, in one transaction per delete operation.
// Instances of the agents that are one instance each go as their agent.

#include "Db/Proc/APPResetEDCInstanceReferenceTime.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/EntityDeletion.h"
#include "db/wrappers/SprocWrapper.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/deletion/DeletionAudit.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/RemovalChain.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBtran.h"
#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/agents/SqlServerAgent.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/OracleRacRows.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstdarg>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "::onControlInstance";

const int kClientUpdateToken = 4;  // WORK_TOKEN_OSC

constexpr ControlFrame kControlInstance{"::onControlInstance",
                                        Msg::GUIMSG_APPMGR_DEL_INSTANCE,
                                        "Invalid item [%d-%s]",
                                        "Invalid operation [%lu]",
                                        {ControlItem::Named, ControlItem::Named, ControlItem::Invalid,
                                         ControlItem::Invalid, ControlItem::Named, ControlItem::Invalid}};

const unsigned long kAuditDeconfigureInstance = 0x540000E6;

ControlOutcome notAvailable(ControlCall& call) {
    EvDebug::Error(kTag, "Operation [%s] is not available", getDBOperationName(call.ids().operation).c_str());
    call.failText("The operation " + getDBOperationName(call.ids().operation) +
                  " is not available for this entity on this server.");
    return ControlOutcome::NextItem;
}

// The audit record of an instance operation, written on its own.
void auditInstanceOperation(ControlCall& call, unsigned long operation) {
    const ControlIds& ids = call.ids();
    std::string clientName = ids.clientName, appTypeName = ids.appTypeName, instanceName = ids.instanceName;
    if (!auditDeleteOperation(nullptr, call.userId(), operation, ids.clientId, clientName.data(), ids.appType,
                              appTypeName.empty() ? nullptr : appTypeName.data(), ids.instanceId,
                              instanceName.empty() ? nullptr : instanceName.data(), 0, nullptr, 0, nullptr))
        EvDebug::Error(kTag, "Failed to log audit trail for instance [%lu-%s].", ids.instanceId, instanceName.c_str());
}

// Configure (reactivate) or deconfigure a data-migrator instance.
ControlOutcome configureInstance(EntityDeletionHandlers& manager, ControlCall& call) {
    const ControlIds& ids = call.ids();
    if (ids.appType != AppType::WinFsDataMigrator) return notAvailable(call);
    if (!call.mayManage(ids.instanceId, 0, 0)) return ControlOutcome::EndRequest;
    const bool configure = ids.operation == OPERATION_CONFIGURE;
    std::string error;
    if (!manager.FSDMInstanceConfigDeconfig(ids.clientId, ids.instanceId, configure, error, call.transaction())) {
        if (configure) {
            EvDebug::Error(kTag, "Error Reconfiguring Instance[%lu]", ids.instanceId);
            if (error.empty())
                call.fail(Msg::GUIMSG_INSTANCE_RECONFIGURE);
            else
                call.failText(error);
        } else {
            EvDebug::Error(kTag, "Error Deconfiguring Instance[%lu]", ids.instanceId);
            call.event() << ids.instanceId;
            call.fail(Msg::GUIMSG_INSTANCE_DECONFIGURE);
        }
        return ControlOutcome::EndRequest;
    }
    EvDebug::DebugLvl(kTag, 7, "send response true");
    call.succeed();
    if (!configure) auditInstanceOperation(call, kAuditDeconfigureInstance);
    return ControlOutcome::NextItem;
}

class InstanceDeletion {
public:
    InstanceDeletion(ControlCall& call, DBtran& tran)
        : m_call(call),
          m_ids(call.ids()),
          m_tran(tran),
          m_client(static_cast<int>(m_ids.clientId)),
          m_instance(static_cast<int>(m_ids.instanceId)) {}

    // True when the instance is gone; false after the one failure reply.
    bool run();

private:
    void referenceTimeReset();
    bool noJobsRunning();
    bool historyCleaned();
    bool markReadable();
    bool racNodesRemoved();
    void oracleRecordsRemoved();
    bool applicationIdsRemoved();
    bool clientUpdateQueued();

    ControlCall& m_call;
    const ControlIds& m_ids;
    DBtran& m_tran;
    int m_client, m_instance;
};

// The reference time of the client's instances of the agent starts again;
// a failure is only logged.
void InstanceDeletion::referenceTimeReset() {
    if (!AppTypeSet::referenceTimeInstances(m_ids.appType)) return;
    const int appType = static_cast<int>(m_ids.appType);
    SprocWrapper<APPResetEDCInstanceReferenceTime, APPResetEDCInstanceReferenceTime_t> reset(kTag, &m_tran);
    reset.getCursor()->setValues(m_client, appType);
    std::string xml;
    if (int rc = reset.getXMLFromCursor(xml, nullptr, false, true)) {
        EvDebug::Error(kTag, "Error[%d] executing APPResetEDCInstanceReferenceTime clientId[%d], appType[%d].", rc,
                       m_client, appType);
        EvDebug::Error(kTag, "XML Resp:[%s]", xml.c_str());
        EvDebug::Error(kTag, "Could not delete reference time for clientId[%d], appType[%d].", m_client, appType);
    }
}

bool InstanceDeletion::noJobsRunning() {
    KZJobQuery jobs;
    if (!jobs.init(0)) return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE_JM, nullptr);
    if (jobs.areJobsRunningForInstance(m_ids.clientId, m_ids.appType, m_ids.instanceId))
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE_JOBS, nullptr);
    EvDebug::DebugLvl(kTag, 7, "JM indicates that no jobs are running for client [%d], apptype [%d], instance [%d]",
                      m_client, static_cast<int>(m_ids.appType), m_instance);
    jobs.closeConnection();
    return true;
}

bool InstanceDeletion::historyCleaned() {
    const ControlIds& ids = m_ids;
    EvDebug::DebugLvl(kTag, 7,
                      "Calling deleteRstHistory with halvorn=%d, backupset=%d, client=%d, apptype=%d, instance=%d",
                      static_cast<int>(ids.halvornId), 0, m_client, static_cast<int>(ids.appType), m_instance);
    if (KZManageDBForJM().deleteRstHistory(ids.halvornId, 0, ids.clientId, ids.appType, &m_tran, m_instance) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE,
                             "Failed to deleteRstHistory for instance [%d] for clientId: [%d].", m_instance, m_client);
    EvDebug::DebugLvl(kTag, 7, "deleteRstHistory indicates success");
    EvDebug::DebugLvl(kTag, 7, "deleting scheduled events");
    if (deleteScheduledEvent(&m_tran, 1, ids.halvornId, ids.clientId, ids.appType, ids.instanceId, 0, 0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE,
                             "Failed to deleteScheduledEvent for instance [%d] for clientId: [%d].", m_instance,
                             m_client);
    EvDebug::DebugLvl(kTag, 7, "deleting restore tasks");
    if (deleteRestoreTasks(&m_tran, ids.halvornId, ids.clientId, ids.appType, ids.instanceId, 0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE_JOBS,
                             "Failed to deleteRestoreTasks for instance [%d] for clientId: [%d].", m_instance,
                             m_client);
    if (AppTypeSet::sqlServerBackupSets(ids.appType)) {
        KZLastError lastError;
        if (sqlAppIdInstanceDelete(KZPI_Focus::getFocus(), ids.halvornId, ids.clientId, ids.instanceId, lastError) !=
            1) {
            EvDebug::Error(kTag, "Failed to sqlAppIdInstanceDelete for instance [%d] for clientId: [%d].", m_instance,
                           m_client);
            m_call.failText(lastError.formatLastErrorMessage());
            return false;
        }
    }
    return true;
}

// The deletion mark itself is not needed; a mark that cannot be read stops
// the deletion with a failure answered.
bool InstanceDeletion::markReadable() {
    Instance instance(m_ids.instanceId);
    bool deleted = false;
    const int status = deletionMarkStatus(instance.isDeleted(deleted, &m_tran));
    if (status == 0) return true;
    return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE, "isDeleted check failed on instance [%d] Error [%s]",
                         m_instance, instance.getErrorString(status).c_str());
}

bool InstanceDeletion::racNodesRemoved() {
    if (m_ids.appType != AppType::OracleRac) return true;
    if (OracleRacRows::removeNodesOf(m_instance, &m_tran, nullptr) != 0)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE,
                             "Failed to delete RAC instances for instance [%d] for clientId: [%d].", m_instance,
                             m_client);
    return true;
}

// The Oracle records name the instance's subclients: they go just before the
// chain removes those. Failures are only logged.
void InstanceDeletion::oracleRecordsRemoved() {
    if (AppTypeSet::oracleDataFileInstances(m_ids.appType))
        OraDataFile(m_ids.instanceId, 0).DeleteByInstanceId(m_ids.clientId, &m_tran);
    if (AppTypeSet::oracleDataFileInstances(m_ids.appType) || AppTypeSet::oracleTableSpaceOnlyInstances(m_ids.appType))
        OraTableSpace(m_ids.instanceId, 0, 0).DeleteByInstanceId(m_ids.clientId, &m_tran);
}

bool InstanceDeletion::applicationIdsRemoved() {
    EvDebug::DebugLvl(kTag, 7, "removing all appids");
    int removed = 0;
    const int result = removeAllAppIds(static_cast<int>(m_ids.halvornId), m_client, static_cast<int>(m_ids.appType),
                                       m_instance, 0, &removed, &m_tran);
    if (unsigned long message = removalFailureMessage(result))
        return m_call.refuse(message, "Failed to removeAllAppIds for instance [%d] for clientId: [%d].", m_instance,
                             m_client);
    return true;
}

// The work item is a row of the deletion: one that is not queued refuses it.
bool InstanceDeletion::clientUpdateQueued() {
    EntityProperties properties(m_call.userId(), static_cast<unsigned long>(m_call.event().getLocaleId()), false,
                                &m_tran);
    const int queued = properties.AddClientToWorkQueue(kClientUpdateToken, m_ids.clientId, 0, "");
    std::string response;
    properties.dumpResponse(response, nullptr, false, nullptr);
    if (queued == 0) return true;
    return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_INSTANCE, "Failed to queue the client update for clientId: [%d].",
                         m_client);
}

bool InstanceDeletion::run() {
    referenceTimeReset();
    doesItStillExistInApplicationTable(&m_tran, m_client, static_cast<int>(m_ids.appType), m_instance, 0, 0);
    if (!noJobsRunning() || !historyCleaned() || !markReadable() || !racNodesRemoved()) return false;
    oracleRecordsRemoved();
    if (!applicationIdsRemoved() || !clientUpdateQueued()) return false;
    std::string clientName = m_ids.clientName, appTypeName = m_ids.appTypeName, instanceName = m_ids.instanceName;
    if (!auditDeleteOperation(&m_tran, m_call.userId(), kAuditDeleteInstance, m_ids.clientId, clientName.data(),
                              m_ids.appType, appTypeName.empty() ? nullptr : appTypeName.data(), m_ids.instanceId,
                              instanceName.empty() ? nullptr : instanceName.data(), 0, nullptr, 0, nullptr))
        EvDebug::Error(kTag, "Failed to log audit trail for instance [%d-%s].", m_instance, instanceName.c_str());
    return true;
}

ControlOutcome deleteInstance(EntityDeletionHandlers& manager, ControlCall& call) {
    const ControlIds& ids = call.ids();
    if (ids.clientId == 0 || ids.appType == 0 || ids.instanceId == 0) {
        EvDebug::Error(kTag, "Operation [%s] names no instance", getDBOperationName(ids.operation).c_str());
        call.fail(Msg::GUIMSG_APPMGR_DEL_INSTANCE);
        return ControlOutcome::NextItem;
    }
    if (!call.mayManage(ids.instanceId, 0, 0)) return ControlOutcome::EndRequest;
    if (ids.appType == AppType::WinFsDataMigrator) {
        // Committed on its own: the instance stays deconfigured whatever the deletion does.
        std::string error;
        const bool deconfigured =
            manager.FSDMInstanceConfigDeconfig(ids.clientId, ids.instanceId, false, error, call.transaction());
        EvDebug::DebugLvl(
            kTag, 7, "FSDMInstanceConfigDeconfig(clientid[%lu], instanceId[%lu], action[deconfigure]) returned[%s]",
            ids.clientId, ids.instanceId, deconfigured ? "true" : "false");
        if (!deconfigured) {
            EvDebug::Error(kTag, "Errorcode [%d] returned from FSDM Instance Deconfigure. Aborting Delete.", 0);
            call.fail(Msg::GUIMSG_INSTANCE_DELETE_AND_DECONFIGURE);
            return ControlOutcome::EndRequest;
        }
    }
    FrameTransaction& tran = call.transaction();
    if (!call.startTransaction(Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT)) return ControlOutcome::EndRequest;
    InstanceDeletion deletion(call, tran);
    if (!call.endTransaction(deletion.run(), Msg::GUIMSG_APPMGR_DEL_INSTANCE)) return ControlOutcome::EndRequest;
    EvDebug::DebugLvl(kTag, 7, "send response true");
    call.succeed();
    call.event() << ids.instanceName;
    call.event().InfoEvent(
        AppTypeSet::partitionInstances(ids.appType) ? Msg::GUIMSG_DELETE_PARTITION : Msg::GUIMSG_DELETE_INSTANCE, 0,
        256);
    return ControlOutcome::NextItem;
}

}  // namespace

void EntityDeletionHandlers::onControlInstance(MessageInfo* info) {
    runControlFrame(kControlInstance, info, [this, info](ControlCall& call) {
        const ControlIds& ids = call.ids();
        if (ids.operation == OPERATION_CONFIGURE || ids.operation == OPERATION_DECONFIGURE)
            return configureInstance(*this, call);
        if (ids.operation != OPERATION_DELETE) return call.invalidOperation();
        EvDebug::DebugLvl(kTag, 7, "Operation [%s]: client [%lu], apptype [%lu], instance [%lu]",
                          getDBOperationName(ids.operation).c_str(), ids.clientId, ids.appType, ids.instanceId);
        if (AppTypeSet::instancesDeletedAsAgent(ids.appType)) {
            EvDebug::Debug(kTag,
                           "Converting Delete of client[%lu], appType[%lu], instance[%lu] to onControlApplication",
                           ids.clientId, ids.appType, ids.instanceId);
            onControlAppType(info);
            return ControlOutcome::EndRequest;
        }
        return deleteInstance(*this, call);
    });
}
