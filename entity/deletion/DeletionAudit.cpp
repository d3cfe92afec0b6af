#include "entity/deletion/DeletionAudit.h"

#include "catalogue/AppType.h"
#include "platform/base/Utf8Cut.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"

#include <cstring>
#include <string>

namespace {

const char* const kTag = "auditDeleteOperation";

// Audit catalogue messages of the details.
const int kClientDetail = 0x550000CA;
const int kClientDisplayNameDetail = 0x550006E1;
const int kAgentTypeDetail = 0x550000CE;
const int kInstanceDetail = 0x550000CF;
const int kReplicationBackupSetDetail = 0x550000D1;
const int kBackupSetKind1090Detail = 0x550001AB;
const int kBackupSetDetail = 0x550000D0;
const int kReplicationSubclientDetail = 0x550000D2;
const int kSubclientDetail = 0x550000D3;

// KzEntities::EntityType numbers of the levels.
enum EntityLevel {
    kClientLevel = 3,
    kAgentTypeLevel = 4,
    kInstanceLevel = 5,
    kBackupSetLevel = 6,
    kSubclientLevel = 7
};

void addDetail(EvGuiAudit& audit, int messageId, const std::string& argument) {
    EvMessageContainer container;
    container.SetMessageID(messageId, true);
    container << argument.c_str();
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
}

void addNumberDetail(EvGuiAudit& audit, int messageId, unsigned long number) {
    EvMessageContainer container;
    container.SetMessageID(messageId, true);
    container << static_cast<long>(number);
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
}

// The given name, else the name the look-up writes into `buffer`.
template <class LookUp>
std::string nameOf(const char* given, char (&buffer)[256], LookUp lookUp) {
    if (given) return given;
    buffer[0] = '\0';
    lookUp(buffer);
    return buffer;
}

int backupSetDetail(unsigned long appType) {
    if (AppTypeSet::fileReplicationAgents(appType)) return kReplicationBackupSetDetail;
    if (appType == AppType::FileReplicationKind1090) return kBackupSetKind1090Detail;
    return kBackupSetDetail;
}

}  // namespace

bool auditDeleteOperation(DBtran* tran, unsigned long userId, unsigned long operation, unsigned long clientId,
                          char* clientName, unsigned long appType, char* appTypeName, unsigned long instanceId,
                          char* instanceName, unsigned long backupSetId, char* backupSetName, unsigned long subclientId,
                          char* subclientName) {
    EvGuiAudit audit(tran);
    audit.setGUIAuditOperation(static_cast<int>(operation), static_cast<int>(userId));
    EvExternal names(0);
    char name[256] = {};
    const bool nameGiven = clientName && clientName[0] != '\0';
    if (nameGiven) utf8CopyWithin(name, sizeof name, clientName);
    std::string netHostName, displayName;
    int error = 0;
    names.getClientNameNetHostName(static_cast<int>(clientId), name, netHostName, displayName, error, tran);
    if (error != 0) {
        if (nameGiven) {
            utf8CopyWithin(name, sizeof name, clientName);
            EvDebug::Error(kTag,
                           "Got error while fetching client display name for client [%s], errorCode :: [%d]. Passing "
                           "client name to audit trail report.",
                           clientName, error);
        } else if (clientId != 0) {
            EvDebug::Error(kTag, "Got error while fetching client display name for client id [%lu], errorCode :: [%d].",
                           clientId, error);
            return false;
        }
    }
    if (name[0] != '\0') {
        addDetail(audit, kClientDetail, name);
        if (!displayName.empty() && displayName != name) addDetail(audit, kClientDisplayNameDetail, displayName);
    }
    if (clientId != 0) audit.SetEntityParam(kClientLevel, static_cast<int>(clientId));

    if (appTypeName || appType != 0)
        addDetail(audit, kAgentTypeDetail, nameOf(appTypeName, name, [&](char* buffer) {
                      names.getApplicationTypeName(static_cast<int>(appType), {buffer, sizeof name}, nullptr, tran);
                  }));
    if (appType != 0) audit.SetEntityParam(kAgentTypeLevel, static_cast<int>(appType));

    bool hasInstances = false, hasBackupSets = false;
    names.isInstanceSupported(appType, hasInstances, tran);
    names.isBackupSetSupported(appType, hasBackupSets, tran);
    if (hasInstances) {
        if (instanceName || instanceId != 0)
            addDetail(audit, kInstanceDetail, nameOf(instanceName, name, [&](char* buffer) {
                          names.getInstanceName(static_cast<int>(instanceId), {buffer, sizeof name}, nullptr, tran);
                      }));
        if (instanceId != 0) audit.SetEntityParam(kInstanceLevel, static_cast<int>(instanceId));
    }
    if (hasBackupSets) {
        if (backupSetName || backupSetId != 0)
            addDetail(audit, backupSetDetail(appType), nameOf(backupSetName, name, [&](char* buffer) {
                          names.getBackupSetName(static_cast<int>(backupSetId), {buffer, sizeof name}, nullptr, tran);
                      }));
        if (backupSetId != 0) audit.SetEntityParam(kBackupSetLevel, static_cast<int>(backupSetId));
    }
    if (subclientName || subclientId != 0) {
        if (AppTypeSet::replicatingFileAgents(appType))
            addNumberDetail(audit, kReplicationSubclientDetail, subclientId);
        else
            addDetail(audit, kSubclientDetail, nameOf(subclientName, name, [&](char* buffer) {
                          names.getSubclientNameOQ(static_cast<int>(subclientId), {buffer, sizeof name}, nullptr, tran);
                      }));
    }
    if (subclientId != 0) audit.SetEntityParam(kSubclientLevel, static_cast<int>(subclientId));
    return audit.guiAudit(0) == 0;
}
