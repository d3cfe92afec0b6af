// Hand-written operations of the virtualization-agent instance.

#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityClasses.h"

// The text as stored; a property the instance does not have reads empty.
// The flag asks the entity library for no conversion here.
int InstanceTypeVirtualServer::getProp(const std::string& name, std::string& value, void* tran, bool) {
    return EntityAccess::readOr(*this, state_, name, value, std::string(), EntityAccess::Loader(*this, tran));
}
