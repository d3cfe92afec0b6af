// Discovered client groups: the VMs that discovery rules find on
// virtualization clients become the group's members. A group worker fans out
// per virtualization client to a pool of discovery workers, has a second pool
// check the hosts of the VMs no longer found, stores the lists (component
// properties 3314, 3315 and 3323), refreshes the group and publishes the change.

#include "topology/DiscoveredClientGroups.h"

#include "Db/Proc/AppGetPreviewInventoryListReq.h"
#include "Db/Proc/AppSCGDiscoverRefresh.h"
#include "Db/Tbl/APP_ClientGroup.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/DirectEntries.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/SmartGroupRuleQuery.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/services/KZMQEntityChangeEventProducer.h"
#include "platform/thread/KzCriticalSection.h"
#include "platform/thread/KzThread.h"
#include "platform/thread/KzThreadPool.h"
#include "topology/ClientGroupMemberRights.h"
#include "topology/IdListTexts.h"
#include "topology/TopologyHandlers.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kDiscoveryRules = 3313, kVmClients = 3314, kSuccessfulInstances = 3315, kSyncStatus = 3318,
                        kDeletedVmClients = 3323;
constexpr int kClientGroupComponent = 8, kTextKind = 1, kNumberKind = 7;
constexpr int kEntityNotFound = 0x80001, kEndOfRows = 100, kNoClientMatched = 100;
constexpr int kClientEntityType = 6, kClientGroupEntityType = 28, kEntityUpdated = 3;
constexpr unsigned long kLocalHalvorn = 2;
constexpr unsigned long kPoolIdle = 0xFFFFFFFF;

struct GroupWork {
    int32_t groupId;
    int32_t synchronise;
};

// Threads never end idle; the queue takes every item (no item may be lost).
void startPool(KzThreadPool& pool, const char* name, unsigned int maxThreads) {
    pool.initThreadPool(name, kPoolIdle, 1, maxThreads, 0);
}
void drain(KzThreadPool& pool) { pool.waitForAllThreads(true, true, true, -1); }

int groupProperty(unsigned long property, int groupId, std::string& text, std::string& error) {
    unsigned long number = 0, flags = 0;
    long long longValue = 0;
    return AdaptersInterfaceDB().getComponentProp(
        property, static_cast<ComponentTypeEnum>(kClientGroupComponent), static_cast<unsigned long>(groupId),
        static_cast<PROPERTY_ENUM>(kTextKind), number, longValue, text, flags, 0, error, nullptr);
}

int setGroupList(unsigned long property, int groupId, const std::string& text) {
    unsigned long rowId = 0;
    std::string error;
    return AdaptersInterfaceDB().setComponentProp(
        rowId, property, static_cast<ComponentTypeEnum>(kClientGroupComponent), static_cast<unsigned long>(groupId),
        static_cast<PROPERTY_ENUM>(kNumberKind), 0, 0, text, error, true, nullptr);
}

// A fresh handler and the envelope of a request the server makes itself:
// all zero but the request value, the locale of a fresh logging context.
std::unique_ptr<MessageInfo> systemEnvelope() {
    auto info = std::make_unique<MessageInfo>();
    info->setRequestValue(static_cast<uint64_t>(EvEvent().getLocaleId()));
    return info;
}

// The preview's answer, decoded by its root element; null when it does not decode.
std::unique_ptr<FkMessageBase> decodedAnswer(const std::string& xml) {
    return std::unique_ptr<FkMessageBase>(XMLDecoder().unSerialize(xml, nullptr));
}

template <class Message>
bool is(const FkMessageBase& answer) {
    return answer.getTagID() == Message().getTagID();
}

void append(KzCriticalSection* lock, std::vector<int>& list, int value) {
    KzCriticalSectionLock held(lock);
    list.push_back(value);
}

// Logs a failure answer of the preview; true when it is "no client matched".
bool noClientMatched(const std::string& xml, const char* tag, const char* noClientLine) {
    KZGui::GenericResp failure;
    failure.unserialize(xml);
    const int code = static_cast<int>(genericResponseCode(failure, nullptr));
    if (code == kNoClientMatched) {
        EvDebug::Error(tag, "%s", noClientLine);
        return true;
    }
    EvDebug::Error(tag, "Rules processing failed with errorCode[%d]", code);
    EvDebug::Error(tag, "Failure Xml Response [%s]", xml.c_str());
    return false;
}

std::string previewAnswer(const char* tag, std::string xml, const char* requestLine, const char* answerLine,
                          int answerLevel) {
    VirtualizationHandlers manager;
    std::unique_ptr<MessageInfo> info = systemEnvelope();
    EvDebug::DebugLvl(tag, 5, requestLine, xml.c_str());
    const long status = manager.previewInventory(info.get(), xml);
    EvDebug::DebugLvl(tag, answerLevel, answerLine, xml.c_str());
    if (status != 0) EvDebug::Error(tag, "Error occurred while discovering clients with errorCode[%d]", int(status));
    return xml;
}

void discover(RequestVMXMLString& item, const std::string& request) {
    static const char* const kTag = "processVMDiscoveredClientGroupVirtualClient";
    const std::string xml = previewAnswer(kTag, request, "XML request [%s]", "XML response [%s]", 6);
    std::unique_ptr<FkMessageBase> answer = decodedAnswer(xml);
    if (!answer) {
        EvDebug::Error(kTag, "Failed to unserialize xml[%s]", xml.c_str());
        return;
    }
    if (is<KZGui::GenericResp>(*answer)) {
        const bool none =
            noClientMatched(xml, kTag, "Rules processed successfully but no client returned, please check rules");
        append(item.lock, none ? *item.successfulInstances : *item.unreachableInstances, item.instanceId);
        return;
    }
    if (!is<VirtualServer::VMCollectList>(*answer)) {
        EvDebug::Error(kTag, "%s", "it should not come here, it is not possible.");
        return;
    }
    VirtualServer::VMCollectList found;
    found.unserialize(xml);
    KzCriticalSectionLock held(item.lock);
    item.successfulInstances->push_back(item.instanceId);
    for (const VirtualServer::VMCollect& vm :
         *found.getlistobject<VirtualServer::VMCollect>(VirtualServer::VMCollectListFields::vms, true))
        item.foundClients->push_back(static_cast<int>(vm.getint64(VirtualServer::VMCollectFields::vmClientId)));
}

void checkHosts(RequestVMXMLString& item, const std::string& request) {
    static const char* const kTag = "processVirtualGuestHostList";
    EVGui::PreviewInventoryReq checked;
    if (checked.unserialize(request) != 0) throw QueryGenException();
    const std::string xml = previewAnswer(kTag, request, "Discover XML request [%s]", "Discover XML response [%s]", 5);
    std::unique_ptr<FkMessageBase> answer = decodedAnswer(xml);
    if (!answer) {
        EvDebug::Error(kTag, "Failed to unserialize xml[%s]", xml.c_str());
        return;
    }
    if (is<KZGui::GenericResp>(*answer)) {
        noClientMatched(
            xml, kTag,
            "SmartClientGroupCheck: Rules processed successfully but no client returned, please check rules");
        return;
    }
    if (!is<EVGui::VirtualGuestHostList>(*answer)) {
        EvDebug::Error(kTag, "%s", "it should not come here, it is not possible.");
        return;
    }
    namespace H = EVGui::VirtualGuestHostFields;
    namespace C = VirtualServer::VMSubClientEntityFields;
    EVGui::VirtualGuestHostList hosts;
    hosts.unserialize(xml);
    auto* content =
        checked.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, EVGui::PreviewInventoryReqFields::content);
    auto* children = content->getlistobject<VirtualServer::VMSubClientEntity>(C::children, true);
    for (const EVGui::VirtualGuestHost& host :
         *hosts.getlistobject<EVGui::VirtualGuestHost>(EVGui::VirtualGuestHostListFields::hosts, true)) {
        const std::string guid = host.getstring(H::vmGuid), hostName = host.getstring(H::hostName),
                          name = host.getstring(H::vmName);
        if (!hostName.empty()) {
            EvDebug::DebugLvl(kTag, 6,
                              "VM client is still present in the ESX server. VMGuid: [%s], ESX Server: [%s], "
                              "VMName: [%s]",
                              guid.c_str(), hostName.c_str(), name.c_str());
            continue;
        }
        for (const VirtualServer::VMSubClientEntity& child : *children) {
            const std::string id = child.getstring(C::vmClientId);
            if (child.getstring(C::vmGuid) == guid) {
                EvDebug::Error(kTag,
                               "VM client with Id [%s] and guid [%s] is deleted from ESX server. Hence retaining it "
                               "in App_component prop (client group) table for future restores at client group level",
                               id.c_str(), guid.c_str());
                append(item.lock, *item.deletedClients, std::atoi(id.c_str()));
                break;
            }
            EvDebug::DebugLvl(kTag, 6,
                              "VM client [[VMGuid: [%s], ESX Server: [%s], VMName: [%s]]] didn't match with the "
                              "child entity [%s]",
                              guid.c_str(), hostName.c_str(), name.c_str(), id.c_str());
        }
    }
}

// Runs one pool item: takes the item and its text, and keeps any exception
// inside the worker.
long runItem(void* argument, const char* tag, void (*work)(RequestVMXMLString&, const std::string&)) {
    std::unique_ptr<RequestVMXMLString> item(static_cast<RequestVMXMLString*>(argument));
    if (!item) return 0;
    std::unique_ptr<std::string> text(item->requestXml);
    item->requestXml = nullptr;
    try {
        work(*item, text ? *text : std::string());
    } catch (const std::exception& e) {
        EvDebug::Error(tag, "Caught an exception: %s", e.what());
    }
    return 0;
}

// The lists one group worker shares with its pools.
struct DiscoveryLists {
    std::vector<int> found, successful, unreachable, deleted;
    KzCriticalSection lock;
};

void queueDiscovery(KzThreadPool& pool, DiscoveryLists& lists, const VirtualServer::VMSubClientEntity& content,
                    int clientId) {
    auto item = std::make_unique<RequestVMXMLString>();
    int status = 0;
    getDiscoveryRequest(content, clientId, item.get(), status);
    if (status != 0) {
        EvDebug::Error("processDiscoveredClientGroup",
                       "Failed to fetch discover request xml for Virtualization client[%d]", clientId);
        delete item->requestXml;
        return;
    }
    item->foundClients = &lists.found;
    item->successfulInstances = &lists.successful;
    item->unreachableInstances = &lists.unreachable;
    item->lock = &lists.lock;
    if (pool.doWork(processVMDiscoveredClientGroupVirtualClient, item.get()) == 0)
        item.release();
    else
        delete item->requestXml;
}

// Step 6 of a run: the host checks of the VMs the discovery no longer found.
void checkVanishedVms(int groupId, const std::string& clients, DiscoveryLists& lists) {
    static const char* const kTag = "processDiscoveredClientGroup";
    SprocWrapper<AppGetPreviewInventoryListReq, AppGetPreviewInventoryListReq_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(groupId, clients.c_str());
    if (getOneRow(procedure.getCursor(), false, -1, 0) != 0) throw QueryGenException();
    const char* text = procedure.getCursor()->getDataPtr()->o_xmlResp;
    const std::string xml = text ? text : "";
    EVGui::PreviewInventoryBulkReq bulk;
    if (bulk.unserialize(xml) != 0) throw QueryGenException();
    if (!bulk.isSet(EVGui::PreviewInventoryBulkReqFields::requests)) return;
    EvDebug::DebugLvl("AppGetPreviewInventoryListProc", 6, "Response [%s]", xml.c_str());
    KzThreadPool pool;
    startPool(pool, "processVMDiscoveryRequest", 20);
    for (EVGui::PreviewInventoryReq& request :
         *bulk.getlistobject<EVGui::PreviewInventoryReq>(EVGui::PreviewInventoryBulkReqFields::requests, true)) {
        auto item = std::make_unique<RequestVMXMLString>();
        item->requestXml = new std::string;
        if (request.serialize(*item->requestXml) != 0) {
            auto* appId = request.getObjectAccessor<EVGui::AppId>(true, EVGui::PreviewInventoryReqFields::appId);
            EvDebug::Error(kTag, "Failed to serialize xml for previewInventory Request for clientId: [%d]",
                           static_cast<int>(appId->getint64(EVGui::AppIdFields::clientId)));
            delete item->requestXml;
            continue;
        }
        item->deletedClients = &lists.deleted;
        item->lock = &lists.lock;
        if (pool.doWork(processVirtualGuestHostList, item.get()) == 0)
            item.release();
        else
            delete item->requestXml;
    }
    drain(pool);
}

void processGroup(int groupId, int synchronise) {
    static const char* const kTag = "processDiscoveredClientGroup";
    EvDebug::DebugLvl(kTag, 5, "Processing clientGroup [%d]", groupId);
    if (groupId == 0) throw QueryGenException();
    for (void (*registration)() : {App::RegisterSubsystem, EVGui::RegisterSubsystem, KZGui::RegisterSubsystem,
                                   KzEntities::RegisterSubsystem, VirtualServer::RegisterSubsystem})
        registration();
    std::string rulesXml, error;
    if (int rc = groupProperty(kDiscoveryRules, groupId, rulesXml, error)) {
        EvDebug::Error(kTag,
                       "Not able to fetch client group [%d] discovered rules from APP_ComponentProp table, "
                       "errorCode[%d] , errorString[%s]",
                       groupId, rc, error.c_str());
        return;
    }
    EvDebug::DebugLvl(kTag, 5, "Client Group [%d] discover rules content [%s]", groupId, rulesXml.c_str());
    App::DiscoveryRules rules;
    if (rules.unserialize(rulesXml) != 0) {
        EvDebug::Error(kTag, "Not able to unserialize client Group [%d] discover rules[%s]", groupId, rulesXml.c_str());
        return;
    }
    std::string storedDeleted, storedClients;
    if (groupProperty(kDeletedVmClients, groupId, storedDeleted, error) != 0) {
        storedDeleted.clear();
        EvDebug::Error(kTag, "Not able to get the deleted vm list for the given client group [%d]", groupId);
    }
    if (int rc = groupProperty(kVmClients, groupId, storedClients, error)) {
        if (rc != kEntityNotFound) {
            EvDebug::Error(kTag, "Not able to get the vm list for the given client group [%d]", groupId);
            return;
        }
        storedClients.clear();
    }

    DiscoveryLists lists;
    {
        KzThreadPool pool;
        startPool(pool, "ProcessVMClientGroupVirtualClient", 20);
        namespace R = App::DiscoveryRulesFields;
        const auto* content = rules.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, R::content);
        auto* clients = rules.getObjectAccessor<App::Record889>(true, R::virtualizationClients)
                            ->getlistobject<KzEntities::ClientEntity>(App::Record889Fields::clients, true);
        for (const KzEntities::ClientEntity& client : *clients) {
            const int clientId = static_cast<int>(client.getint64(KzEntities::ClientEntityFields::clientId));
            EvDebug::DebugLvl(kTag, 3, "Processing Client Group [%d] Virtualization Client [%d] ", groupId, clientId);
            queueDiscovery(pool, lists, *content, clientId);
        }
        if (rules.isSet(R::associations))
            for (App::ClientVMAssociation& pair :
                 *rules.getlistobject<App::ClientVMAssociation>(R::associations, true)) {
                namespace P = App::ClientVMAssociationFields;
                auto* client = pair.getObjectAccessor<KzEntities::ClientEntity>(false, P::client);
                if (!client) continue;
                queueDiscovery(pool, lists, *pair.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, P::content),
                               static_cast<int>(client->getint64(KzEntities::ClientEntityFields::clientId)));
            }
        drain(pool);
    }

    if (!lists.unreachable.empty()) {
        std::string unreachable;
        GetCommaSeparatedStringFromVector(lists.unreachable, unreachable);
        EvDebug::Error(kTag,
                       "Sync Operation failed for VM Client Group [%d] because of unreachable instanceIds [%s], not "
                       "updating associations.",
                       groupId, unreachable.c_str());
    } else {
        std::string clients;
        GetCommaSeparatedStringFromVector(lists.found, clients);
        EvDebug::DebugLvl(kTag, 5, "Client Group [%d] comma separated clientid string [%s]", groupId, clients.c_str());
        if (clients != storedClients) checkVanishedVms(groupId, clients, lists);
        if (!lists.deleted.empty()) {
            lists.found.insert(lists.found.end(), lists.deleted.begin(), lists.deleted.end());
            std::string deleted;
            GetCommaSeparatedStringFromVector(lists.deleted, deleted);
            EvDebug::DebugLvl(kTag, 5, "Client Group [%d] deleted client id string [%s]", groupId, deleted.c_str());
            GetCommaSeparatedStringFromVector(lists.found, clients);
            EvDebug::DebugLvl(kTag, 5, "Client Group [%d] new comma separated clientid string [%s]", groupId,
                              clients.c_str());
            if (!storedDeleted.empty()) GetCommaSeparatedStringFromString(storedDeleted, deleted);
            if (setGroupList(kDeletedVmClients, groupId, deleted) != 0)
                EvDebug::Error(kTag,
                               "Not able to set the Deleted VM Client Id comma separated string value in "
                               "APP_ComponentProp table for clientGroup [%d]",
                               groupId);
        }
        if (!storedDeleted.empty()) GetCommaSeparatedStringFromString(storedDeleted, clients);
        if (setGroupList(kVmClients, groupId, clients) != 0)
            EvDebug::Error(kTag,
                           "Not able to set VM Client Id comma separated string in APP_ComponentProp table for "
                           "clientGroup [%d]",
                           groupId);
        std::string successful;
        GetCommaSeparatedStringFromVector(lists.successful, successful);
        EvDebug::DebugLvl(kTag, 5, "Client Group [%d] comma separated successful instanceId string [%s]", groupId,
                          successful.c_str());
        if (setGroupList(kSuccessfulInstances, groupId, successful) != 0)
            EvDebug::Error(kTag,
                           "Not able to set instanceId comma separated string in APP_ComponentProp table for "
                           "clientGroup [%d]",
                           groupId);
    }

    {
        SprocWrapper<AppSCGDiscoverRefresh, AppSCGDiscoverRefresh_t> refresh(kTag, nullptr);
        refresh.getCursor()->setValues(groupId, synchronise);
        getOneRow(refresh.getCursor(), false, -1, 0);
    }
    KzEntities::GenericEntity changed;
    changed.setint64(KzEntities::GenericEntityFields::changedEntityType, kClientGroupEntityType);
    changed.setint64(KzEntities::GenericEntityFields::changedEntityId, groupId);
    EvDebug::DebugLvl(kTag, 7, "Sending entity change event for clientGroup [%d]", groupId);
    KZMQEntityChangeEventProducer producer;
    if (int rc = producer.sendEvent(changed, kEntityUpdated, 1, nullptr))
        EvDebug::Error(kTag,
                       "Failed to send update to MQ for entity change tracking for clientGroup [%d]; Errorcode [%d].",
                       groupId, rc);
}

long groupWork(void* block) { return processDiscoveredClientGroup(block); }

}  // namespace

void getDiscoveryRequest(VirtualServer::VMSubClientEntity content, int clientId, RequestVMXMLString* item,
                         int& status) {
    static const char* const kTag = "GetDiscoveryRequest";
    App::GetInstancePropertiesRequest lookup;
    {
        namespace Q = App::GetInstancePropertiesRequestFields;
        auto* header = lookup.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Q::header);
        namespace PI = KzEntities::ProcessingInstructionInfoFields;
        header->getObjectAccessor<KzEntities::UserEntity>(true, PI::user)
            ->setint64(KzEntities::UserEntityFields::id, 1);
        header->getObjectAccessor<KzEntities::LocaleEntity>(true, PI::locale)
            ->setint64(KzEntities::LocaleEntityFields::locale, 0);
        auto* flags = header->getObjectAccessor<KzEntities::Record70>(true, PI::flags);
        flags->setint64(KzEntities::Record70Fields::flag4, 1);
        flags->setint64(KzEntities::Record70Fields::flag3, 0);
        KzEntities::GenericEntity client;
        client.setint64(KzEntities::GenericEntityFields::entityType, kClientEntityType);
        client.setint64(KzEntities::GenericEntityFields::clientId, clientId);
        lookup.getObjectAccessor<App::Associations>(true, Q::associations)
            ->setlistobject(App::AssociationsFields::entities, std::vector<KzEntities::GenericEntity>{client});
        lookup.getObjectAccessor<App::Record181>(true, Q::options)->setint64(App::Record181Fields::flag5, 1);
    }
    std::string xml;
    if ((status = lookup.serialize(xml)) != 0) {
        EvDebug::Error(kTag, "Failed to serialize xml for Virtualization client[%d]", clientId);
        return;
    }
    LibConfigInstanceProp instances(0, nullptr);
    instances.getInstanceProperties(xml);
    App::GetInstancePropertiesResponse answer;
    if ((status = answer.unserialize(xml)) != 0) {
        EvDebug::Error(kTag, "Failed to unserialize instance xml for client [%d]", clientId);
        return;
    }
    EVGui::PreviewInventoryReq preview;
    namespace A = EVGui::AppIdFields;
    namespace I = KzEntities::InstanceEntityFields;
    auto* appId = preview.getObjectAccessor<EVGui::AppId>(true, EVGui::PreviewInventoryReqFields::appId);
    for (App::InstanceProperties& candidate :
         *answer.getlistobject<App::InstanceProperties>(App::GetInstancePropertiesResponseFields::instances, true)) {
        if (!candidate.isSet(App::InstancePropertiesFields::virtualServer)) continue;
        auto* instance =
            candidate.getObjectAccessor<KzEntities::InstanceEntity>(true, App::InstancePropertiesFields::instance);
        appId->setint64(A::instanceId, instance->getint64(I::instanceId));
        appId->setint64(A::appType, instance->getint64(I::appTypeId));
        appId->setint64(A::clientId, instance->getint64(I::clientId));
        appId->setstring(A::instanceName, instance->getstring(I::instanceName));
        appId->setstring(A::appName, instance->getstring(I::appName));
        appId->setstring(A::clientName, instance->getstring(I::clientName));
        break;
    }
    if (appId->getint64(A::instanceId) == 0) {
        EvDebug::Error(kTag, "Failed to get instance information for clientId [%d]", clientId);
        status = 1;
        return;
    }
    preview.setObjectAccessor(EVGui::PreviewInventoryReqFields::content, content);
    preview.setint64(EVGui::PreviewInventoryReqFields::auditFlag, 1);
    preview.setint64(EVGui::PreviewInventoryReqFields::previewKind, 2);
    preview.setint64(EVGui::PreviewInventoryReqFields::discoverFlag, 1);
    std::string request;
    if ((status = preview.serialize(request)) != 0) {
        EvDebug::Error(kTag, "Failed to serialize discover request xml for Virtualization client[%d]", clientId);
        return;
    }
    EvDebug::DebugLvl(kTag, 6, "Virtualization client [%d] Discover xml [%s]", clientId, request.c_str());
    item->requestXml = new std::string(request);
    item->instanceId = static_cast<int>(appId->getint64(A::instanceId));
    status = 0;
}

long processVMDiscoveredClientGroupVirtualClient(void* item) {
    return runItem(item, "processVMDiscoveredClientGroupVirtualClient", discover);
}

long processVirtualGuestHostList(void* item) { return runItem(item, "processVirtualGuestHostList", checkHosts); }

int processDiscoveredClientGroup(void* block) {
    static const char* const kTag = "processDiscoveredClientGroup";
    GroupWork work{0, 0};
    if (block) work = *static_cast<GroupWork*>(block);
    delete static_cast<GroupWork*>(block);
    try {
        processGroup(work.groupId, work.synchronise);
    } catch (const std::exception& e) {
        EvDebug::Error(kTag, "Processing of client group [%d] ended: %s", work.groupId, e.what());
    }
    return 0;
}

long TopologyHandlers::refreshDiscoverClientGroupLists() {
    static const char* const kTag = "refreshDiscoverClientGroupLists";
    std::vector<int> groups;
    {
        APP_ClientGroup table(nullptr);
        table.setIsolationType(4);
        table.setWhere("flag & 0x4000000 > 0");
        int rows = 0, rc;
        while ((rc = getNextRow(&table, &rows, -1, 0)) == 0) groups.push_back(table.getDataPtr()->id);
        if (rc != kEndOfRows) {
            EvDebug::Error(kTag, "Error occurred while fetching Discovered client groups, errorCode[%d]", rc);
            return rc;
        }
    }
    KzThreadPool pool;
    startPool(pool, "VMdiscoveredClientGroup", 100);
    for (int groupId : groups) {
        auto* block = new GroupWork{groupId, 0};
        if (pool.doWork(groupWork, block) != 0) delete block;
    }
    drain(pool);
    return 0;
}

long TopologyHandlers::synchroniseDiscoveredClientGroup(long long requestValue, long userId, unsigned long groupId,
                                                        std::string& errorText) {
    static const char* const kTag = "EvAppMgr::performClientGroupRequest";
    EvDebug::Debug(kTag, "Sync request received for Client Group [%lu]", groupId);
    EvSecurityMgr security(requestValue);
    if (security.canManageClientGroup(static_cast<unsigned long>(userId), kLocalHalvorn, static_cast<long>(groupId)) !=
        1) {
        raiseClientGroupSecurityAlert(userId, security.getResponseString());
        EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
        errorText = EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
        return Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION;
    }
    unsigned long rowId = 0;
    std::string error;
    if (int rc = AdaptersInterfaceDB().setComponentProp(
            rowId, kSyncStatus, static_cast<ComponentTypeEnum>(kClientGroupComponent), groupId,
            static_cast<PROPERTY_ENUM>(kNumberKind), 1, 0, std::string(), error, true, nullptr)) {
        EvDebug::Error(kTag,
                       "Not able to set the sync status in DB for client group [%lu] errorCode[%d] , errorString[%s], "
                       "will not process client group sync request ",
                       groupId, rc, error.c_str());
        errorText = error;
        return rc;
    }
    auto* block = new GroupWork{static_cast<int32_t>(groupId), 1};
    if (KzThread::createThread(processDiscoveredClientGroup, block) != 0) delete block;
    return 0;
}

long refreshDiscoveredClientGroups() { return TopologyHandlers().refreshDiscoverClientGroupLists(); }
