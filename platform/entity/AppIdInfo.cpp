/*
 * Copies an AppIdInfo field by field, passing each name through c_str() so that the copy ends at
 * the first NUL: the five bytes ab, NUL, cd become "ab". A field added to the struct has to be
 * added to both functions here, or copies lose its value.
 */
#include "platform/entity/AppIdInfo.h"

AppIdInfo::AppIdInfo(const AppIdInfo& other)
    : halvornId(other.halvornId),
      clientId(other.clientId),
      appTypeId(other.appTypeId),
      instanceId(other.instanceId),
      backupSetId(other.backupSetId),
      subclientId(other.subclientId),
      appId(other.appId),
      jovId(other.jovId),
      policyId(other.policyId),
      dataStoragePolicyId(other.dataStoragePolicyId),
      indexStoragePolicyId(other.indexStoragePolicyId),
      instanceName(other.instanceName.c_str()),
      backupSetName(other.backupSetName.c_str()),
      subclientName(other.subclientName.c_str()),
      flags(other.flags) {}

AppIdInfo& AppIdInfo::operator=(const AppIdInfo& other) {
    // Without this return, assigning an object to itself would cut its own names at an embedded
    // NUL.
    if (this == &other) return *this;
    halvornId = other.halvornId;
    clientId = other.clientId;
    appTypeId = other.appTypeId;
    instanceId = other.instanceId;
    backupSetId = other.backupSetId;
    subclientId = other.subclientId;
    appId = other.appId;
    jovId = other.jovId;
    policyId = other.policyId;
    dataStoragePolicyId = other.dataStoragePolicyId;
    indexStoragePolicyId = other.indexStoragePolicyId;
    instanceName = other.instanceName.c_str();
    backupSetName = other.backupSetName.c_str();
    subclientName = other.subclientName.c_str();
    flags = other.flags;
    return *this;
}
