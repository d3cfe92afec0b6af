#include "platform/entity/EntityClasses.h"

#include "platform/db/DbSql.h"

KZApplicationType::KZApplicationType(unsigned long clientId, unsigned long appTypeId) {
    state_.clientId = clientId;
    state_.id = appTypeId;
}

void KZApplicationType::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                              unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int KZApplicationType::initAll(void*) { return 0; }

KZApplicationType& KZApplicationType::operator=(const KZApplicationType& other) {
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}

int KZApplicationType::remove(void* tran) {
    std::string error;
    if (long status =
            dbExecute(static_cast<DBtran*>(tran), "DELETE FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2",
                      {state_.clientId, state_.id}, &error)) {
        state_.lastError = error;
        return static_cast<int>(status);
    }
    return 0;
}
