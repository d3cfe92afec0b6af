// The lists an Exchange or Notes archiving subclient or an archiver instance
// keeps as one property each, an entry a line: the folders to migrate or
// exclude, the archiver rules, the storage groups, directory groups and
// wildcard expressions, and the target mailboxes; the storage groups of an
// Exchange mailbox backup set.

#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

#include <list>
#include <sstream>
#include <string>

namespace {

template <class Entity>
int readLines(Entity& entity, EntityState& state, const char* name, std::list<std::string>& lines, void* tran) {
    std::string stored;
    int status = EntityAccess::read(entity, state, name, stored, EntityAccess::Loader(entity, tran));
    if (status != kEntityOk) return status;
    std::istringstream text(stored);
    for (std::string line; std::getline(text, line);)
        if (!line.empty()) lines.push_back(line);
    return kEntityOk;
}

}  // namespace

int MsExchangeSubclient::getFoldersToMigrateList(std::list<std::string>& folders, void* tran) {
    return readLines(*this, state_, "FoldersToMigrate", folders, tran);
}

int MsExchangeSubclient::setFoldersToMigrateList(const std::list<std::string>& folders, void* tran) {
    return setProperties(EntityAccess::single("FoldersToMigrate", EntityAccess::joinedLines(folders)), tran);
}

int MsXchgArchiverSubclient::getArchiverRules(std::list<std::string>& rules, void* tran) {
    return readLines(*this, state_, "ArchiverRules", rules, tran);
}

int MsExchangeSubclient::setArchiverRules(const std::list<std::string>& rules, void* tran) {
    return setProperties(EntityAccess::single("ArchiverRules", EntityAccess::joinedLines(rules)), tran);
}

int LotusNotesDMSubclient::getFoldersToMigrateList(std::list<std::string>& folders, void* tran) {
    return readLines(*this, state_, "FoldersToMigrate", folders, tran);
}

int LotusNotesDMSubclient::getFoldersToExcludeList(std::list<std::string>& folders, void* tran) {
    return readLines(*this, state_, "FoldersToExclude", folders, tran);
}

int LotusNotesDMSubclient::setFoldersToMigrateList(const std::list<std::string>& folders, void* tran) {
    return setProperties(EntityAccess::single("FoldersToMigrate", EntityAccess::joinedLines(folders)), tran);
}

int LotusNotesDMSubclient::setFoldersToExcludeList(const std::list<std::string>& folders, void* tran) {
    return setProperties(EntityAccess::single("FoldersToExclude", EntityAccess::joinedLines(folders)), tran);
}

int MsXchgArchiverInstance::getTargetMailboxs(std::list<std::string>& mailboxes, void* tran) {
    return readLines(*this, state_, "Target Mailboxes", mailboxes, tran);
}

int MsXchgArchiverInstance::setTargetMailboxs(const std::list<std::string>& mailboxes, void* tran) {
    return setProperties(EntityAccess::single("Target Mailboxes", EntityAccess::joinedLines(mailboxes)), tran);
}

int MsExchangeSubclient::setStoreAssociations(const std::list<std::string>& stores, void* tran) {
    return setProperties(EntityAccess::single("Exchange Storage Groups", EntityAccess::joinedLines(stores)), tran);
}

int MsExchangeSubclient::setActiveDirectoryAssociations(const std::list<std::string>& groups, void* tran) {
    return setProperties(EntityAccess::single("Exchange Active Directory Groups", EntityAccess::joinedLines(groups)),
                         tran);
}

int MsExchangeSubclient::SetWilcardExpAssociation(const std::list<std::string>& expressions, void* tran) {
    return setProperties(EntityAccess::single("Exchange Wildcards", EntityAccess::joinedLines(expressions)), tran);
}

int MsExchangeSubclient::getStoreAssociations(std::list<std::string>& stores, void* tran) {
    return readLines(*this, state_, "Exchange Storage Groups", stores, tran);
}

int MsExchangeSubclient::getActiveDirectoryAssociations(std::list<std::string>& groups, void* tran) {
    return readLines(*this, state_, "Exchange Active Directory Groups", groups, tran);
}

int MsExchangeSubclient::getWilcardExpAssociation(std::list<std::string>& expressions, void* tran) {
    return readLines(*this, state_, "Exchange Wildcards", expressions, tran);
}

int ExchangeMBoxBackupSet::getStoreList(std::list<std::string>& stores, void* tran) {
    return readLines(*this, state_, "Exchange Storage Groups", stores, tran);
}
