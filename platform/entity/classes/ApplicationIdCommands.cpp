// The pre- and post-commands of the subclient an identity names, kept as its
// properties "PreCommand:KIND" and "PostCommand:KIND".

#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"

#include <list>

namespace {

constexpr const char* kPre = "PreCommand";
constexpr const char* kPost = "PostCommand";

}  // namespace

int ApplicationId::readCommand(const char* attribute, int kind, std::string& command, void* tran) {
    SubclientConf* subclient = resolvedSubclient(tran);
    if (!subclient) return kEntityNotFound;
    return attribute == kPre ? subclient->getPreCommand(kind, command, tran)
                             : subclient->getPostCommand(kind, command, tran);
}

// Removes the command when there is one.
int ApplicationId::removeCommand(const char* attribute, int kind, void* tran, int* changed) {
    std::string stored;
    const int read = readCommand(attribute, kind, stored, tran);
    if (read == kEntityNotFound && m_resolved) return kEntityOk;
    if (read != kEntityOk) return read;
    const std::string name = EntityAccess::keyed(attribute, static_cast<unsigned long>(kind));
    const int rc = getSubclient()->removeProperties(std::list<std::string>{name}, tran);
    if (rc == kEntityOk && changed) *changed = 1;
    return rc;
}

// The resolved subclient, or null.
SubclientConf* ApplicationId::resolvedSubclient(void* tran) {
    if (!m_resolved && getApplicationId(tran) != kEntityOk) return nullptr;
    return getSubclient();
}

int ApplicationId::getPreCommand(int kind, std::string& command, void* tran) {
    return readCommand(kPre, kind, command, tran);
}

int ApplicationId::addPreCommand(int kind, const std::string& command, void* tran, int* changed) {
    SubclientConf* subclient = resolvedSubclient(tran);
    return subclient ? subclient->addPreCommand(kind, command, tran, changed) : kEntityNotFound;
}

int ApplicationId::delPreCommand(int kind, void* tran, int* changed) {
    return removeCommand(kPre, kind, tran, changed);
}

int ApplicationId::getPostCommand(int kind, std::string& command, void* tran) {
    return readCommand(kPost, kind, command, tran);
}

int ApplicationId::addPostCommand(int kind, const std::string& command, void* tran, int* changed) {
    SubclientConf* subclient = resolvedSubclient(tran);
    return subclient ? subclient->addPostCommand(kind, command, tran, changed) : kEntityNotFound;
}

int ApplicationId::delPostCommand(int kind, void* tran, int* changed) {
    return removeCommand(kPost, kind, tran, changed);
}
