#include "platform/entity/classes/ApplicationId.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_JOVName.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityFactory.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/rows/InstanceRows.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace {
const int kNoRow = 100;
const int kMoreRows = 1004;
const int kDeletedSubclient = 4;
}  // namespace

ApplicationId::ApplicationId(unsigned long halvornId, unsigned long subclientId, void* tran) {
    m_info.halvornId = halvornId;
    m_info.subclientId = subclientId;
    getApplicationId(tran);
}

ApplicationId::ApplicationId(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                             unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId,
                             void* tran) {
    m_info.halvornId = halvornId;
    m_info.clientId = clientId;
    m_info.appTypeId = appType;
    m_info.instanceId = instanceId;
    m_info.backupSetId = backupSetId;
    m_info.subclientId = subclientId;
    getApplicationId(tran);
}

ApplicationId::ApplicationId(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                             const std::string& instanceName, const std::string& backupSetName,
                             const std::string& subclientName, void* tran) {
    m_info.halvornId = halvornId;
    m_info.clientId = clientId;
    m_info.appTypeId = appType;
    m_info.instanceName = instanceName;
    m_info.backupSetName = backupSetName;
    m_info.subclientName = subclientName;
    getApplicationId(tran);
}

namespace {

// Six ids "h:c:t:i:b:s", each digits only and at most the largest id a row
// can hold.
bool parseIds(const std::string& text, unsigned long long ids[6]) {
    size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        const size_t end = i < 5 ? text.find(':', at) : text.size();
        if (end == std::string::npos || end == at) return false;
        constexpr unsigned long long kLargest = std::numeric_limits<long long>::max();
        unsigned long long value = 0;
        for (size_t k = at; k < end; ++k) {
            if (text[k] < '0' || text[k] > '9') return false;
            const unsigned digit = static_cast<unsigned>(text[k] - '0');
            if (value > (kLargest - digit) / 10) return false;
            value = value * 10 + digit;
        }
        ids[i] = value;
        at = end + 1;
    }
    return true;
}

}  // namespace

ApplicationId::ApplicationId(const std::string& text, void* tran) {
    unsigned long long ids[6];
    if (!parseIds(text, ids)) {
        fail(kEntityBadValue, "\"" + text + "\" is not an application id");
        return;
    }
    m_info.halvornId = ids[0];
    m_info.clientId = ids[1];
    m_info.appTypeId = ids[2];
    m_info.instanceId = ids[3];
    m_info.backupSetId = ids[4];
    m_info.subclientId = ids[5];
    getApplicationId(tran);
}

ApplicationId::ApplicationId(const AppIdInfo& resolved) : m_info(resolved), m_resolved(true) {
    m_info.appId = m_info.subclientId;
}

ApplicationId::~ApplicationId() = default;

void ApplicationId::setAppIdInfo(const AppIdInfo& info) {
    m_info = info;
    m_resolved = false;
    m_client.reset();
    m_instance.reset();
    m_backupSet.reset();
    m_subclient.reset();
}

int ApplicationId::fail(int status, const std::string& text) {
    m_status = status;
    m_error = text;
    return status;
}

int ApplicationId::getApplicationId(void* tran) {
    int status = m_info.subclientId != 0 ? resolveById(tran) : resolveByNames(tran);
    m_resolved = status == kEntityOk;
    if (m_resolved) {
        m_info.appId = m_info.subclientId;
        m_status = 0;
        m_error.clear();
    }
    return status;
}

int ApplicationId::resolveById(void* tran) {
    APP_Application row(static_cast<DBtran*>(tran));
    row.setWhere("id = %llu", m_info.subclientId);
    int status = getOneRow(&row, false, -1, 0);
    if (status == kNoRow)
        return fail(kEntityNotFound, "the subclient " + std::to_string(m_info.subclientId) + " does not exist");
    if (status != 0) return fail(status, row.getErrorStr(status));
    const APP_Application_t* record = row.getDataPtr();
    auto mismatch = [](unsigned long long given, int stored) {
        return given != 0 && given != static_cast<unsigned long long>(stored);
    };
    if (mismatch(m_info.clientId, record->clientId) || mismatch(m_info.appTypeId, record->appTypeId) ||
        mismatch(m_info.instanceId, record->instance) || mismatch(m_info.backupSetId, record->backupSet))
        return fail(kEntityNotFound, "the subclient " + std::to_string(m_info.subclientId) +
                                         " is not under the given client, agent, instance and backup set");
    m_info.clientId = static_cast<unsigned long long>(record->clientId);
    m_info.appTypeId = static_cast<unsigned long long>(record->appTypeId);
    m_info.instanceId = static_cast<unsigned long long>(record->instance);
    m_info.backupSetId = static_cast<unsigned long long>(record->backupSet);
    m_info.subclientName = record->subclientName;
    keepStoragePolicies(*record);
    // Both names in one statement, each cut to its column as its record keeps it.
    std::string error;
    const long named = ApplicationRows::eachPlaceName(
        m_info.instanceId, m_info.backupSetId,
        [this](const DbResult& names) {
            char instance[sizeof APP_InstanceName_t::name], backupSet[sizeof APP_BackupSetName_t::name];
            if (const char* name = names.textAt(0)) m_info.instanceName = kzstrcpy(instance, name, sizeof instance);
            if (const char* name = names.textAt(1)) m_info.backupSetName = kzstrcpy(backupSet, name, sizeof backupSet);
        },
        static_cast<DBtran*>(tran), &error);
    return named == 0 ? kEntityOk : fail(static_cast<int>(named), error);
}

// An instance or backup set without a name is named by its number.
int ApplicationId::resolveByNames(void* tran) {
    APP_Application row(static_cast<DBtran*>(tran));
    const bool instanceByName = !m_info.instanceName.empty() || m_info.instanceId == 0;
    const bool backupSetByName = !m_info.backupSetName.empty() || m_info.backupSetId == 0;
    const std::string where =
        std::string("clientId = %llu AND appTypeId = %llu AND subclientStatus & %d = 0 AND subclientName = '%s'") +
        (instanceByName ? " AND instance IN (SELECT id FROM APP_InstanceName WHERE name = '%s')"
                        : " AND instance = %llu") +
        (backupSetByName ? " AND backupSet IN (SELECT id FROM APP_BackupSetName WHERE name = '%s')"
                         : " AND backupSet = %llu");
    if (instanceByName && backupSetByName)
        row.setWhere(where.c_str(), m_info.clientId, m_info.appTypeId, kDeletedSubclient, m_info.subclientName,
                     m_info.instanceName, m_info.backupSetName);
    else if (instanceByName)
        row.setWhere(where.c_str(), m_info.clientId, m_info.appTypeId, kDeletedSubclient, m_info.subclientName,
                     m_info.instanceName, m_info.backupSetId);
    else if (backupSetByName)
        row.setWhere(where.c_str(), m_info.clientId, m_info.appTypeId, kDeletedSubclient, m_info.subclientName,
                     m_info.instanceId, m_info.backupSetName);
    else
        row.setWhere(where.c_str(), m_info.clientId, m_info.appTypeId, kDeletedSubclient, m_info.subclientName,
                     m_info.instanceId, m_info.backupSetId);
    int status = getOneRow(&row, false, -1, 0);
    if (status == kNoRow)
        return fail(kEntityNotFound, "no subclient \"" + m_info.subclientName + "\" in backup set \"" +
                                         m_info.backupSetName + "\" of instance \"" + m_info.instanceName +
                                         "\" of agent " + std::to_string(m_info.appTypeId) + " on client " +
                                         std::to_string(m_info.clientId));
    if (status != 0 && status != kMoreRows) return fail(status, row.getErrorStr(status));
    m_info.subclientId = static_cast<unsigned long long>(row.getDataPtr()->id);
    m_info.instanceId = static_cast<unsigned long long>(row.getDataPtr()->instance);
    m_info.backupSetId = static_cast<unsigned long long>(row.getDataPtr()->backupSet);
    keepStoragePolicies(*row.getDataPtr());
    return kEntityOk;
}

void ApplicationId::keepStoragePolicies(const APP_Application_t& record) {
    m_info.dataStoragePolicyId = static_cast<unsigned long>(record.dataArchGrpID);
    m_info.indexStoragePolicyId = static_cast<unsigned long>(record.logArchGrpID);
}

namespace {

template <size_t N>
void copyName(char (&field)[N], const std::string& name) {
    kzstrcpy(field, name.c_str(), N);
}

// 0 when a row of `Table` has this id, 100 when none has.
template <class Table>
int exists(DBtran* tran, unsigned long long id) {
    Table table(tran);
    table.setWhere("id = %llu", id);
    return getOneRow(&table, false, -1, 0);
}

// kEntityOk while the stored maximum of subclients (none by default) leaves
// room for one more; else the result with its text.
int subclientRoom(DBtran* tran, std::string& error) {
    unsigned long long maximum = 0;
    const int rc = KZGlobalParam().getMaximumSubclients(maximum, tran);
    if (rc == KZGP_NOT_FOUND) return kEntityOk;
    if (rc) {
        error = "reading the maximum number of subclients failed";
        return rc;
    }
    std::vector<DbRow> rows;
    if (long status = ApplicationRows::liveSubclientCount(kDeletedSubclient, rows, tran, &error))
        return static_cast<int>(status);
    if (static_cast<unsigned long long>(rows.at(0).at(0).asInt64()) < maximum) return kEntityOk;
    error = "the maximum of " + std::to_string(maximum) + " subclients is reached";
    return ApplicationId::kSubclientLimitReached;
}

template <class Table>
int insertNamed(DBtran* tran, const std::string& name, unsigned long long& id) {
    Table table(tran);
    copyName(table.getDataPtr()->name, name);
    table.getDataPtr()->modified = static_cast<long long>(time(nullptr));
    int status = table.rowInsert(true);
    if (status == 0) id = static_cast<unsigned long long>(table.getDataPtr()->id);
    return status;
}

}  // namespace

int ApplicationId::createApplicationId(void* tran) {
    TranWrapper wrapper(static_cast<DBtran*>(tran), "ApplicationId");
    std::string error;
    if (long status = wrapper.ensureTran(&error)) return fail(static_cast<int>(status), error);
    AppIdInfo before = m_info;
    int status = create(wrapper);
    if (status != kEntityOk) {
        wrapper.rollbackIfOwnTran(&error);
        m_info = before;
        return status;
    }
    if (long committed = wrapper.commitIfOwnTran(&error)) {
        m_info = before;
        return fail(static_cast<int>(committed), error);
    }
    return getApplicationId(tran);
}

int ApplicationId::create(DBtran* tran) {
    int status = m_info.clientId ? exists<APP_Client>(tran, m_info.clientId) : kNoRow;
    if (status == kNoRow)
        return fail(kEntityNotFound, "the client " + std::to_string(m_info.clientId) + " does not exist");
    if (status != 0) return fail(status, "reading the client failed");
    APP_JOVName agent(tran);
    agent.setWhere("clientId = %llu AND appTypeId = %llu", m_info.clientId, m_info.appTypeId);
    status = getOneRow(&agent, false, -1, 0);
    if (status == kNoRow) {
        APP_JOVName added(tran);
        added.getDataPtr()->clientId = static_cast<int>(m_info.clientId);
        added.getDataPtr()->appTypeId = static_cast<int>(m_info.appTypeId);
        status = added.rowInsert(true);
    }
    if (status != 0 && status != kMoreRows) return fail(status, agent.getErrorStr(status));
    if ((status = createInstance(tran)) != kEntityOk || (status = createBackupSet(tran)) != kEntityOk) return status;

    APP_Application existing(tran);
    existing.setWhere(
        "clientId = %llu AND appTypeId = %llu AND instance = %llu AND backupSet = %llu"
        " AND subclientName = '%s' AND subclientStatus & %d = 0",
        m_info.clientId, m_info.appTypeId, m_info.instanceId, m_info.backupSetId, m_info.subclientName,
        kDeletedSubclient);
    status = getOneRow(&existing, false, -1, 0);
    if (status == 0 || status == kMoreRows)
        return fail(kApplicationExists, "the subclient \"" + m_info.subclientName + "\" exists already");
    if (status != kNoRow) return fail(status, existing.getErrorStr(status));
    std::string error;
    if ((status = subclientRoom(tran, error)) != kEntityOk) return fail(status, error);
    APP_Application row(tran);
    APP_Application_t* record = row.getDataPtr();
    record->clientId = static_cast<int>(m_info.clientId);
    record->appTypeId = static_cast<int>(m_info.appTypeId);
    record->instance = static_cast<int>(m_info.instanceId);
    record->backupSet = static_cast<int>(m_info.backupSetId);
    copyName(record->subclientName, m_info.subclientName);
    record->modified = static_cast<long long>(time(nullptr));
    if ((status = row.rowInsert(true)) != 0) return fail(status, row.getErrorStr(status));
    m_info.subclientId = static_cast<unsigned long long>(record->id);
    return kEntityOk;
}

int ApplicationId::requireRow(int status, const char* what, unsigned long long id) {
    if (status == kNoRow)
        return fail(kEntityNotFound, std::string("the ") + what + " " + std::to_string(id) + " does not exist");
    return status == 0 ? kEntityOk : fail(status, std::string("reading the ") + what + " failed");
}

// The named instance of this agent, or a new one; a name that another agent
// of the client uses is refused.
int ApplicationId::createInstance(DBtran* tran) {
    if (m_info.instanceId == KZ_DEFAULT_INSTANCE_ID) return createDefaultInstance(tran);
    if (m_info.instanceId != 0)
        return requireRow(exists<APP_InstanceName>(tran, m_info.instanceId), "instance", m_info.instanceId);
    APP_Application used(tran);
    used.setWhere("clientId = %llu AND instance IN (SELECT id FROM APP_InstanceName WHERE name = '%s')",
                  m_info.clientId, m_info.instanceName);
    int count = 0, status;
    while ((status = getNextRow(&used, &count, -1, 0)) == 0) {
        if (static_cast<unsigned long long>(used.getDataPtr()->appTypeId) != m_info.appTypeId) {
            used.closeCursor();
            return fail(kInstanceOfOtherAgent,
                        "the instance \"" + m_info.instanceName + "\" belongs to another agent of the client");
        }
        m_info.instanceId = static_cast<unsigned long long>(used.getDataPtr()->instance);
    }
    if (status != kNoRow) return fail(status, used.getErrorStr(status));
    if (m_info.instanceId != 0) return kEntityOk;
    status = insertNamed<APP_InstanceName>(tran, m_info.instanceName, m_info.instanceId);
    return status == 0 ? kEntityOk : fail(status, "adding the instance failed");
}

// The instance of the agents that have none of their own: one row every
// agent shares, made with the first subclient that needs it.
int ApplicationId::createDefaultInstance(DBtran* tran) {
    std::string error;
    if (long rc = InstanceRows::addShared(tran, KZ_DEFAULT_INSTANCE_ID, KZ_DEFAULT_INSTANCE_NAME, error))
        return fail(static_cast<int>(rc), error);
    return kEntityOk;
}

int ApplicationId::createBackupSet(DBtran* tran) {
    if (m_info.backupSetId != 0)
        return requireRow(exists<APP_BackupSetName>(tran, m_info.backupSetId), "backup set", m_info.backupSetId);
    APP_Application used(tran);
    used.setWhere(
        "clientId = %llu AND appTypeId = %llu AND instance = %llu"
        " AND backupSet IN (SELECT id FROM APP_BackupSetName WHERE name = '%s')",
        m_info.clientId, m_info.appTypeId, m_info.instanceId, m_info.backupSetName);
    int status = getOneRow(&used, false, -1, 0);
    if (status == 0 || status == kMoreRows) {
        m_info.backupSetId = static_cast<unsigned long long>(used.getDataPtr()->backupSet);
        return kEntityOk;
    }
    if (status != kNoRow) return fail(status, used.getErrorStr(status));
    status = insertNamed<APP_BackupSetName>(tran, m_info.backupSetName, m_info.backupSetId);
    return status == 0 ? kEntityOk : fail(status, "adding the backup set failed");
}

int ApplicationId::getAppId(unsigned long& id) const {
    if (!m_resolved) return kEntityNotFound;
    id = static_cast<unsigned long>(m_info.appId);
    return kEntityOk;
}

int ApplicationId::getAppType(unsigned long& type) const {
    if (!m_resolved) return kEntityNotFound;
    type = static_cast<unsigned long>(m_info.appTypeId);
    return kEntityOk;
}

// From the row the identity resolved on.
int ApplicationId::readStoragePolicy(bool data, unsigned long& storagePolicy, void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return m_status;
    storagePolicy = static_cast<unsigned long>(data ? m_info.dataStoragePolicyId : m_info.indexStoragePolicyId);
    return kEntityOk;
}

int ApplicationId::getDataArchiveGroup(unsigned long& storagePolicy, void* tran) {
    return readStoragePolicy(true, storagePolicy, tran);
}

int ApplicationId::getIndexArchiveGroup(unsigned long& storagePolicy, void* tran) {
    return readStoragePolicy(false, storagePolicy, tran);
}

int ApplicationId::writeStoragePolicy(bool data, unsigned long storagePolicy, void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return m_status;
    std::string error;
    if (long status = ApplicationRows::setStoragePolicy(
            static_cast<unsigned long>(m_info.subclientId),
            data ? ApplicationRows::StoragePolicy::Data : ApplicationRows::StoragePolicy::Index, storagePolicy,
            static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(status), error);
    return kEntityOk;
}

int ApplicationId::setDataArchiveGroup(unsigned long groupId, void* tran, int, int) {
    const int status = writeStoragePolicy(true, groupId, tran);
    if (status == kEntityOk) m_info.dataStoragePolicyId = groupId;
    return status;
}

int ApplicationId::setIndexArchiveGroup(unsigned long groupId, void* tran, int, int) {
    const int status = writeStoragePolicy(false, groupId, tran);
    if (status == kEntityOk) m_info.indexStoragePolicyId = groupId;
    return status;
}

int ApplicationId::removeBackupTime(int kind, int reason, bool, void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return kEntityNotFound;
    SubclientConf* subclient = getSubclient();
    return subclient ? subclient->removeBackupTime(kind, reason, tran) : kEntityNotFound;
}

int ApplicationId::getBackupTime(int kind, BackupRefTime& time, void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return kEntityNotFound;
    SubclientConf* subclient = getSubclient();
    return subclient ? subclient->getBackupTime(kind, time, tran) : kEntityNotFound;
}

// The subclient's rows go together: a refused row keeps its properties.
int ApplicationId::removeApplicationId(void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return m_status;
    TranWrapper t(static_cast<DBtran*>(tran), "ApplicationId");
    std::string error;
    long status = t.ensureTran(&error);
    if (!status)
        status = ApplicationRows::removeSubclient(static_cast<unsigned long>(m_info.subclientId),
                                                  static_cast<int>(EntityKind::Subclient), t, &error);
    if (!status) status = t.commitIfOwnTran(&error);
    if (status) return fail(static_cast<int>(status), error);  // an own transaction rolls back
    m_resolved = false;
    m_subclient.reset();
    return kEntityOk;
}

std::string ApplicationId::getErrorString(int status) const {
    if (status == kEntityOk) return std::string();
    return m_error.empty() ? entityStatusText(status) : m_error;
}

std::string ApplicationId::toString() const {
    return std::to_string(m_info.halvornId) + ":" + std::to_string(m_info.clientId) + ":" +
           std::to_string(m_info.appTypeId) + ":" + std::to_string(m_info.instanceId) + ":" +
           std::to_string(m_info.backupSetId) + ":" + std::to_string(m_info.subclientId);
}

KZClient* ApplicationId::getClient() {
    if (m_resolved && !m_client) m_client = std::make_unique<KZClient>(static_cast<unsigned long>(m_info.clientId));
    return m_client.get();
}

Instance* ApplicationId::getInstance() {
    if (m_resolved && !m_instance && m_info.instanceId != 0)
        m_instance = EntityFactory::makeInstance(static_cast<unsigned long>(m_info.appTypeId),
                                                 static_cast<unsigned long>(m_info.instanceId));
    return m_instance.get();
}

BackupSet* ApplicationId::getBackupSet() {
    if (m_resolved && !m_backupSet && m_info.backupSetId != 0)
        m_backupSet = EntityFactory::makeBackupSet(static_cast<unsigned long>(m_info.appTypeId),
                                                   static_cast<unsigned long>(m_info.backupSetId));
    return m_backupSet.get();
}

SubclientConf* ApplicationId::getSubclient() {
    if (m_resolved && !m_subclient)
        m_subclient = EntityFactory::makeSubclient(static_cast<unsigned long>(m_info.appTypeId),
                                                   static_cast<unsigned long>(m_info.subclientId));
    return m_subclient.get();
}
