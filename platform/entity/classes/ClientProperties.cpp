#include "catalogue/AppType.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/classes/ReplicationLogLocation.h"
#include "platform/entity/rows/ClientRows.h"

#include <vector>

ClientProperties::ClientProperties(unsigned long clientId) {
    state_.id = clientId;
    state_.clientId = clientId;
}

void ClientProperties::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                             unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

// A platform of the client is deleted when its mark says so; no mark means it is not.
int ClientProperties::isDeletedPlatform(bool& deleted, int platformType, void* tran) {
    return EntityAccess::readOr(*this, state_, EntityAccess::keyed("Deleted Platform", std::to_string(platformType)),
                                deleted, false, EntityAccess::Loader(*this, tran));
}

// The member servers of an object-server client; lines that are no client id are passed over.
int ClientProperties::getObjServerMemberServers(std::list<unsigned long>& clientIds, void* tran) {
    std::list<std::string> lines;
    const int status = EntityAccess::readLines(*this, state_, "Object Server Member Servers", lines,
                                               EntityAccess::Loader(*this, tran));
    if (status != kEntityOk) return status;
    for (const std::string& line : lines) {
        unsigned long long id = 0;
        if (EntityAccess::parse(line, id) && id != 0) clientIds.push_back(static_cast<unsigned long>(id));
    }
    return kEntityOk;
}

int ClientProperties::setObjServerMemberServers(const std::list<unsigned long>& clientIds, void* tran) {
    std::list<std::string> lines;
    for (unsigned long id : clientIds) lines.push_back(std::to_string(id));
    return setProperties(EntityAccess::single("Object Server Member Servers", EntityAccess::joinedLines(lines)), tran);
}

// A stored property read by its name; kEntityNotFound when the client has none.
int ClientProperties::getStrProperty(const std::string& name, std::string& value, void* tran) {
    return EntityAccess::read(*this, state_, name, value, EntityAccess::Loader(*this, tran));
}

// The client's stored zone text ("Client TimeZone") as the zone's name.
int ClientProperties::getTimeZone(TimeZoneData& zone, bool, void* tran) {
    std::string text;
    if (int rc = getClientTimeZone(text, tran)) return rc;
    zone = TimeZoneData();
    text.copy(zone.name, sizeof zone.name - 1);
    return 0;
}

// Binds the object to another client: what was read of the former one is dropped.
int ClientProperties::setClientId(unsigned long clientId, void*) {
    ApplProperties::operator=(ApplProperties());
    state_ = EntityState();
    state_.id = clientId;
    state_.clientId = clientId;
    return kEntityOk;
}

int ClientProperties::clearExhcangeTrindleClient(void* tran) {
    const int status = removeProperty(std::string("Exchange Trindle Client"), tran);
    return status == kEntityNotFound ? kEntityOk : status;
}

// A package is installed when the client has an active row of it in simInstalledPackages.
int ClientProperties::isInstalled(unsigned long package, bool& installed, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = ClientRows::activePackageCount(static_cast<unsigned long>(state_.id), package, rows,
                                                 static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    installed = rows[0][0].asInt64() > 0;
    return 0;
}

// 1 enables deduplication, 2 disables it; the stored flag is 1 or 0.
int ClientProperties::setDeDuplication(int mode, void* tran) {
    if (mode != 1 && mode != 2) return kEntityBadValue;
    return setProperties(EntityAccess::single("DeDup Enabled", mode == 1), tran);
}

int ClientProperties::setTeskalDriverInstalled(int state, unsigned long instanceId, void* tran) {
    return setProperties(EntityAccess::single(EntityAccess::keyed("TeskalDriverInstalled", instanceId), state), tran);
}

int ClientProperties::setFLRlogFileLocation(const std::string& location, std::string& text,
                                            std::list<std::string>& conflicts, void* tran) {
    if (int rc = findReplicationLogConflicts(state_.id, location, text, conflicts, tran)) return rc;
    return setProperties(EntityAccess::single("FLR Log Filepath", location), tran);
}
