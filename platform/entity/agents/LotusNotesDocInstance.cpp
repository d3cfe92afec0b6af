#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

#include <algorithm>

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

}  // namespace

// The profile documents and default views of a Lotus Notes instance, one a line.
int LotusNotesDocInstance::getProfileDocumentNames(BackupContent& names, void* tran) {
    return linesInto(*this, state_, "Profile Document Names", names, tran);
}

int LotusNotesDocInstance::getDefaultViewNames(BackupContent& names, void* tran) {
    return linesInto(*this, state_, "Default View Names", names, tran);
}

namespace {

// Stages the list `property` with `names` added to (or removed from) what it holds.
int changeLines(LotusNotesDocInstance& instance, EntityState& state, const char* property, BackupContent& names,
                bool add, void* tran) {
    std::list<std::string> lines;
    if (int rc = EntityAccess::readLines(instance, state, property, lines, EntityAccess::Loader(instance, tran)))
        return rc;
    for (const std::string* entry : names) {
        const std::string& name = *entry;
        if (name.empty() || name.find('\n') != std::string::npos) continue;
        const bool present = std::find(lines.begin(), lines.end(), name) != lines.end();
        if (add && !present) lines.push_back(name);
        if (!add) lines.remove(name);
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return EntityAccess::stage(instance, state, property, text);
}

}  // namespace

int LotusNotesDocInstance::addToProfileDocumentNames(BackupContent& names, void* tran) {
    return changeLines(*this, state_, "Profile Document Names", names, true, tran);
}

int LotusNotesDocInstance::addToDefaultViewNames(BackupContent& names, void* tran) {
    return changeLines(*this, state_, "Default View Names", names, true, tran);
}

int LotusNotesDocInstance::removeFromProfileDocumentNames(BackupContent& names, void* tran) {
    return changeLines(*this, state_, "Profile Document Names", names, false, tran);
}

int LotusNotesDocInstance::removeFromDefaultViewNames(BackupContent& names, void* tran) {
    return changeLines(*this, state_, "Default View Names", names, false, tran);
}
