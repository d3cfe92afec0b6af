// The workers the restore browses of the current SQL Server agent share: the
// devices question to the server database (SqlGetDatabasesDevices) and the
// databases the live subclients of an instance protect.

#include "Db/Proc/SqlGetDatabasesDevices.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/SQLjOV.h"
#include "platform/base/AppIdItem.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <string>

namespace {

const char* const kDevicesTag = "EvAppMgr::GetSQLDatabasesDevicesInfo";
const char* const kContentTag = "EvAppMgr::getSQLDatabaseListFromContent";
// The fetch result for an answer without a row, which is told apart from a real fetch error below.
constexpr int kNoRow = 100;
constexpr unsigned long kSqlServerAgent = 81;
constexpr const char* kDatabaseEngine = "DataBase Engine";

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 0x7F can have.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The databases of the instance's live subclients, read on `tran`.
bool listContent(const AppIdItem& entity, DBtran* tran, std::list<std::string>& databases) {
    // Walks backup sets, then their subclients, then each subclient's properties. Every failed
    // read ends the walk with false, and names found up to then stay in `databases`, so the list
    // is complete only when the result is true.
    std::list<unsigned long> backupSets, flags;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getBackupSetList(backupSets, names, flags, entity.clientId, kSqlServerAgent,
                                                         entity.instanceId, tran, 0)) {
        EvDebug::Error(kContentTag, "Error [%d] listing the backup sets of instance [%d].", rc,
                       static_cast<int>(entity.instanceId));
        return false;
    }
    for (unsigned long backupSet : backupSets) {
        std::list<unsigned long> subclients;
        std::list<std::string> subclientNames;
        std::list<bool> defaults;
        if (int rc = ClientApplicationList::getSubclientList(subclients, subclientNames, defaults, kSqlServerAgent,
                                                             backupSet, tran, 0)) {
            EvDebug::Error(kContentTag, "Error [%d] listing the subclients of backup set [%lu].", rc, backupSet);
            return false;
        }
        for (unsigned long subclientId : subclients) {
            ApplicationId id(entity.halvornId, subclientId, tran);
            if (id.getApplicationId(tran) != 0) return false;
            SubclientConf* subclient = id.getSubclient();
            if (!subclient) return false;
            bool deleted = false;
            if (subclient->isDeleted(deleted, tran) != 0) return false;
            // A deleted subclient is passed over without failing the walk, unlike a subclient
            // whose state cannot be read.
            if (deleted) {
                EvDebug::DebugLvl(kContentTag, 5,
                                  "EvAppMgrSQL61(2751): -Debug-: Databases in subclient [%lu] are not browsed for "
                                  "restore becasue this subclient was deleted.",
                                  subclientId);
                continue;
            }
            std::string name;
            if (subclient->getSubclientName(name, tran) != 0) return false;
            // What this subclient holds is excluded from backup, so its databases do not count as
            // protected.
            if (name == KZ_DO_NOT_BACKUP) continue;
            // The cast gives null for a subclient of another kind. That fails the whole listing
            // instead of skipping the subclient, so a caller never takes a list with a gap for a
            // full one.
            auto* sql = dynamic_cast<MsSqlBackpack*>(subclient);
            if (!sql) {
                EvDebug::Error(kContentTag,
                               "EvAppMgrSQL61(2769): -Warn--: Failed to get MsSqlBackpack object, Client [%d], "
                               "Instance [%d], SubClient [%ld].",
                               static_cast<int>(entity.clientId), static_cast<int>(entity.instanceId),
                               static_cast<long>(subclientId));
                return false;
            }
            PropertiesList properties;
            if (int rc = sql->getProperties(properties, tran)) {
                EvDebug::Error(kContentTag,
                               "Failed to get properties, Client [%d], instance [%d], subclient [%ld], Error [%s]",
                               static_cast<int>(entity.clientId), static_cast<int>(entity.instanceId),
                               static_cast<long>(subclientId), sql->getErrorString(rc).c_str());
                return false;
            }
            // Properties of other types are ignored. Names are stored in lower case, "Sales" as
            // "sales", so a caller has to lower its own names before comparing. Duplicates are
            // kept: a database found in two subclients is listed twice.
            for (const ApplProperty* property : properties)
                if (property->getType() == MSSQLDBProperty::kTypeCode)
                    databases.push_back(lowerCase(MSSQLDBProperty(*property).getDBName()));
        }
    }
    return true;
}

}  // namespace

// Sends the request as text to the stored procedure and decodes the XML text that comes back. Each
// path that returns false sets errorText; details such as the error code go to the log. True means
// that the decoded response has its backupSets field set.
bool AgentsSqlserverHandlers::GetSQLDatabasesDevicesInfo(SQLjOV::GetSQLDatabasesDevicesReq& request,
                                                         SQLjOV::GetSQLDatabasesDevicesRsp& response,
                                                         std::string& errorText) {
    std::string text;
    // An empty text counts as a failure even when serialize reports success; the log then shows
    // error 0.
    if (int rc = request.serialize(text, false); rc != 0 || text.empty()) {
        EvDebug::Error(kDevicesTag,
                       "EvAppMgrSQL61(2613): -Error-: Failed to serialize GetSQLDatabasesDevicesReq with error [%lu].",
                       static_cast<unsigned long>(rc));
        errorText = "Failed to serialize GetSQLDatabasesDevicesReq";
        return false;
    }
    EvDebug::DebugLvl(kDevicesTag, 3, "%s", text.c_str());
    SqlGetDatabasesDevices procedure(nullptr);
    procedure.setValues(text.c_str());
    if (int rc = procedure.openCursor()) {
        EvDebug::Error(kDevicesTag,
                       "EvAppMgrSQL61(2628): -Error-: Failed to open browse procedure with error code [%lu].",
                       static_cast<unsigned long>(rc));
        errorText = "Failed to open browse procedure";
        return false;
    }
    // One fetch is enough, as the whole answer is read from the o_xml column of a single row.
    const int fetched = procedure.fetchCursor(true);
    if (fetched != 0) {
        EvDebug::Error(kDevicesTag, "EvAppMgrSQL61(2635): -Warn--: Failed to fetch response with error code [%lu].",
                       static_cast<unsigned long>(fetched));
        procedure.closeCursor();
        // A missing row is logged like an error but does not return here. With 100 `xml` stays
        // null, `answer` becomes empty, and the caller gets the message about an empty response
        // instead of the one about a failed fetch.
        if (fetched != kNoRow) {
            errorText = "Failed to fetch response";
            return false;
        }
    }
    const char* xml = fetched == 0 ? procedure.getDataPtr()->o_xml : nullptr;
    // The text is copied before the cursor is closed, because `xml` points at data reached through
    // the procedure object. A null column becomes an empty string, which the next check catches.
    const std::string answer = xml ? xml : "";
    // After a failed fetch the cursor has already been closed above, so this closes it for the
    // successful case alone.
    if (fetched == 0) procedure.closeCursor();
    if (answer.empty()) {
        errorText = "Failed to fetch response as response xml is empty.";
        return false;
    }
    // Decoding into a separate object leaves the caller's `response` untouched when the text
    // cannot be read.
    SQLjOV::GetSQLDatabasesDevicesRsp decoded;
    if (int rc = decoded.unserialize(answer)) {
        EvDebug::Error(kDevicesTag, "Failed to unserialize response xml with error [%d]: [%s]", rc, answer.c_str());
        errorText = "Failed to fetch unserialize response xml";
        return false;
    }
    // Assigned before the check for backup sets, so on the "Empty devices" failure `response`
    // already holds the decoded answer.
    response = decoded;
    if (response.isSet(SQLjOV::GetSQLDatabasesDevicesRspFields::backupSets)) return true;
    errorText = "Empty devices receieved.";
    return false;
}

// Checks the kind of server, then runs listContent inside a transaction of its own. `instance`
// must not be null, and `tran` is started here, so it should not be running already. Names are
// appended to `databases`, which is not cleared first.
bool AgentsSqlserverHandlers::getSQLDatabaseListFromContent(AppIdItem entity, MsSqlInstance* instance,
                                                            std::list<std::string>& databases, FrameTransaction& tran) {
    std::string serverType;
    if (int rc = instance->getServerType(serverType)) {
        EvDebug::Error(kContentTag,
                       "EvAppMgrSQL61(2690): -Warn--: Failed to get server type, Client [%d], Instance [%d], "
                       "ErrorCode [%d].",
                       static_cast<int>(entity.clientId), static_cast<int>(entity.instanceId), rc);
        return false;
    }
    // The comparison is exact, including the capital B of "DataBase Engine". Every other server
    // type gets false, logged at debug level and not as an error.
    if (serverType != kDatabaseEngine) {
        EvDebug::DebugLvl(kContentTag, 2,
                          "Only SQL_DBENGINE is supported to get DB list from Client Id [%d] Instance Id [%d].",
                          static_cast<int>(entity.clientId), static_cast<int>(entity.instanceId));
        return false;
    }
    if (long rc = tran.start()) {
        EvDebug::Error(kContentTag, "Failed to start a read transaction [%ld]: %s", rc, tran.errorText().c_str());
        return false;
    }
    // The result is kept until the transaction has ended, so the rollback runs on both outcomes.
    // The walk does nothing but read, so there is nothing to commit.
    const bool listed = listContent(entity, tran, databases);
    tran.rollback();
    return listed;
}
