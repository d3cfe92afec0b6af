#pragma once
// The rows of the subclients a listing reads together (one agent's
// subclients of a backup set, or one of them), each handed on as it is read,
// on the thread's connection. Each call answers 0 or the database's code,
// with its text in `error`.

#include <functional>
#include <string>

class DbResult;

namespace SubclientListRows {

// The subclients listed: those of the agent in the backup set, or only `subclientId` when it is not 0.
struct Listed {
    unsigned long appType = 0, backupSetId = 0, subclientId = 0;
};
using Each = std::function<void(const DbResult&)>;

// Each subclient's row: id, clientId, appTypeId, instance, backupSet,
// dataArchGrpID, logArchGrpID, subclientName, subclientStatus, and the names
// of its instance, backup set, data and index storage policies (NULL for none).
long eachSubclient(const Listed& listed, const Each& each, std::string& error);
// Their property rows as of `refTime` (0: the current ones), by subclient
// and id: componentNameId, attrName, attrType, attrVal.
long eachProperty(const Listed& listed, long long refTime, const Each& each, std::string& error);
// Their content rows of owner kind `subclientKind`, by subclient and id: ownerId, contentKind, contentType, path.
long eachContent(const Listed& listed, long long subclientKind, const Each& each, std::string& error);
// The subclients that hold a row of property `name` of any time: componentNameId.
long eachHolderOf(const Listed& listed, const char* name, const Each& each, std::string& error);

}  // namespace SubclientListRows
