// Which storage policy each subclient writes to, in bulk: the list the user
// may see (a document the server database builds), and a change of many
// subclients at once. An entry of a change names one subclient, every
// subclient of a backup set, or every subclient of an instance; the whole
// change is one transaction, audited per subclient, then alerted once and
// followed by synthetic full backups of the subclients named directly.

#include "Db/Proc/GetSubclientArchiveGroupAssocList.h"
#include "Db/Proc/GetSubclientArchiveGroupAssocListForClients.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/EntityCommit.h"
#include "db/wrappers/SprocWrapper.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "subclient/EvSubClient.h"

#include <list>
#include <string>

namespace {

constexpr const char* kGetTag = "onMsgGetSubclientAndStoragePolicyList";
constexpr const char* kSetTag = "onMsgSetSubclientAndStoragePolicyList";
constexpr unsigned long kHalvorn = 2;
constexpr long kAlertId = 1020, kAlertCondition = 7;
constexpr unsigned long kChangedComment = 0x5300010F, kNamedChangesComment = 0x530001B5,
                        kListedChangesComment = 0x530001B6;
constexpr size_t kNamesSize = 5120;

constexpr auto kGetAssociations =
    XmlFrame::console(kGetTag).sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem);
constexpr auto kSetAssociations =
    XmlFrame::console(kSetTag).sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem);

using Entry = EVGui::SubclientArchiveGroupAssociation;
namespace EntryField = EVGui::SubclientArchiveGroupAssociationFields;

template <class Proc, class Proc_t, class... Inputs>
long answerDocument(XmlCall& call, const Inputs&... inputs) {
    SprocWrapper<Proc, Proc_t> procedure(kGetTag, nullptr);
    procedure.getCursor()->setValues(inputs...);
    if (int rc = procedure.getXMLFromCursor(call.xml, nullptr, true, true)) {
        EvDebug::Error(kGetTag, "ErrorCode [%d] returned from GetSubclientArchiveGroupAssocList Procedure.", rc);
        return call.fail(Msg::SubclientPoliciesNotRead);
    }
    return 0;
}

// How an entry names its subclients.
enum class Scope { BackupSet = 1, Instance = 2, Named = 3 };

// The log lines of a refused and of a made change, by scope.
const char* const kRefusedLines[] = {"1. Cannot modify Storage Policy for Subclient [%s] - [%lu], return code [%d].",
                                     "2. Cannot modify Storage Policy for Subclient [%s] - [%lu], return code[%d].",
                                     "3. Cannot modify Storage Policy for Subclient [%s] - [%lu], return code[%d]."};
const char* const kChangedLines[] = {
    "1. [%s] Storage policy modified for subclient id [%lu] changed from SP id [%d] to [%s]",
    "2. [%s] Storage policy modified for subclient id [%lu] changed from SPid [%d] to [%s]",
    "3. [%s] Storage policy modified for subclient id [%lu] changed from SP id[%d] to [%s]"};

// One change request: its entries in order, on one transaction.
class PolicyChange {
public:
    PolicyChange(EntityCommitHandlers& manager, XmlCall& call, DBtran& tran)
        : m_manager(manager), m_call(call), m_tran(tran), m_external(0) {
        m_alert.setAlert(kAlertId, nullptr);
        m_alert.setCondition(kAlertCondition);
        m_alert.setWhomId(static_cast<long>(call.userId), nullptr);
        m_alert.SetComments(kChangedComment);
        m_subclients.m_answersOnSocket = false;
    }

    // 0, or the failure's code with its text set; the caller rolls back.
    long apply(const Entry& entry) {
        m_entry = &entry;
        m_clientId = id(EntryField::clientId);
        m_appType = id(EntryField::appTypeId);
        m_instanceId = id(EntryField::instanceId);
        m_backupSetId = id(EntryField::backupsetId);
        m_subclientId = id(EntryField::subclientId);
        m_policy = static_cast<int>(id(EntryField::storagePolicyId));
        m_scope = m_instanceId != 0 && m_subclientId == 0 ? (m_backupSetId != 0 ? Scope::BackupSet : Scope::Instance)
                                                          : Scope::Named;
        if (m_call.security.canManageApplication(m_call.userId, kHalvorn, m_clientId, m_appType, m_instanceId,
                                                 m_backupSetId, m_subclientId) != 1)
            return m_call.refused();
        const bool log = entry.getstring(EntryField::copyType) == "log";
        const bool split = m_scope != Scope::Named || AppTypeSet::logCopyAgents(m_appType);
        m_dataPolicy = log && split ? 0 : m_policy;
        m_logPolicy = !log && split ? 0 : m_policy;
        return m_scope == Scope::Named ? applyNamed() : applyListed();
    }

    // After the commit: the synthetic full backups asked for and the alert.
    void finish(bool syntheticFull, bool anyEntry) {
        if (syntheticFull && !m_syntheticFull.empty()) {
            std::string error;
            if (JMAppMgr::submitSyntheticFullForSCList(m_syntheticFull, nullptr, &error) != 0)
                EvDebug::Error(kSetTag, "%s", error.c_str());
        }
        if (!m_namedNames.empty()) {
            m_alert << m_namedNames;
            m_alert.SetComments(kNamedChangesComment);
        }
        if (!m_listedNames.empty()) {
            m_alert << m_listedNames;
            m_alert.SetComments(kListedChangesComment);
        }
        if (anyEntry && !m_alert.getEventMsgList().empty()) m_alert.sendAlert(0, 0, 0);
    }

private:
    unsigned long id(const FkField& field) const { return static_cast<unsigned long>(m_entry->getint64(field)); }
    std::string text(const FkField& field) const { return m_entry->getstring(field); }
    int scopeIndex() const { return static_cast<int>(m_scope) - 1; }

    long applyNamed() {
        ApplicationId identity(kHalvorn, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId, &m_tran);
        return applyTo(identity, m_backupSetId, m_subclientId);
    }

    long applyListed() {
        std::list<std::string> applications;
        const unsigned long backupSetId = m_scope == Scope::BackupSet ? m_backupSetId : 0;
        if (int rc = ClientApplicationList::getApplications(applications, kHalvorn, m_clientId, m_appType, m_instanceId,
                                                            backupSetId, &m_tran, false)) {
            EvDebug::Error(kSetTag, "ErrorCode [%d] returned from getApplications.", rc);
            return m_call.fail(std::string());
        }
        for (const std::string& application : applications) {
            ApplicationId identity(application, &m_tran);
            AppIdInfo ids;
            identity.getAppIdInfo(ids);
            const auto subclientId = static_cast<unsigned long>(ids.subclientId);
            if (identity.getApplicationId(&m_tran) != 0) return refusedChange(subclientId, 0);
            if (m_scope == Scope::Instance && AppTypeSet::db2Agents(m_appType) && !commandLineSubclient(identity))
                continue;
            if (long failed = applyTo(identity, static_cast<unsigned long>(ids.backupSetId), subclientId))
                return failed;
        }
        return 0;
    }

    // Unreadable counts as a command-line subclient; a mark never set, as none.
    bool commandLineSubclient(ApplicationId& identity) {
        bool commandLine = true;
        SubclientConf* subclient = identity.getSubclient();
        if (!subclient || subclient->lookup(&m_tran) != 0) return true;
        return subclient->isCommandLineSubclient(commandLine, &m_tran) == kEntityNotFound ? false : commandLine;
    }

    long applyTo(ApplicationId& identity, unsigned long backupSetId, unsigned long subclientId) {
        int previous = 0;
        const int result = m_subclients.addStoragePoliciesForSubclient(m_call.info, kHalvorn, &identity, m_dataPolicy,
                                                                       m_logPolicy, true, &previous, &m_tran, true);
        if (result == EvSubClient::kPoliciesRefused) return refusedChange(subclientId, result);
        if (result != EvSubClient::kPoliciesUnchanged) record(backupSetId, subclientId, previous);
        if (m_scope == Scope::Named) m_syntheticFull.push_back(subclientId);
        return 0;
    }

    long refusedChange(unsigned long subclientId, int result) {
        const std::string name = text(EntryField::subclientName);
        EvDebug::Error(kSetTag, kRefusedLines[scopeIndex()], name.c_str(), subclientId, result);
        return m_call.fail(m_scope == Scope::Named ? std::string(m_subclients.getErrorMsg()) : std::string());
    }

    // The audit record of one changed subclient, its names for the alert.
    void record(unsigned long backupSetId, unsigned long subclientId, int previous) {
        std::string clientName = text(EntryField::clientName), agentName = text(EntryField::appName),
                    third = text(EntryField::instanceName), fourth = text(EntryField::backupsetName);
        m_manager.createAuditTrailWhenChangeStoragePolicy(
            kHalvorn, m_call.userId, m_policy, previous, clientName.data(), agentName.data(),
            static_cast<long>(m_instanceId), static_cast<long>(backupSetId), static_cast<long>(subclientId),
            third.data(), fourth.data(), nullptr, nullptr, &m_tran);
        char names[kNamesSize] = {};
        m_external.getNames(names, kHalvorn, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId,
                            &m_tran);
        std::string& collected = m_scope == Scope::Named ? m_namedNames : m_listedNames;
        if (!collected.empty()) collected += ";";
        collected += names;
        const std::string copyType = text(EntryField::copyType), policyName = text(EntryField::storagePolicyName);
        EvDebug::DebugLvl(kSetTag, 7, kChangedLines[scopeIndex()], copyType.c_str(), subclientId, previous,
                          policyName.c_str());
    }

    EntityCommitHandlers& m_manager;
    XmlCall& m_call;
    DBtran& m_tran;
    EvSubClient m_subclients;
    EvExternal m_external;
    EvAlertEx m_alert;
    const Entry* m_entry = nullptr;
    Scope m_scope = Scope::Named;
    unsigned long m_clientId = 0, m_appType = 0, m_instanceId = 0, m_backupSetId = 0, m_subclientId = 0;
    int m_policy = 0, m_dataPolicy = 0, m_logPolicy = 0;
    std::string m_namedNames, m_listedNames;
    std::list<unsigned long> m_syntheticFull;
};

}  // namespace

long EntityCommitHandlers::onMsgGetSubclientAndStoragePolicyList(MessageInfo* info, std::string& xml) {
    EVGui::GetSubclientAndStoragePolicyListReq request;
    return runXmlFrame(kGetAssociations, info, xml, &request, [&](XmlCall& call) -> long {
        const auto user = static_cast<int>(call.userId);
        auto* clients = request.getlistobject<KzEntities::ClientEntity>(
            EVGui::GetSubclientAndStoragePolicyListReqFields::clients, false);
        if (clients && !clients->empty()) {
            const std::string text = call.xml;
            return answerDocument<GetSubclientArchiveGroupAssocListForClients,
                                  GetSubclientArchiveGroupAssocListForClients_t>(call, user, text.c_str());
        }
        return answerDocument<GetSubclientArchiveGroupAssocList, GetSubclientArchiveGroupAssocList_t>(call, user);
    });
}

long EntityCommitHandlers::onMsgSetSubclientAndStoragePolicyList(MessageInfo* info, std::string& xml) {
    EVGui::SetSubclientAndStoragePolicyListReq request;
    return runXmlFrame(kSetAssociations, info, xml, &request, [&](XmlCall& call) -> long {
        FrameTransaction& tran = call.transaction();
        if (int rc = tran.start()) {
            EvDebug::Error(kSetTag, "ErrorCode [%d] returned from startTran.", rc);
            return call.fail(std::string());
        }
        const bool syntheticFull =
            request.getint64(EVGui::SetSubclientAndStoragePolicyListReqFields::runSyntheticFull) != 0;
        const auto* entries =
            request.getlistobject<Entry>(EVGui::SetSubclientAndStoragePolicyListReqFields::associations, false);
        PolicyChange change(*this, call, tran);
        if (entries) {
            for (const Entry& entry : *entries) {
                if (long failed = change.apply(entry)) {
                    tran.rollback();
                    return failed;
                }
            }
        }
        if (int rc = tran.commit()) {
            EvDebug::Error(kSetTag, "ErrorCode [%d] returned from commitTran.", rc);
            tran.rollback();
            return call.fail(std::string());
        }
        change.finish(syntheticFull, entries && !entries->empty());
        return call.respondGeneric();
    });
}
