#include "platform/entity/EntityPropertyServices.h"

#include "msg/KzEntities.h"

namespace {
const unsigned long kAnyLocale = ~0UL;
}

LibConfigAppClientProp::LibConfigAppClientProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

LibConfigAppClientProp::LibConfigAppClientProp(unsigned long userId, unsigned long localeId, bool constructorFlag,
                                               DBtran* tran)
    : EntityProperties(userId, localeId, constructorFlag, tran) {}

int LibConfigAppClientProp::createPseudoClient(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigAppClientProp::createPseudoClient");
}

int LibConfigAppClientProp::deleteClient(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigAppClientProp::deleteClient");
}

int LibConfigAppClientProp::getRestoreClients(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigAppClientProp::getRestoreClients");
}

LibConfigAppHalvornProp::LibConfigAppHalvornProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

LibConfigBackupSetProp::LibConfigBackupSetProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {
    m_associations.getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true);
}

int LibConfigBackupSetProp::deleteBackupSet(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigBackupSetProp::deleteBackupSet");
}

LibConfigInstanceProp::LibConfigInstanceProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

int LibConfigInstanceProp::UpdateInstanceProperties(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigInstanceProp::UpdateInstanceProperties");
}

int LibConfigInstanceProp::getInstanceProperties(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigInstanceProp::getInstanceProperties");
}

bool LibConfigInstanceProp::CheckIfAdminInstance(int, bool&) {
    unavailable("LibConfigInstanceProp::CheckIfAdminInstance");
    return false;
}

LibConfigSecurityProp::LibConfigSecurityProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

int LibConfigSecurityProp::updateUserGroup(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigSecurityProp::updateUserGroup");
}

LibConfigSubClientProp::LibConfigSubClientProp(DBtran* tran) : EntityProperties(0, 0, false, tran) {
    m_constructorFlag = true;
}

int LibConfigSubClientProp::handleSubClientPropertiesRequest(std::string&, BinaryBuffer*) {
    return unavailable("LibConfigSubClientProp::handleSubClientPropertiesRequest");
}

bool LibConfigSubClientProp::UpdateVMSubclientAssociation(unsigned long) {
    unavailable("LibConfigSubClientProp::UpdateVMSubclientAssociation");
    return false;
}

LibconfigAppPlanConfig::LibconfigAppPlanConfig(int userId, int localeId, DBtran* tran)
    : EntityProperties(static_cast<unsigned long>(static_cast<long>(userId)),
                       static_cast<unsigned long>(static_cast<long>(localeId)), false, tran),
      m_planUserId(userId),
      m_planLocaleId(localeId) {}

RetireClient::RetireClient(DBtran* tran) : EntityProperties(0, 0, false, tran) {}

int RetireClient::handleRetireClientRequest(std::string&, BinaryBuffer*) {
    return unavailable("RetireClient::handleRetireClientRequest");
}

ClientGroupProp::ClientGroupProp(long long mode, DBtran* tran) : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

SharingConfig::SharingConfig(unsigned long long userId, unsigned long long localeId, bool constructorFlag, DBtran* tran)
    : EntityProperties(userId, localeId, constructorFlag, tran) {}

int SharingConfig::addMissingInfo(App::ShareInfo*, std::string&, App::GenericResp&) {
    return unavailable("SharingConfig::addMissingInfo");
}
