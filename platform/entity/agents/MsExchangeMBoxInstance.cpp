#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

// The AD servers of a mailbox instance, one a line of "AD Server List".
int MsExchangeMBoxInstance::getADServerList(std::list<std::string>& servers, void* tran) {
    return EntityAccess::readLines(*this, state_, "AD Server List", servers, EntityAccess::Loader(*this, tran));
}

int MsExchangeMBoxInstance::setADServerList(const std::list<std::string>& servers, void* tran) {
    return setProperties(EntityAccess::single("AD Server List", EntityAccess::joinedLines(servers)), tran);
}
