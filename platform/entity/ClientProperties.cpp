#include "platform/entity/EntityClasses.h"

ClientProperties::ClientProperties(unsigned long clientId) {
    state_.id = clientId;
    state_.clientId = clientId;
}

void ClientProperties::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                             unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

// A platform of the client is deleted when its mark says so; no mark means it is not.
int ClientProperties::isDeletedPlatform(bool& deleted, int platformType, void* tran) {
    return EntityAccess::readOr(*this, state_, EntityAccess::keyed("Deleted Platform", std::to_string(platformType)),
                                deleted, false, EntityAccess::Loader(*this, tran));
}

int ClientProperties::clearExhcangeTrindleClient(void* tran) {
    const int status = removeProperty(std::string("Exchange Trindle Client"), tran);
    return status == kEntityNotFound ? kEntityOk : status;
}
