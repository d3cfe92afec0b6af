// The pre- and post-commands of the subclient an identity names, kept as its
// properties "PreCommand:KIND" and "PostCommand:KIND".

#include "platform/entity/ApplicationId.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"

#include <list>

namespace {

constexpr const char* kPre = "PreCommand";
constexpr const char* kPost = "PostCommand";

}  // namespace

// An identity that is not resolved yet is resolved here first, and a failure of that comes back as
// kEntityNotFound whatever its own code was. `command` is written only on success, so the caller's
// text survives a failed read.
int ApplicationId::readCommand(const char* attribute, int kind, std::string& command, void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return kEntityNotFound;
    SubclientConf* subclient = getSubclient();
    if (!subclient) return kEntityNotFound;
    int error = 0;
    std::string stored =
        subclient->getProperty(EntityAccess::keyed(attribute, static_cast<unsigned long>(kind)), error, tran);
    if (error == kEntityOk) command = std::move(stored);
    return error;
}

// Stores `command`, or removes the command when it is null.
int ApplicationId::storeCommand(const char* attribute, int kind, const std::string* command, void* tran, int* changed) {
    std::string stored;
    const int read = readCommand(attribute, kind, stored, tran);
    // Not found is no failure at this point: it means that no command is stored yet, which is the
    // usual state before the first add.
    if (read != kEntityOk && read != kEntityNotFound) return read;
    const bool present = read == kEntityOk;
    SubclientConf* subclient = getSubclient();
    const std::string name = EntityAccess::keyed(attribute, static_cast<unsigned long>(kind));
    int rc = kEntityOk;
    bool differs = false;
    // A write happens only when it would change something. Storing "a" over "a" gives `differs` =
    // false and returns kEntityOk, while storing an empty text where none is present is still
    // written, because `present` is tested apart from the text.
    if (command) {
        differs = !present || stored != *command;
        if (differs) rc = subclient->setProperties(EntityAccess::single(name, *command), tran);
    } else {
        differs = present;
        if (differs) rc = subclient->removeProperties(std::list<std::string>{name}, tran);
    }
    // The flag is raised to 1 and never reset, so one variable can gather the outcome of several
    // calls; the caller sets it to 0 beforehand.
    if (rc == kEntityOk && changed && differs) *changed = 1;
    return rc;
}

int ApplicationId::getPreCommand(int kind, std::string& command, void* tran) {
    return readCommand(kPre, kind, command, tran);
}

int ApplicationId::addPreCommand(int kind, const std::string& command, void* tran, int* changed) {
    return storeCommand(kPre, kind, &command, tran, changed);
}

int ApplicationId::delPreCommand(int kind, void* tran, int* changed) {
    // The null pointer selects removal; an empty text would be stored as a command instead.
    return storeCommand(kPre, kind, nullptr, tran, changed);
}

int ApplicationId::getPostCommand(int kind, std::string& command, void* tran) {
    return readCommand(kPost, kind, command, tran);
}

int ApplicationId::addPostCommand(int kind, const std::string& command, void* tran, int* changed) {
    return storeCommand(kPost, kind, &command, tran, changed);
}

int ApplicationId::delPostCommand(int kind, void* tran, int* changed) {
    return storeCommand(kPost, kind, nullptr, tran, changed);
}
