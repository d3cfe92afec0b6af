// Hand-written operations of the virtualization-agent instance.

#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

// The text as stored, or a secret's plain text; a property the instance
// does not have reads empty.
int InstanceTypeVirtualServer::getProp(const std::string& name, std::string& value, void* tran, bool secret) {
    if (secret) return EntityAccess::readPassword(*this, state_, name, value, false, EntityAccess::Loader(*this, tran));
    return EntityAccess::readOr(*this, state_, name, value, std::string(), EntityAccess::Loader(*this, tran));
}

// Written at once; a secret in its stored form.
int InstanceTypeVirtualServer::setProp(const std::string& name, const std::string& value, void* tran, bool secret) {
    if (secret) return EntityAccess::putPassword(*this, name, value, tran);
    return setProperties(EntityAccess::single(name, value), tran);
}
