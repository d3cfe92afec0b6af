// The lists of the Oracle option set: each kept as one subclient property, an
// entry a line; the setters write at once.

#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

#include <sstream>

namespace {

int readLines(Subclient& subclient, EntityState& state, const char* name, std::list<std::string>& lines, void* tran) {
    std::string text;
    if (int rc = EntityAccess::read(subclient, state, name, text, EntityAccess::Loader(subclient, tran))) return rc;
    lines.clear();
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return 0;
}

}  // namespace

int OracleBackpack::getBackupArchiveLogDests(std::list<std::string>& destinations, void* tran) {
    return readLines(*this, state_, "BackupArchiveLogDests", destinations, tran);
}

int OracleBackpack::getDeleteArchiveLogDests(std::list<std::string>& destinations, void* tran) {
    return readLines(*this, state_, "DeleteArchiveLogDests", destinations, tran);
}

int OracleBackpack::setBackupArchiveLogDests(const std::list<std::string>& destinations, void* tran) {
    return setProperties(EntityAccess::single("BackupArchiveLogDests", EntityAccess::joinedLines(destinations)), tran);
}

int OracleBackpack::setDeleteArchiveLogDests(const std::list<std::string>& destinations, void* tran) {
    return setProperties(EntityAccess::single("DeleteArchiveLogDests", EntityAccess::joinedLines(destinations)), tran);
}
