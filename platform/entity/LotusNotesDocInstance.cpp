#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityClasses.h"

namespace {

int linesInto(LotusNotesDocInstance& instance, EntityState& state, const char* property, BackupContent& names,
              void* tran) {
    std::list<std::string> lines;
    if (int rc = EntityAccess::readLines(instance, state, property, lines, EntityAccess::Loader(instance, tran)))
        return rc;
    names.cleanUpContent();
    for (const std::string& line : lines) names.addToContent(line);
    return 0;
}

int linesRemoved(LotusNotesDocInstance& instance, EntityState& state, const char* property, const BackupContent& names,
                 void* tran) {
    std::list<std::string> lines;
    if (int rc = EntityAccess::readLines(instance, state, property, lines, EntityAccess::Loader(instance, tran)))
        return rc;
    for (const std::string* name : names.getList()) lines.remove(*name);
    return instance.setProperties(EntityAccess::single(property, EntityAccess::joinedLines(lines)), tran);
}

}  // namespace

// The profile documents and default views of a Lotus Notes instance, one a line.
int LotusNotesDocInstance::getProfileDocumentNames(BackupContent& names, void* tran) {
    return linesInto(*this, state_, "Profile Document Names", names, tran);
}

int LotusNotesDocInstance::getDefaultViewNames(BackupContent& names, void* tran) {
    return linesInto(*this, state_, "Default View Names", names, tran);
}

int LotusNotesDocInstance::removeFromProfileDocumentNames(const BackupContent& names, void* tran) {
    return linesRemoved(*this, state_, "Profile Document Names", names, tran);
}

int LotusNotesDocInstance::removeFromDefaultViewNames(const BackupContent& names, void* tran) {
    return linesRemoved(*this, state_, "Default View Names", names, tran);
}
