// The VM content rules, VM filters and disk filters of a virtual-server
// subclient: read, replaced whole, or moved between subclients. The lists are
// the subclient's XML texts; set and transfer change them in the request's
// transaction and write their audit records and alert only after every
// write succeeded.

#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "virtualization/ContentRules.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Configuration = VirtualServerSubclientConfiguration;
using Entity = VirtualServer::VMSubClientEntity;
namespace EntityFields = VirtualServer::VMSubClientEntityFields;

constexpr auto kGetContent = XmlFrame::console("getVMDynamicContent")
                                 .sets(EVGui::RegisterSubsystem, VirtualServer::RegisterSubsystem)
                                 .lines(kErrorLines);
constexpr auto kSetContent = XmlFrame::evGuiConsole("setVMDynamicContent")
                                 .sets(EVGui::RegisterSubsystem, VirtualServer::RegisterSubsystem)
                                 .owned()
                                 .lines(kErrorLines);
constexpr auto kTransferContent = XmlFrame::evGuiConsole("transferDynamicContent")
                                      .sets(EVGui::RegisterSubsystem, VirtualServer::RegisterSubsystem)
                                      .owned()
                                      .defaultLocale()
                                      .lines(kErrorLines);

constexpr const char* kContentUnencoded = "Error [%d] returned from serialize.";
constexpr unsigned long kHalvornId = 2;
constexpr long kSubclientAlert = 3020, kAgentSubclientAlert = 3021, kChangeCondition = 7;
constexpr const char* kContentNotSaved = "Could not save Content for the subclient.";

// One stored list of a subclient: how it is read and written, and the texts of a failed write.
struct StoredList {
    int (Configuration::*read)(std::string&, void*);
    int (Configuration::*store)(const std::string&, void*);
    const char* storeFailureLine;
    const char* storeFailureText;
};

const StoredList kContentList{&Configuration::getVMDynamicContent, &Configuration::setVMDynamicContent,
                              "Error[%d] calling setVMDynamicContent()", kContentNotSaved};
const StoredList kFilterList{&Configuration::getVMFilters, &Configuration::setVMFilters,
                             "Error[%d] calling setVMFilters()", "Could not save VM Filters for the subclient."};
const StoredList kDiskFilterList{&Configuration::getVMDiskFilters, &Configuration::setVMDiskFilters,
                                 "Error[%d] calling setVMDiskFilters()",
                                 "Could not save VM Disk Filters for the subclient."};

// A change to audit once the request's writes all succeeded.
struct PendingAudit {
    unsigned long subclientId;
    std::string kind, oldText, newText;
};

// The subclient's place in the tree, on the alert the rights check reads.
struct SubclientIdentity {
    unsigned long clientId = 0, appTypeId = 0, instanceId = 0, backupSetId = 0;
};

bool resolve(unsigned long subclientId, SubclientIdentity& identity) {
    ApplicationId appId(kHalvornId, subclientId);
    if (appId.getApplicationId() != 0) return false;
    AppIdInfo info;
    appId.getAppIdInfo(info);
    identity = {static_cast<unsigned long>(info.clientId), static_cast<unsigned long>(info.appTypeId),
                static_cast<unsigned long>(info.instanceId), static_cast<unsigned long>(info.backupSetId)};
    return true;
}

void fillAlert(EvAlertEx& alert, unsigned long userId, const SubclientIdentity& identity, unsigned long subclientId) {
    alert.setAlert(identity.appTypeId != 0 ? kAgentSubclientAlert : kSubclientAlert, nullptr);
    alert.setCondition(kChangeCondition);
    alert.setWhomId(static_cast<long>(userId), nullptr);
    alert.setHalvornId(static_cast<long>(kHalvornId), nullptr);
    alert.setClientId(static_cast<long>(identity.clientId), nullptr);
    alert.setInstanceId(static_cast<long>(identity.instanceId), nullptr);
    alert.setappTypeId(static_cast<long>(identity.appTypeId), nullptr);
    alert.setBackupsetId(static_cast<long>(identity.backupSetId), nullptr);
    alert.setSubClientId(static_cast<long>(subclientId), nullptr);
}

// The entries of a content or filter list (field 1).
std::vector<Entity>& entriesOf(Entity& list) { return *list.getlistobject<Entity>(EntityFields::children, true); }

// The texts of a disk-filter list by kind (pattern, device node, datastore,
// label), each the filters' texts joined with "," (an empty filter text too).
std::vector<std::string> diskFilterTexts(const std::string& xml) {
    EVGui::VMSubclientDiskFilterList list;
    std::vector<std::string> texts(4);
    if (xml.empty() || list.unserialize(xml) != 0) return texts;
    namespace F = EVGui::VMSubclientDiskFilterFields;
    if (auto* filters =
            list.getlistobject<EVGui::VMSubclientDiskFilter>(EVGui::VMSubclientDiskFilterListFields::filters, false))
        for (const EVGui::VMSubclientDiskFilter& filter : *filters) {
            const int64_t kind = filter.getint64(F::kind);
            if (kind < 2 || kind > 5) continue;
            texts[static_cast<size_t>(kind - 2)] += filter.getstring(F::text) + ",";
        }
    for (std::string& text : texts)
        if (!text.empty()) text.pop_back();
    return texts;
}

// The expanded rules and line form of a stored content or filter text, as
// far as it decodes; 0 or the decoder's code.
int expand(const std::string& xml, std::set<VSAContentNode>& nodes, std::string& line) {
    Entity entity;
    const int rc = xml.empty() ? 0 : entity.unserialize(xml);
    getExpandedSetofContent(entity, nodes);
    getStringFormatOfContent(entity, line);
    return rc;
}

// The working state of a set or a transfer.
struct ContentChange {
    XmlCall& call;
    VirtualizationHandlers& manager;
    SubclientIdentity identity;
    EvAlertEx alert;
    std::vector<PendingAudit> audits;
    // The failure texts of every write when not those of the list (a transfer's).
    const StoredList* failureTexts = nullptr;

    // Stores `text` as the subclient's list; false (answered) on failure.
    bool store(unsigned long subclientId, const StoredList& list, const std::string& text) {
        Configuration configuration(subclientId);
        if (int rc = (configuration.*list.store)(text, nullptr)) {
            const StoredList& texts = failureTexts ? *failureTexts : list;
            call.event.Error(call.frame.tag, texts.storeFailureLine, rc);
            call.answerFailure(1, texts.storeFailureText);
            return false;
        }
        return true;
    }

    // Writes the audits and returns whether any added an alert comment.
    bool writeAudits() {
        const long before = alert.getEventMsgCount();
        for (const PendingAudit& audit : audits)
            manager.guiAuditTrailForVirtServSCcontentChange(
                call.userId, identity.clientId, identity.appTypeId, identity.instanceId, identity.backupSetId,
                audit.subclientId, alert, audit.kind, audit.oldText, audit.newText);
        return alert.getEventMsgCount() > before;
    }
};

// Resolves the subclient onto the alert and checks the caller's rights;
// false when answered (an unknown subclient or a refusal).
bool openSubclient(ContentChange& change, MessageInfo* info, unsigned long subclientId) {
    XmlCall& call = change.call;
    if (!resolve(subclientId, change.identity)) {
        call.event.Error(call.frame.tag, "Subclient id [%d] is invalid", static_cast<int>(subclientId));
        call.answerFailure(1, "Subclient id is invalid");
        return false;
    }
    fillAlert(change.alert, call.userId, change.identity, subclientId);
    std::string refusal;
    if (!ValidateSubclientSecurityCheck(info, &change.alert, call.frame.tag, "Subclient Properties", &refusal)) {
        call.answerFailure(1, refusal);
        return false;
    }
    return true;
}

// Reads a stored list, empty when nothing is stored; 0 or the store's code.
int readStored(unsigned long subclientId, const StoredList& list, std::string& text) {
    Configuration configuration(subclientId);
    const int rc = (configuration.*list.read)(text, nullptr);
    if (rc == kEntityNotFound) text.clear();
    return rc == kEntityNotFound ? 0 : rc;
}

// A stored list for a comparison; a failed read counts as a different text.
std::string storedText(unsigned long subclientId, const StoredList& list) {
    std::string text;
    if (readStored(subclientId, list, text) != 0) text.clear();
    return text;
}

// A list that cannot be encoded: answered as the failure, code 1 (an
// answer that cannot be encoded either is left empty).
void answerUnencoded(XmlCall& call, int rc) {
    call.event.Error(call.frame.tag, kContentUnencoded, rc);
    call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    call.answerFailure(1, call.text);
}

// The request's list as text: an absent list is an empty message.
bool requestedText(XmlCall& call, FkMessageBase& request, const FkField& field, std::string& text) {
    FkMessageBase empty(field.childSet, field.childClass);
    const FkMessageBase* given = request.getObjectAccessor(false, field);
    if (int rc = (given ? *given : empty).serialize(text, false)) {
        answerUnencoded(call, rc);
        return false;
    }
    return true;
}

// Content or filters; false when answered. Only content updates the
// association and leaves out its audit when a list does not decode.
bool setRuleList(ContentChange& change, unsigned long subclientId, FkMessageBase& request, const FkField& field,
                 const StoredList& list, const char* kind, bool content) {
    std::string text;
    if (!requestedText(change.call, request, field, text)) return false;
    const std::string old = storedText(subclientId, list);
    if (old == text) return true;
    if (!change.store(subclientId, list, text)) return false;
    if (content) {
        LibConfigSubClientProp association(nullptr);
        if (!association.UpdateVMSubclientAssociation(subclientId)) {
            change.call.answerFailure(association.getErrorCode(), association.getErrorMessage());
            return false;
        }
    }
    std::set<VSAContentNode> oldNodes, newNodes;
    std::string oldLine, newLine;
    const int oldDecoded = expand(old, oldNodes, oldLine);
    if (content && oldDecoded != 0) {
        change.call.event.Error(change.call.frame.tag, "Error[%d] while unserializing oldVMDynamicContent ",
                                oldDecoded);
        return true;
    }
    const int newDecoded = expand(text, newNodes, newLine);
    if (content && newDecoded != 0) {
        change.call.event.Error(change.call.frame.tag, "Error[%d] while unserializing newVMDynamicContent ",
                                newDecoded);
        return true;
    }
    if (oldNodes != newNodes) change.audits.push_back({subclientId, kind, oldLine, newLine});
    return true;
}

bool setDiskFilters(ContentChange& change, unsigned long subclientId, FkMessageBase& request) {
    std::string text;
    if (!requestedText(change.call, request, EVGui::SetVMDynamicContentReqFields::diskFilters, text)) return false;
    const std::string old = storedText(subclientId, kDiskFilterList);
    if (old == text) return true;
    if (!change.store(subclientId, kDiskFilterList, text)) return false;
    static const char* const kKinds[] = {"Pattern", "DeviceNode", "DataStore", "Label"};
    const std::vector<std::string> oldTexts = diskFilterTexts(old), newTexts = diskFilterTexts(text);
    for (size_t n = 0; n < 4; ++n)
        if (oldTexts[n] != newTexts[n]) change.audits.push_back({subclientId, kKinds[n], oldTexts[n], newTexts[n]});
    return true;
}

// Decodes a stored list for a transfer; an empty text is an empty list. A
// text that does not decode ends the transfer with code 0, nothing changed.
bool decodeStored(XmlCall& call, const std::string& text, Entity& entity, const char* failureLine) {
    if (text.empty()) return true;
    if (int rc = entity.unserialize(text)) {
        call.event.Error(call.frame.tag, failureLine, rc);
        call.respondGeneric();
        return false;
    }
    return true;
}

bool serialized(XmlCall& call, const Entity& entity, std::string& text) {
    if (int rc = entity.serialize(text, false)) {
        answerUnencoded(call, rc);
        return false;
    }
    return true;
}

long fetchFailure(XmlCall& call, const char* text) {
    call.event.Error(call.frame.tag, "%s", text);
    return call.fail(std::string(text));
}

// Sets a non-empty stored list as `field` of the answer; false when it does not decode.
bool answerStored(XmlCall& call, const std::string& text, const FkField& field, FkMessageBase& response) {
    if (text.empty()) return true;
    FkMessageBase list(field.childSet, field.childClass);
    if (int rc = list.unserialize(text)) {
        call.event.Error(call.frame.tag, "Error [%d] returned from unserialize vm dynamic content XML", rc);
        return false;
    }
    response.setObjectAccessor(field, list);
    return true;
}

uint32_t idField(const FkMessageBase& message, const FkField& field) {
    return static_cast<uint32_t>(message.getint64(field));
}

// Runs a set or a transfer: the handler returns the reply's code, that of a
// failure the worker answered too, after the answer is logged at level 10.
template <class Worker>
long runChange(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase& request, Worker&& worker) {
    long answered = 0;
    const long result = runXmlFrame(frame, info, xml, &request, [&](XmlCall& call) -> long {
        const long rc = worker(call);
        answered = call.failureAnswered ? call.failureCode : 0;
        return rc;
    });
    EvDebug::DebugLvl(frame.tag, 10, "serialized xml [%s]", xml.c_str());
    return result != 0 ? result : answered;
}

}  // namespace

long VirtualizationHandlers::getVMDynamicContent(MessageInfo* info, std::string& xml) {
    EVGui::GetVMDynamicContentReq request;
    return runXmlFrame(kGetContent, info, xml, &request, [&](XmlCall& call) -> long {
        namespace R = EVGui::GetVMDynamicContentRspFields;
        EVGui::GetVMDynamicContentRsp response;
        const unsigned long subclientId = idField(request, EVGui::GetVMDynamicContentReqFields::subclientId);
        if (subclientId == 0) {
            call.event.Error(call.frame.tag, "%s", "Error request is missing subclient Id.");
            return call.respondOrLeaveEmpty(response, kContentUnencoded);
        }
        std::string content, filters, disks;
        if (readStored(subclientId, kContentList, content) != 0)
            return fetchFailure(call, "Failed to fetch vm dynamic contents");
        if (readStored(subclientId, kFilterList, filters) != 0) return fetchFailure(call, "Failed to fetch vm filters");
        if (readStored(subclientId, kDiskFilterList, disks) != 0)
            return fetchFailure(call, "Failed to fetch disk filters");
        if (!answerStored(call, content, R::content, response) || !answerStored(call, filters, R::filters, response) ||
            !answerStored(call, disks, R::diskFilters, response))
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        return call.respondOrLeaveEmpty(response, kContentUnencoded);
    });
}

long VirtualizationHandlers::setVMDynamicContent(MessageInfo* info, std::string& xml) {
    EVGui::SetVMDynamicContentReq request;
    return runChange(kSetContent, info, xml, request, [&](XmlCall& call) -> long {
        namespace R = EVGui::SetVMDynamicContentReqFields;
        const unsigned long subclientId = idField(request, R::subclientId);
        call.event.DebugLvl(call.frame.tag, 10, "recvd request for subclient[%d] ", static_cast<int>(subclientId));
        xml.clear();
        if (subclientId == 0) {
            call.event.Error(call.frame.tag, "Subclient id [%d] is invalid", static_cast<int>(subclientId));
            return call.answerFailure(1, "Subclient id is invalid");
        }
        ContentChange change{call, *this, {}, {}, {}, nullptr};
        if (!openSubclient(change, info, subclientId)) return 0;

        if (!setRuleList(change, subclientId, request, R::content, kContentList, "Content", true) ||
            !setRuleList(change, subclientId, request, R::filters, kFilterList, "Filter", false) ||
            !setDiskFilters(change, subclientId, request))
            return 0;

        const bool commented = change.writeAudits();
        std::string name;
        Subclient subclient(subclientId);
        if (subclient.lookup() == 0) subclient.getSubclientName(name, nullptr);
        if (name == KZ_DO_NOT_BACKUP) change.alert.setSubClientId(0, nullptr);
        if (commented) change.alert.sendAlert(10, 16, 0);
        return call.respondGeneric();
    });
}

long VirtualizationHandlers::transferVMDynamicContent(MessageInfo* info, std::string& xml) {
    EVGui::TransferVMDynamicContentReq request;
    return runChange(kTransferContent, info, xml, request, [&](XmlCall& call) -> long {
        namespace R = EVGui::TransferVMDynamicContentReqFields;
        const unsigned long sourceId = idField(request, R::sourceSubclientId),
                            destinationId = idField(request, R::destinationSubclientId);
        call.event.DebugLvl(call.frame.tag, 10, "recvd request for subclient[%d] ", static_cast<int>(destinationId));
        xml.clear();
        Entity* contentEntries = request.getObjectAccessor<Entity>(false, R::content);
        Entity* filterEntries = request.getObjectAccessor<Entity>(false, R::filters);
        if (!contentEntries && !filterEntries) {
            call.event.Error(call.frame.tag, "%s", "Transfer Request Message didn't have content or filters defined");
            return call.respondGeneric();
        }
        ContentChange change{call, *this, {}, {}, {}, &kContentList};
        if (!openSubclient(change, info, destinationId)) return 0;
        const bool moving = request.getint64(R::move) != 0;
        if (moving) {
            // The alert keeps the destination's path; only the subclient changes.
            change.alert.setSubClientId(static_cast<long>(sourceId), nullptr);
            std::string refusal;
            if (!ValidateSubclientSecurityCheck(info, &change.alert, call.frame.tag, "Subclient Properties", &refusal))
                return call.answerFailure(1, refusal);
        }

        const auto holdsList = [](Entity* entity) {
            return entity && entity->getlistobject<Entity>(EntityFields::children, false) != nullptr;
        };
        const bool contentMode = holdsList(contentEntries);
        if (!contentMode && !holdsList(filterEntries)) return call.respondGeneric();
        Entity& incoming = contentMode ? *contentEntries : *filterEntries;
        const StoredList& destinationList = contentMode ? kContentList : kFilterList;
        const StoredList& sourceList =
            contentMode && request.getint64(R::fromSourceFilters) == 0 ? kContentList : kFilterList;

        const std::string oldDestination = storedText(destinationId, destinationList);
        Entity destination;
        if (!decodeStored(call, oldDestination, destination, "Error[%d] while unserializing oldDestDataItemStr "))
            return 0;
        std::string oldSource;
        Entity source;
        if (moving) {
            oldSource = storedText(sourceId, sourceList);
            if (!decodeStored(call, oldSource, source, "Error[%d] while unserializing oldSrcDataItemStr ")) return 0;
        }
        std::vector<Entity>& held = entriesOf(destination);
        std::vector<Entity>& sourceEntries = entriesOf(source);
        const auto takeFromSource = [&](const Entity& entry) {
            if (!moving) return;
            for (auto it = sourceEntries.begin(); it != sourceEntries.end(); ++it)
                if (*it == entry) {
                    sourceEntries.erase(it);
                    return;
                }
        };
        bool changed = false;
        if (!held.empty()) {
            for (const Entity& entry : entriesOf(incoming)) {
                bool present = false;
                for (const Entity& heldEntry : held) present = present || heldEntry == entry;
                if (present) continue;
                held.push_back(entry);
                changed = true;
                takeFromSource(entry);
            }
        } else {
            destination = incoming;
            changed = true;
            for (const Entity& entry : entriesOf(incoming)) takeFromSource(entry);
        }
        const char* kind = contentMode ? "Content" : "Filter";
        if (changed) {
            std::string text;
            if (!serialized(call, destination, text) || !change.store(destinationId, destinationList, text)) return 0;
            change.audits.push_back({destinationId, kind, oldDestination, text});
        }
        if (moving) {
            std::string text;
            if (!serialized(call, source, text) || !change.store(sourceId, sourceList, text)) return 0;
            change.audits.push_back({sourceId, kind, oldSource, text});
        }
        change.writeAudits();
        return call.respondGeneric();
    });
}
