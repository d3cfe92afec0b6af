#include "catalogue/AppType.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EvScheduleMgr.h"
#include "platform/entity/classes/ReplicationLogLocation.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/TimeZoneRows.h"

KZApplicationType::KZApplicationType(unsigned long clientId, unsigned long appTypeId) {
    state_.clientId = clientId;
    state_.id = appTypeId;
}

void KZApplicationType::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                              unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int KZApplicationType::initAll(void*) { return 0; }

KZApplicationType& KZApplicationType::operator=(const KZApplicationType& other) {
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}

// The agent's row; one that exists already (as ApplicationId::createApplicationId
// makes it) counts as created.
int KZApplicationType::create(void* tran) {
    std::string error;
    if (long status = ClientRows::addAgent(state_.clientId, state_.id, static_cast<DBtran*>(tran), &error)) {
        state_.lastError = error;
        return static_cast<int>(status);
    }
    return 0;
}

int KZApplicationType::remove(void* tran) {
    std::string error;
    if (long status = ClientRows::removeAgent(state_.clientId, state_.id, static_cast<DBtran*>(tran), &error)) {
        state_.lastError = error;
        return static_cast<int>(status);
    }
    return 0;
}

// The stored "TimeZone" is the id of the agent's SchedTimeZone row.
int KZApplicationType::getTimeZone(TimeZoneData& zone, void* tran) {
    long long id = 0;
    if (int rc = EntityAccess::read(*this, state_, "TimeZone", id, EntityAccess::Loader(*this, tran))) return rc;
    return readSchedTimeZone(id, zone, tran);
}

// The zone is kept by its SchedTimeZone row, found by its name, else by its id.
int KZApplicationType::setTimeZone(const TimeZoneData& zone, void* tran) {
    std::vector<DbRow> rows;
    if (TimeZoneRows::zoneNamed(static_cast<DBtran*>(tran), zone.name, static_cast<long long>(zone.id), rows,
                                nullptr) != 0 ||
        rows.empty()) {
        state_.lastError = std::string("the time zone [") + zone.name + "] is not known";
        return kEntityNotFound;
    }
    return EntityAccess::stage(*this, state_, "TimeZone", rows[0][0].asInt64());
}

// The agent's content-index search criteria, a line each; the store keeps
// one list per agent, which every user reads.
int KZApplicationType::GetSearchString(unsigned long, std::list<std::string>& strings, void* tran) {
    return EntityAccess::readLines(*this, state_, "SearchString", strings, EntityAccess::Loader(*this, tran));
}

// The client's file-system agent, as the database interface finds it.
int ApplicationTypeFS::getFSAppTypeNumber(unsigned long& number, void* tran) {
    AppTypeInterfaceDB agents;
    std::string name;
    const int rc = agents.getFSAppTypeNumber(state_.clientId, number, name, tran);
    if (rc != kEntityOk)
        state_.lastError = "the file-system agent of client " + std::to_string(state_.clientId) + " was not found";
    return rc;
}

// Stored as one text, a folder a line.
int ApplicationTypeWinFSDataMigrator::getEndUserEraseFolderList(std::list<std::string>& folders, void* tran) {
    std::string text;
    if (int rc = EntityAccess::read(*this, state_, "End User Erase Folders", text, EntityAccess::Loader(*this, tran)))
        return rc;
    folders.clear();
    std::istringstream lines(text);
    for (std::string folder; std::getline(lines, folder);)
        if (!folder.empty()) folders.push_back(folder);
    return 0;
}

int ApplicationTypeWinFSDataMigrator::setEndUserEraseFolderList(const std::list<std::string>& folders, void* tran) {
    return setProperties(EntityAccess::single("End User Erase Folders", EntityAccess::joinedLines(folders)), tran);
}

// The log location of the replication agent, kept off the volumes of the
// client's replication sources.
int ApplicationTypeFileReplication::setLogFileLocation(const std::string& location, std::string& text,
                                                       std::list<std::string>& conflicts, void* tran) {
    if (int rc = findReplicationLogConflicts(state_.clientId, location, text, conflicts, tran)) return rc;
    return setProperties(EntityAccess::single("Log File Location", location), tran);
}

// Each credential is an agent property "App Credentials <application type>";
// the list names each by its application type.
int ApplicationTypeReplication::getAppCredentialsList(PropertiesList& credentials, void* tran) {
    static const std::string kPrefix = "App Credentials ";
    PropertiesList all;
    if (int rc = initProperties(tran)) return rc;
    if (int rc = getProperties(all, tran)) return rc;
    credentials.clear();
    for (const ApplProperty* property : all)
        if (property->getName().compare(0, kPrefix.size(), kPrefix) == 0)
            credentials.add(ApplProperty(property->getName().substr(kPrefix.size()), ApplProperty::kText,
                                         property->getStringValue(), 0));
    return 0;
}

int ApplicationTypeReplication::setAppCredentials(const std::string& name, const std::string& value, void* tran) {
    return setProperties(EntityAccess::single("App Credentials " + name, value), tran);
}

namespace {

// The per-instance Oracle settings are keyed properties "NAME:<instance>".
constexpr const char* kOracleKeyed[] = {"OracleUser",        "OracleNTPassword",    "OracleHome",
                                        "OracleSQLConnect",  "OracleSQLConnectPwd", "OracleSQLConnectSvc",
                                        "OracleTNSAdmin",    "OracleStatus",        "OracleVersion",
                                        "OracleControlPath", "OracleAgentType"};

}  // namespace

// The instances that have any Oracle setting, each once, in the order their
// first setting is stored.
int ApplicationTypeReplication::getOracleInstanceList(std::list<std::string>& names, void* tran) {
    PropertiesList all;
    if (int rc = initProperties(tran)) return rc;
    if (int rc = getProperties(all, tran)) return rc;
    names.clear();
    for (const ApplProperty* property : all) {
        const std::string& name = property->getName();
        const size_t colon = name.find(':');
        if (colon == std::string::npos || colon + 1 == name.size()) continue;
        const std::string setting = name.substr(0, colon), instance = name.substr(colon + 1);
        const bool oracle = std::any_of(std::begin(kOracleKeyed), std::end(kOracleKeyed),
                                        [&](const char* keyed) { return setting == keyed; });
        if (oracle && std::find(names.begin(), names.end(), instance) == names.end()) names.push_back(instance);
    }
    return 0;
}

int ApplicationTypeReplication::removeOracleProperties(const std::string& oracleInstance, void* tran) {
    if (int rc = initProperties(tran)) return rc;
    std::list<std::string> names;
    for (const char* name : kOracleKeyed) {
        const std::string attribute = EntityAccess::keyed(name, oracleInstance);
        if (findInPropCache(attribute)) names.push_back(attribute);
    }
    return names.empty() ? 0 : removeProperties(names, tran);
}
