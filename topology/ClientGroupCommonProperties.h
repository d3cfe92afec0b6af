#pragma once
// The working state of one SetClientGroupCommonProperties call, which its
// steps share, and the steps' runners by family: the entity settings, the
// service-level, job and storage settings, the additional settings and DLP.

#include "msg/App.h"
#include "msg/KzEntities.h"

#include <string>

class DBtran;
class EntityProperties;
class TopologyHandlers;
class EvEvent;

struct CommonPropertiesCall {
    TopologyHandlers& self;
    long userId;
    unsigned long localeId;
    App::PerformClientGroupReq& req;
    // The request's group block and the stored one (empty on a create).
    App::ClientGroupInfo& info;
    App::PerformClientGroupResp& storedState;
    App::ClientGroupInfo& stored;
    App::GenericResp& genericResp;
    bool& registryChanged;
    bool securityFlag;
    DBtran* tran;
    EntityProperties& service;
    EvEvent& event;
    KzEntities::GenericEntity entity;
    unsigned long groupId = 0;
    std::string groupName;
    long long operationType = 0;
    // Taken once at entry: the resets of the SLA step and the revision stamp share it.
    long long now = 0;
    long result = 0;

    bool isCreate() const { return operationType == 1; }
    bool isUpdate() const { return operationType == 2; }
    // Answers the failed step in the generic response; false, which ends the sequence.
    bool fail(int stepMessageId, long errorCode, long returnValue = 0);
};

// A step's runner: false ends the sequence.
using CommonPropertyRunner = bool (*)(CommonPropertiesCall& call);

namespace commonproperties {

constexpr const char* kTag = "SetClientGroupCommonProperties";

bool setActivityControl(CommonPropertiesCall& call);
bool setSecurityDifference(CommonPropertiesCall& call);
bool setSecurityAssociations(CommonPropertiesCall& call);
bool setFirewall(CommonPropertiesCall& call);
bool setVpnSettings(CommonPropertiesCall& call);
bool setNetworkThrottle(CommonPropertiesCall& call);
bool setHttpProxy(CommonPropertiesCall& call);
bool setSqlServerAuthentication(CommonPropertiesCall& call);
bool setWebSearchServer(CommonPropertiesCall& call);
bool setSingleSignOnUrl(CommonPropertiesCall& call);

bool setSla(CommonPropertiesCall& call);
bool setClientSideCaching(CommonPropertiesCall& call);
bool setForcedDownload(CommonPropertiesCall& call);
bool setShowDlp(CommonPropertiesCall& call);
bool setJobsPastOperationWindow(CommonPropertiesCall& call);
bool setQueueConflictingJobs(CommonPropertiesCall& call);
bool setUseClientGroupFilters(CommonPropertiesCall& call);
bool setGlobalFilters(CommonPropertiesCall& call);
bool setQuotaLimit(CommonPropertiesCall& call);
bool setRegionStoragePolicy(CommonPropertiesCall& call);
bool setJobThrottling(CommonPropertiesCall& call);
bool setJobPriority(CommonPropertiesCall& call);
bool setDiscoveryRules(CommonPropertiesCall& call);
bool setRegion(CommonPropertiesCall& call);
bool setJobStartTime(CommonPropertiesCall& call);
bool setRevisionStamp(CommonPropertiesCall& call);

bool setAutoDiscoveryKey(CommonPropertiesCall& call);
bool setRegistryKeys(CommonPropertiesCall& call);
bool setDlpProperties(CommonPropertiesCall& call);

}  // namespace commonproperties
