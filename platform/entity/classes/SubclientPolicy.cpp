#include "platform/entity/classes/EntityClasses.h"

SubclientPolicy& SubclientPolicy::operator=(const SubclientPolicy& other) {
    BackupSet::operator=(other);
    policyType_ = other.policyType_;
    return *this;
}
