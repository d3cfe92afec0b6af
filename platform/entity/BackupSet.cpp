#include "platform/entity/EntityClasses.h"

BackupSet::BackupSet(unsigned long backupSetId) { state_.id = backupSetId; }

void BackupSet::getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                      unsigned long attribute) {
    EntityRoot::addFromCallback(*this, name, type, value, attribute);
}

int BackupSet::initAll(void*) { return 0; }

BackupSet& BackupSet::operator=(const BackupSet& other) {
    ApplProperties::operator=(other);
    state_ = other.state_;
    return *this;
}
