/*
 * Gives typed access to a subclient's settings, which are stored as named properties. Most getters
 * read by name through EntityAccess::read with state_, which carries the id and the reference
 * time, while setters build a property list and hand it to setProperties. Settings with several
 * values, such as links and parent volumes, are packed into one text. getOrigHJId is the exception
 * and asks ApplicationRows directly.
 */
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"

#include "platform/base/KZDate.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/RecordFields.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/classes/EvScheduleMgr.h"
#include "platform/entity/rows/ApplicationRows.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// Only the number is kept; nothing is read until a getter asks for it.
Subclient::Subclient(unsigned long subclientId) { state_.id = subclientId; }

void Subclient::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                      unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int Subclient::getPropertiesCallbackUpdate(std::string name, unsigned long type, std::string value,
                                           unsigned long attribute, bool) {
    return EntityRoot::updateFromCallback(*this, name, type, value, attribute);
}

int Subclient::initAll(void*) { return 0; }

void Subclient::resetAll() {}

Subclient& Subclient::operator=(const Subclient& other) {
    // A hand-written assignment does not copy the base part by itself, so without this call the
    // properties held there would stay the old ones.
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}

namespace {

// The stored symbolic-link associations: one line per link, the link and its
// targets separated by tabs.
constexpr const char* kSymbolicLinkAssociations = "SymbolicLinkContentAssociations";

// Empty parts are kept: n separators give n + 1 parts, and an empty text gives one empty part. The
// result is never empty, so calling front() on it is valid.
std::list<std::string> splitOn(const std::string& text, char separator) {
    std::list<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

int Subclient::getRefTime(KZDate& time, void*) {
    time.setTime(static_cast<long>(state_.refTime));
    return kEntityOk;
}

// The getters answer as of `time` from the property history; the cache is read again.
int Subclient::setRefTime(KZDate& time, void*) {
    return EntityAccess::setReferenceTime(*this, state_, time.toUnixTime());
}

int Subclient::clearRefTime(void* tran) {
    KZDate now;
    // Takes the same path as setting a time, with a default-constructed KZDate, so the cache is
    // treated alike in both cases.
    return setRefTime(now, tran);
}

// The stored time zone id names a SchedTimeZone row.
int Subclient::getTimeZone(TimeZoneData& zone, void* tran) {
    // Two reads in a row: the id from the subclient's properties, then the zone it names. A
    // failure of the first returns before zone is touched.
    unsigned long id = 0;
    if (int rc = getSubclientTimeZoneId(id, tran)) return rc;
    return readSchedTimeZone(static_cast<long long>(id), zone, tran);
}

int Subclient::getBackupTime(int kind, BackupRefTime& time, void* tran) {
    long long seconds = 0;
    // The kind is part of the property name, so each kind has its own time. Adding and removing
    // must build the name in the same way to reach it.
    int status = EntityAccess::read(*this, state_, EntityAccess::keyed("BackupTime", static_cast<unsigned long>(kind)),
                                    seconds, EntityAccess::Loader(*this, tran));
    // On a failure the caller's time is left as it was.
    if (status == kEntityOk) time.setTime(static_cast<long>(seconds));
    return status;
}

int Subclient::addBackupTime(int kind, BackupRefTime& time, void* tran) {
    return setProperties(EntityAccess::single(EntityAccess::keyed("BackupTime", static_cast<unsigned long>(kind)),
                                              static_cast<long long>(time.toUnixTime())),
                         tran);
}

// The reference time goes; the reason of its reset stays with the subclient.
int Subclient::removeBackupTime(int kind, int reason, void* tran) {
    const std::list<std::string> names = {EntityAccess::keyed("BackupTime", static_cast<unsigned long>(kind))};
    // The removal comes first, so no reason is recorded for a time that could not be removed.
    if (int rc = removeProperties(names, tran)) return rc;
    // The reason's name does not carry the kind: one reason is held for the subclient, and
    // clearing another kind replaces it.
    return setProperties(EntityAccess::single("ReasonForClearBackupTime", reason), tran);
}

// A reference time removed without a reason of its own: the stored reason stays.
int Subclient::removeBackupTime(int kind, void* tran) {
    const std::list<std::string> names = {EntityAccess::keyed("BackupTime", static_cast<unsigned long>(kind))};
    return removeProperties(names, tran);
}

namespace {

// Stores the command of `kind` under `attribute` when it differs from the
// one `read` gives; `changed` is set when it did.
int storeCommand(Subclient& subclient, int (Subclient::*read)(int, std::string&, void*), const char* attribute,
                 int kind, const std::string& command, void* tran, int* changed) {
    std::string stored;
    const int status = (subclient.*read)(kind, stored, tran);
    // Not found means that no command is stored yet and leads on to the write. Other failures stop
    // here, since the comparison would have nothing to go by.
    if (status != kEntityOk && status != kEntityNotFound) return status;
    // An equal command is not written again and leaves `changed` alone. As 0 is never put there,
    // the caller has to set it before the call.
    if (status == kEntityOk && stored == command) return kEntityOk;
    // The attribute must be the one `read` looks under, or the comparison would be made with a
    // different property.
    const std::string name = EntityAccess::keyed(attribute, static_cast<unsigned long>(kind));
    if (int rc = subclient.setProperties(EntityAccess::single(name, command), tran)) return rc;
    if (changed) *changed = 1;
    return kEntityOk;
}

}  // namespace

int Subclient::addPreCommand(int kind, const std::string& command, void* tran, int* changed) {
    return storeCommand(*this, &Subclient::getPreCommand, "PreCommand", kind, command, tran, changed);
}

int Subclient::addPostCommand(int kind, const std::string& command, void* tran, int* changed) {
    return storeCommand(*this, &Subclient::getPostCommand, "PostCommand", kind, command, tran, changed);
}

int Subclient::setConvertNextJobToFull(bool on, int reason, void* tran) {
    PropertiesList list = EntityAccess::single("ConvertNextJobToFull", on);
    // The reason joins the switch in one list, so both go to the database in a single
    // setProperties call.
    list.add(ApplProperty("ConvertNextJobToFullReason", ApplProperty::kNumber, std::to_string(reason), 0));
    return setProperties(list, tran);
}

int Subclient::setObjServerDataStoreSubclient(void* tran) {
    return setProperties(EntityAccess::single("ObjServerDataStoreSubclient", true), tran);
}

// The time of the subclient's last change of agent lists, Unix seconds.
constexpr const char* kChangeTime = "ChangeTime";

int Subclient::getChangeTimeStamp(ChangeRefTime& time, void* tran) {
    long long seconds = 0;
    int status = EntityAccess::read(*this, state_, kChangeTime, seconds, EntityAccess::Loader(*this, tran));
    if (status == kEntityOk) time.setTime(static_cast<long>(seconds));
    return status;
}

int Subclient::setChangeTimeStamp(ChangeRefTime& time, void* tran) {
    // Stored as Unix seconds, the form getChangeTimeStamp passes to setTime.
    return setProperties(EntityAccess::single(kChangeTime, static_cast<long long>(time.toUnixTime())), tran);
}

int Subclient::getSymbolicLinkContentAssociations(std::map<std::string, std::list<std::string>>& associations,
                                                  void* tran) {
    std::string stored;
    int status =
        EntityAccess::read(*this, state_, kSymbolicLinkAssociations, stored, EntityAccess::Loader(*this, tran));
    if (status != kEntityOk) return status;
    for (const std::string& line : splitOn(stored, '\n')) {
        // An empty stored text or a closing line break yields an empty line, which would otherwise
        // become a link without a name.
        if (line.empty()) continue;
        std::list<std::string> parts = splitOn(line, '\t');
        std::string link = parts.front();
        parts.pop_front();
        // Links are put into the caller's map without emptying it: a link already there is
        // replaced and others remain. A line with no tab gives a link with an empty target list.
        associations[link] = parts;
    }
    return kEntityOk;
}

int Subclient::updateSymbolicLinkAssociations(const std::map<std::string, std::list<std::string>>& associations,
                                              void* tran) {
    std::list<std::string> lines;
    // The whole map becomes one value, so the caller passes the complete set and not just the
    // changed links. Link a with targets b and c becomes a, tab, b, tab, c. Names must contain
    // neither tabs nor line breaks, as those are what the getter splits on.
    for (const auto& [link, targets] : associations) {
        std::string line = link;
        for (const std::string& target : targets) line += '\t' + target;
        lines.push_back(line);
    }
    return setProperties(EntityAccess::single(kSymbolicLinkAssociations, EntityAccess::joinedLines(lines)), tran);
}

namespace {

// The parent subclients of a replication subclient's volumes: each volume
// and its parent's id as record fields, so any path reads back whole.
constexpr const char* kParentVolumeSubclients = "BLR Parent Volume Subclient Map";

}  // namespace

int Subclient::setParentVolumeSubclientMapBLRSC(const std::map<std::string, int>& parents, void* tran) {
    record_fields::Writer fields;
    // Volume and id alternate in the map's key order; a reader has to take the fields in the same
    // sequence.
    for (const auto& [volume, subclientId] : parents) fields << volume << subclientId;
    return setProperties(EntityAccess::single(kParentVolumeSubclients, fields.text()), tran);
}

int Subclient::getOrigHJId(unsigned long& halvornId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    // Read from the application rows and not from the property history, so the reference time in
    // state_ plays no part in the answer.
    if (long rc = ApplicationRows::originHalvorn(static_cast<unsigned long>(state_.id), rows,
                                                 static_cast<DBtran*>(tran), &error)) {
        state_.lastError = error;
        return static_cast<int>(rc);
    }
    // A query that succeeds without a row means an unknown subclient. It gets its own text and
    // status, and halvornId stays untouched.
    if (rows.empty()) {
        state_.lastError = "the subclient " + std::to_string(state_.id) + " does not exist";
        return kEntityNotFound;
    }
    halvornId = static_cast<unsigned long>(rows[0][0].asInt64());
    return kEntityOk;
}
