#include "platform/entity/classes/EntityClasses.h"
#include "subclient/FilterListOperation.h"
#include "subclient/SubclientHandlers.h"

#include <list>
#include <string>

namespace {

void append(BackupContent& list, const std::list<std::string*>& entries) {
    for (const std::string* entry : entries) list.addToContent(*entry);
}

}  // namespace

// Add and delete build the new list apart, so that `result` may be `existing`.
bool SubclientHandlers::performOperationsOnFilters(BackupContent& existing, BackupContent input, BackupContent& result,
                                                   App::ListOperationType operation) {
    SubclientConf scratch(1);
    std::list<std::string*> difference;
    BackupContent next;
    switch (operation) {
    case App::OverWrite: result = input; break;
    case App::Add:
        append(next, existing.getList());
        scratch.getContentDifference(input, existing, difference, false);
        append(next, difference);
        result = next;
        break;
    case App::Delete:
        scratch.getContentDifference(existing, input, difference, false);
        append(next, difference);
        result = next;
        break;
    case App::Clear: result.cleanUpContent(); break;
    default: break;
    }
    return true;
}
