#include "platform/entity/EntityClasses.h"

ClientProperties::ClientProperties(unsigned long clientId)
{
    state_.id = clientId;
    state_.clientId = clientId;
}

void ClientProperties::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                             unsigned long attribute)
{
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}
