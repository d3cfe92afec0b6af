// The association set request and the Exchange mailbox discovery: the
// request's target resolved (client, proxy, instance, backup set, default
// subclient), the discovery run on the proxy and what it found stored as the
// association, in the request or on a thread of its own.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsMail.h"
#include "framework/DirectEntries.h"
#include "framework/GenericResponse.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/thread/KzThread.h"
#include "reports/mail/EmailAssociationsAnswer.h"
#include "reports/mail/EmailDiscoveryTypes.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <list>
#include <memory>
#include <string>

namespace {

constexpr const char* kSetTag = "onMsgSetEmailPolicyConfigurationRequest";
constexpr const char* kDiscoverTag = "discoverEmailPolicyConfiguration";
constexpr const char* kExchangeTag = "discoverExchange";
constexpr const char* kBackupSetTag = "getExchangeUserOrJournalBackupset";
constexpr unsigned long kLocalHalvorn = 2;
// The answer to an agent that is not discovered here.
constexpr const char* kAgentNotSupported = "Morvane Specified not supported";

namespace Policy = Jov::EmailPolicyAssociationFields;
namespace SetReq = Jov::SetEmailPolicyAssociationReqFields;
namespace Entity = KzEntities::SubClientEntityFields;

Jov::EmailPolicyAssociation* associationOf(Jov::SetEmailPolicyAssociationReq& request) {
    return request.getObjectAccessor<Jov::EmailPolicyAssociation>(false, SetReq::association);
}

// Association writes need the management of the subclient's agent.
bool mayManageSubclient(XmlCall& call) {
    auto* association = associationOf(call.requestAs<Jov::SetEmailPolicyAssociationReq>());
    auto* entity =
        association ? association->getObjectAccessor<KzEntities::SubClientEntity>(false, Policy::subclient) : nullptr;
    if (!entity) return true;
    ApplicationId id(kLocalHalvorn, static_cast<uint32_t>(entity->getint64(Entity::subclientId)));
    if (id.getApplicationId() != 0) return false;
    AppIdInfo place;
    id.getAppIdInfo(place);
    if (call.security.canManageApplication(call.userId, kLocalHalvorn, static_cast<long>(place.clientId),
                                           static_cast<long>(place.appTypeId), static_cast<long>(place.instanceId),
                                           static_cast<long>(place.backupSetId),
                                           static_cast<long>(place.subclientId)) != 1)
        return false;
    // The discovery reads the mailboxes of the client the entity names: another
    // client than the subclient's needs its management too.
    const unsigned long named = entity->isSet(Entity::clientId)
                                    ? static_cast<uint32_t>(entity->getint64(Entity::clientId))
                                    : static_cast<unsigned long>(place.clientId);
    return named == place.clientId ||
           call.security.canManageClient(call.userId, kLocalHalvorn, static_cast<long>(named)) == 1;
}

constexpr auto kSetAssociation =
    XmlFrame::ownResponse(kSetTag, emailAssociationsAnswer)
        .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .onLayerFailure(kXmlAnsweredStepCodes)
        .lines(kDefaultLines.withDecode("ErrorCode [%d] return from Jov::SetEmailPolicyAssociationReq::unserialize.")
                   .withEncode("ErrorCode [%d] return from Jov::EmailAssociationsResp::serialize."))
        .rights(mayManageSubclient);

long discoveryTypeOf(Jov::EmailPolicyAssociation* association) {
    auto* info =
        association ? association->getObjectAccessor<Jov::EmailDiscoverInfo>(false, Policy::discoverInfo) : nullptr;
    return info && info->isSet(Jov::EmailDiscoverInfoFields::discoverType)
               ? static_cast<long>(info->getint64(Jov::EmailDiscoverInfoFields::discoverType))
               : EmailDiscovery::kUsers;
}

}  // namespace

// The block the discovery thread owns: copies only, never the envelope.
struct SetEmailDiscoveryInfoArgs {
    bool autoDiscovery = false;
    Jov::SetEmailPolicyAssociationReq request;
};

long ReportsMailHandlers::onMsgSetEmailPolicyConfigurationRequest(MessageInfo* info, std::string& xml) {
    Jov::SetEmailPolicyAssociationReq request;
    long result = 0;
    runXmlFrame(kSetAssociation, info, xml, &request, [&](XmlCall& call) -> long {
        std::string working = call.xml;
        Jov::EmailPolicyAssociation* association = associationOf(request);
        if (!association) return call.respond(Jov::EmailAssociationsResp());
        const long type = discoveryTypeOf(association);
        if (type == EmailDiscovery::kPstTasks) return result = setExchangePstTasks(request, call.xml);

        const bool storeFirst = association->getint64(Policy::storeFirst) == 1;
        const bool onThread = request.getint64(SetReq::onThread) != 0;
        auto* automatic = association->getObjectAccessor<Jov::Record329>(false, Policy::autoDiscovery);
        const bool autoDiscovery = automatic && automatic->getint64(Jov::Record329Fields::enabled) != 0;
        const bool needsDiscovery = EmailDiscovery::needsDiscovery(type);
        if (needsDiscovery)
            EvDebug::DebugLvl(kSetTag, 7, "Need to call discovery for discovery type [%d]", static_cast<int>(type));

        Jov::EmailAssociationsResp reply;
        if (!needsDiscovery || autoDiscovery || storeFirst) {
            const long stored = setEmailPolicyConfiguration(info, working);
            if (int rc = reply.unserialize(working)) {
                EvDebug::Error(kSetTag, "ErrorCode [%ld] return from Jov::EmailAssociationsResp::unserialize.",
                               static_cast<long>(rc));
                return call.answerFailure(stored, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
            }
        }
        if (needsDiscovery) {
            if (onThread) {
                auto args = std::make_unique<SetEmailDiscoveryInfoArgs>();
                args->autoDiscovery = autoDiscovery;
                args->request = request;
                if (KzThread::createThread(SetEmailDiscoveryInfo, args.get()) == -1)
                    EvDebug::Debug(kSetTag, "%s", "Failed to Create Thread for exchange trindle discovery");
                else
                    args.release();
            } else {
                std::string discovered;
                discoverEmailPolicyConfiguration(nullptr, &request, discovered, autoDiscovery, false);
            }
        }
        return call.respond(reply);
    });
    return result;
}

long ReportsMailHandlers::discoverEmailPolicyConfiguration(MessageInfo* info,
                                                           Jov::SetEmailPolicyAssociationReq* request, std::string& xml,
                                                           bool autoDiscovery, bool) {
    Jov::EmailPolicyAssociation* association = request ? associationOf(*request) : nullptr;
    Jov::EmailDiscoverReq discover;
    if (association) {
        if (auto* subclient = association->getObjectAccessor<KzEntities::SubClientEntity>(false, Policy::subclient))
            discover.setObjectAccessor(Jov::EmailDiscoverReqFields::subclient, *subclient);
        if (auto* selection = association->getObjectAccessor<Jov::EmailDiscoverInfo>(false, Policy::discoverInfo))
            discover.setObjectAccessor(Jov::EmailDiscoverReqFields::discoverInfo, *selection);
    }
    Jov::EmailAssociationsResp own;
    // The discovery answers over the request's text, which stays when it
    // answers nothing (an automatic discovery started on the proxy).
    long status = discover.serializeUTF8(xml);
    if (status != 0)
        EvDebug::Error(kDiscoverTag, "ErrorCode [%ld] return from Jov::EmailDiscoverReq::serialize.", status);
    else
        status = discoverExchange(discover, xml, autoDiscovery);
    if (status != 0) {
        EvDebug::Error(kDiscoverTag, "ErrorCode [%ld] return from discoverExchange.", status);
        setNestedJovGenericResponse(own, Jov::EmailAssociationsRespFields::response, status,
                                    EvEvent().evPrintf(static_cast<unsigned long>(status)));
    } else {
        Jov::EmailDiscoverResp answer;
        if (int rc = answer.unserialize(xml)) {
            EvDebug::Error(kDiscoverTag, "ErrorCode [%d] return from Jov::EmailDiscoverResp::unserialize.", rc);
        } else if (auto* found =
                       answer.getObjectAccessor<Jov::EmailDiscoverInfo>(false, Jov::EmailDiscoverRespFields::info);
                   found && association) {
            request->setint64(SetReq::discovered, 1);
            association->setObjectAccessor(Policy::discoverInfo, *found);
            if (request->serialize(xml) == 0) setEmailPolicyConfiguration(info, xml);
        }
    }
    if (int rc = own.serialize(xml)) {
        EvDebug::Error(kDiscoverTag, "ErrorCode [%ld] return from Jov::EmailAssociationsResp::serialize.",
                       static_cast<long>(rc));
        xml = "";
    }
    return 0;
}

long ReportsMailHandlers::discoverExchange(Jov::EmailDiscoverReq& request, std::string& xml, bool autoDiscovery) {
    // The discovery reads the tool's answers in these sets.
    Jov::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    auto answerWith = [&](long status, const std::string& text) {
        return returnGenericResp(kExchangeTag, xml, status, text.c_str());
    };
    const std::string undecoded = EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    auto* entity =
        request.getObjectAccessor<KzEntities::SubClientEntity>(false, Jov::EmailDiscoverReqFields::subclient);
    if (!entity) {
        EvDebug::Error(kExchangeTag, "%s", "Missing entity information");
        return answerWith(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, undecoded);
    }
    const auto idOf = [&](const FkField& field, unsigned long absent) {
        return entity->isSet(field) ? static_cast<unsigned long>(static_cast<uint32_t>(entity->getint64(field)))
                                    : absent;
    };
    const unsigned long halvornId = idOf(Entity::halvornId, kLocalHalvorn), clientId = idOf(Entity::clientId, 0),
                        appType = idOf(Entity::appTypeId, 0);
    unsigned long instanceId = idOf(Entity::instanceId, 0), backupSetId = idOf(Entity::backupSetId, 0);
    const int tmNumber = static_cast<int>(request.getint64(Jov::EmailDiscoverReqFields::tmNumber));
    auto* selection =
        request.getObjectAccessor<Jov::EmailDiscoverInfo>(false, Jov::EmailDiscoverReqFields::discoverInfo);
    const int discoveryType = selection && selection->isSet(Jov::EmailDiscoverInfoFields::discoverType)
                                  ? static_cast<int>(selection->getint64(Jov::EmailDiscoverInfoFields::discoverType))
                                  : static_cast<int>(EmailDiscovery::kUsers);
    if (clientId <= 1) {
        EvDebug::Error(kExchangeTag, "%s", "Could not get client information from request");
        return answerWith(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, undecoded);
    }
    int proxyId = static_cast<int>(clientId);
    if (appType == AppType::ExchangeTrindle) {
        std::string errorText;
        if (int rc = getPhysicalClientForExchangeDiscovery(static_cast<int>(clientId), proxyId, errorText)) {
            EvDebug::Error(kExchangeTag,
                           "Failed to get member server for exchange mailbox discovery for pseudoclient %d",
                           static_cast<int>(clientId));
            return answerWith(rc, errorText);
        }
    }
    if (long rc = getExchangeUserOrJournalBackupset(halvornId, clientId, appType, instanceId, backupSetId, xml))
        return rc;

    unsigned long appId = 0;
    if (backupSetId >= 1) {
        EvDebug::DebugLvl(kExchangeTag, 3, "Calling getSubclientList with apptypeId [%d] backupsetId [%d]",
                          static_cast<int>(appType), static_cast<int>(backupSetId));
        std::list<unsigned long> subclients;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getSubclientList(subclients, names, appType, backupSetId, nullptr, 1)) {
            const std::string error = "the subclients of backup set " + std::to_string(backupSetId) +
                                      " could not be read (" + std::to_string(rc) + ")";
            EvDebug::Error(kExchangeTag, "Could not get subclient list. Error: %s", error.c_str());
            return answerWith(rc, error);
        }
        unsigned long defaultSubclient = 0;
        for (unsigned long subclientId : subclients) {
            EvDebug::DebugLvl(kExchangeTag, 7,
                              "Calling getApplicationId with clientId [%d] appTypeId [%d] instanceId [%d] "
                              "backupSetId [%d]",
                              static_cast<int>(clientId), static_cast<int>(appType), static_cast<int>(instanceId),
                              static_cast<int>(backupSetId));
            ApplicationId id(halvornId, clientId, appType, instanceId, backupSetId, subclientId);
            if (int rc = id.getApplicationId()) {
                const std::string error = id.getErrorString(rc);
                EvDebug::Error(kExchangeTag,
                               "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d "
                               "backupSet=%d subClient=%lu. Error: %s",
                               static_cast<int>(halvornId), static_cast<int>(clientId), static_cast<int>(appType),
                               static_cast<int>(instanceId), static_cast<int>(backupSetId), subclientId, error.c_str());
                return answerWith(rc, error);
            }
            SubclientConf* subclient = id.getSubclient();
            if (!subclient) {
                EvDebug::Error(kExchangeTag, "%s", "Error creating Subclient object.");
                return answerWith(Msg::DiscoveryNotBegun, EvEvent().evPrintf(Msg::DiscoveryNotBegun));
            }
            bool isDefault = false;
            if (int rc = subclient->isDefaultSubclient(isDefault)) {
                const std::string error = subclient->getErrorString(rc);
                EvDebug::Error(kExchangeTag, "ErrorCode [%s] returned from isDefaultSubclient", error.c_str());
                return answerWith(rc, error);
            }
            if (isDefault) {
                defaultSubclient = subclientId;
                break;
            }
        }
        if (defaultSubclient == 0) {
            EvDebug::Error(kExchangeTag,
                           "Failed to find default subclient for: halvorn=%d client=%d appType=%d instance=%d "
                           "backupSet=%d",
                           static_cast<int>(halvornId), static_cast<int>(clientId), static_cast<int>(appType),
                           static_cast<int>(instanceId), static_cast<int>(backupSetId));
            return answerWith(Msg::DiscoveryNotBegun, EvEvent().evPrintf(Msg::DiscoveryNotBegun));
        }
        ApplicationId id(halvornId, clientId, appType, instanceId, backupSetId, defaultSubclient);
        if (int rc = id.getApplicationId()) {
            const std::string error = id.getErrorString(rc);
            EvDebug::Error(kExchangeTag,
                           "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                           "subClient=%d. Error: %s",
                           static_cast<int>(halvornId), static_cast<int>(clientId), static_cast<int>(appType),
                           static_cast<int>(instanceId), static_cast<int>(backupSetId),
                           static_cast<int>(defaultSubclient), error.c_str());
            return answerWith(rc, error);
        }
        if (int rc = id.getAppId(appId)) {
            const std::string error = id.getErrorString(rc);
            EvDebug::Error(kExchangeTag, "ErrorCode [%s] returned from getAppId.", error.c_str());
            return answerWith(rc, error);
        }
    }
    if (!AppTypeSet::mailboxDiscoveryAgents(appType)) {
        EvDebug::Error(kExchangeTag, "Specified apptypeId [%d] is not supported", static_cast<int>(appType));
        return answerWith(Msg::ApplicationTypeNotSupported, kAgentNotSupported);
    }
    return discoverForExchangeMB(0, halvornId, appId, static_cast<unsigned long>(proxyId), clientId, appType, xml,
                                 &request, discoveryType, discoveryType, autoDiscovery, tmNumber);
}

long ReportsMailHandlers::getExchangeUserOrJournalBackupset(unsigned long halvornId, unsigned long clientId,
                                                            unsigned long appType, unsigned long& instanceId,
                                                            unsigned long& backupSetId, std::string& xml) {
    if (instanceId == 0) {
        EvDebug::DebugLvl(kBackupSetTag, 3, "Calling getInstanceList with clientId [%d] appTypeId [%d]",
                          static_cast<int>(clientId), static_cast<int>(appType));
        std::list<unsigned long> instances;
        std::list<std::string> names;
        if (int rc =
                ClientApplicationList::getInstanceList(instances, names, halvornId, clientId, appType, nullptr, 1)) {
            const std::string error = "the instances of client " + std::to_string(clientId) + " could not be read (" +
                                      std::to_string(rc) + ")";
            EvDebug::Error(kBackupSetTag, "Could not get instance list. Error: %s", error.c_str());
            returnGenericResp(kBackupSetTag, xml, rc, error.c_str());
            return rc;
        }
        if (instances.size() != 1) {
            EvDebug::Error(kBackupSetTag, "More than one instance found [%zd]", static_cast<ssize_t>(instances.size()));
            returnGenericResp(kBackupSetTag, xml, Msg::DiscoveryNotBegun,
                              EvEvent().evPrintf(Msg::DiscoveryNotBegun).c_str());
            return Msg::DiscoveryNotBegun;
        }
        instanceId = instances.front();
    }
    if (backupSetId == 0) {
        std::list<unsigned long> backupSets, flags;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getBackupSetList(backupSets, names, flags, clientId, appType, instanceId,
                                                             nullptr, 13)) {
            const std::string error = "the backup sets of instance " + std::to_string(instanceId) +
                                      " could not be read (" + std::to_string(rc) + ")";
            EvDebug::Error(kBackupSetTag, "Could not get backupset list. Error: %s", error.c_str());
            returnGenericResp(kBackupSetTag, xml, rc, error.c_str());
            return rc;
        }
        for (unsigned long candidate : backupSets) {
            ExchangeTrindleBackupSet backupSet(candidate);
            bool holds = false;
            if (backupSet.isUserMailBoxes(holds) != 0 || (!holds && backupSet.isJournalMailBoxes(holds) != 0)) {
                EvDebug::Error(kBackupSetTag, "%s", "Failed to get backupset details, could not detect backupset type");
                continue;
            }
            if (holds) {
                backupSetId = candidate;
                break;
            }
        }
    }
    return 0;
}

void* SetEmailDiscoveryInfo(void* args) {
    std::unique_ptr<SetEmailDiscoveryInfoArgs> block(static_cast<SetEmailDiscoveryInfoArgs*>(args));
    if (!block) return nullptr;
    Jov::SetEmailPolicyAssociationReq request = block->request;
    std::string xml;
    ReportsMailHandlers().discoverEmailPolicyConfiguration(nullptr, &request, xml, block->autoDiscovery, true);
    return nullptr;
}
