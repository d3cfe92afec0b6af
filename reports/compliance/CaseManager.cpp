// The case manager of a case: a reference-copy pseudo client named after the
// case and its creator, whose agents' default subclients take the case's
// storage policy and retention and, through PopulateCaseManagerAssociations,
// the case as their reference-copy association.

#include "Db/Proc/AppUpdateSubclient.h"
#include "Db/Proc/PopulateCaseManagerAssociations.h"
#include "catalogue/RefCopyClientType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsCompliance.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/security/PseudoClientRights.h"
#include "reports/compliance/ReportsComplianceHandlers.h"
#include "reports/compliance/SubclientAudit.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

namespace Request = Qr8ContentIndexing::CaseManagerClientReqFields;
namespace Case = Qr8ContentIndexing::CaseInfoFields;
namespace Definition = Qr8ContentIndexing::Record382Fields;
namespace Generic = KzEntities::GenericEntityFields;

constexpr const char* kTag = "CreateCaseManager";
constexpr int kFailed = 11036;
constexpr long long kCreate = 1, kReferenceCopyClient = 14;
constexpr unsigned long kDefaultAgents[] = {33, 29, 54};
constexpr long kLocalHalvorn = 2;
// The client table keeps a name of at most this many bytes.
constexpr std::size_t kMaxClientName = 510;

// One changed association: the subclient's entity, the association before and after.
struct AuditCMSubclient {
    std::string subclientEntity, oldAssocXml, newAssocXml;
};

// The handler's end: the status, with the XML text cleared and the error text set.
struct Failure {
    int status;
    const char* text;
};

std::vector<KzEntities::JOVEntity> agentsOf(Qr8ContentIndexing::CaseInfo& info) {
    const auto* named = info.getlistobject<KzEntities::JOVEntity>(Case::agents, false);
    if (named && !named->empty()) return *named;
    std::vector<KzEntities::JOVEntity> defaults;
    for (unsigned long appType : kDefaultAgents)
        defaults.emplace_back().setint64(KzEntities::JOVEntityFields::appTypeId, static_cast<int64_t>(appType));
    return defaults;
}

// The pseudo-client request of a case manager named `clientName`.
App::CreatePseudoClientRequest pseudoClientRequest(const std::string& clientName, unsigned long userId,
                                                   unsigned long localeId, bool indexed,
                                                   const std::vector<KzEntities::JOVEntity>& agents) {
    App::CreatePseudoClientRequest request;
    namespace Create = App::CreatePseudoClientRequestFields;
    namespace Header = KzEntities::ProcessingInstructionInfoFields;
    request.getObjectAccessor(true, Create::client)->setstring(Generic::clientName, clientName);
    FkMessageBase* kind = request.getObjectAccessor(true, Create::options);
    kind->setint64(App::Record161Fields::value, kReferenceCopyClient);
    FkMessageBase* settings = kind->getObjectAccessor(true, App::Record161Fields::clientSettings);
    settings->setint64(App::Record162Fields::indexing, indexed ? 2 : 1);
    settings->setlistobject(App::Record162Fields::agents, agents);
    FkMessageBase* header = request.getObjectAccessor(true, Create::header);
    header->getObjectAccessor(true, Header::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(userId));
    header->getObjectAccessor(true, Header::locale)
        ->setint64(KzEntities::LocaleEntityFields::locale, static_cast<int64_t>(localeId));
    header->getObjectAccessor(true, Header::flags)->setint64(KzEntities::Record70Fields::flag4, 1);
    return request;
}

class CaseManagerCreation {
public:
    CaseManagerCreation(unsigned long localeId, unsigned long userId, std::string& xml, std::string& error,
                        DBtran* tran)
        : m_localeId(localeId), m_userId(userId), m_xml(xml), m_error(error), m_tran(tran) {}

    int run() {
        Qr8ContentIndexing::CaseManagerClientReq request;
        FkMessageBase* info = nullptr;
        FkMessageBase* definition = nullptr;
        if (request.unserialize(m_xml) == 0 && (info = request.getObjectAccessor(false, Request::caseInfo)))
            definition = info->getObjectAccessor(false, Case::definition);
        const std::string caseName = definition ? definition->getstring(Definition::caseName) : "";
        if (caseName.empty()) return fail({kFailed, "XML Message unserilization failed"});
        const std::string clientName = caseName + "_CM_" + std::to_string(m_userId);
        if (clientName.size() > kMaxClientName) {
            EvDebug::Error(kTag, "Case manager name [%s] is longer than a client name may be", clientName.c_str());
            return fail({kFailed, "The case manager's client name is too long"});
        }
        const PseudoClientRight right = pseudoClientRight(m_userId, kLocalHalvorn, m_tran);
        if (!right.allowed) {
            EvDebug::Error(kTag, "User [%lu] may not create case managers: %s", m_userId, right.refusal.c_str());
            return fail({static_cast<int>(Msg::GUIMSG_SECURITYERR), right.refusal.c_str()});
        }
        auto& caseInfo = static_cast<Qr8ContentIndexing::CaseInfo&>(*info);
        const bool indexed = caseInfo.getint64(Case::indexing) != 0;
        const std::vector<KzEntities::JOVEntity> agents = agentsOf(caseInfo);
        const FkMessageBase* policy = definition->getObjectAccessor(false, Definition::storagePolicy);
        const long storagePolicyId =
            policy ? static_cast<long>(policy->getint64(KzEntities::StoragePolicyEntityFields::storagePolicyId)) : 0;
        std::string caseText;
        if (info->serialize(caseText, false) != 0) return fail({kFailed, "XML Message serilization failed"});

        App::CreatePseudoClientResponse created;
        unsigned long clientId = 0;
        if (request.getint64(Request::operation) == kCreate) {
            if (int status = createClient(pseudoClientRequest(clientName, m_userId, m_localeId, indexed, agents),
                                          created, clientId))
                return status;
        } else {
            const FkMessageBase* manager = definition->getObjectAccessor(false, Definition::caseManager);
            clientId =
                manager ? static_cast<unsigned long>(manager->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
            if (clientId == 0) return fail({kFailed, "Failed to get the CaseManager ClientId in the input request"});
        }
        configureClient(clientId, caseName, indexed, request.getint64(Request::webSearchServerId));
        for (const KzEntities::JOVEntity& agent : agents)
            if (int status = prepareDefaultSubclient(
                    clientId, static_cast<unsigned long>(agent.getint64(KzEntities::JOVEntityFields::appTypeId)),
                    storagePolicyId))
                return status;
        std::vector<AuditCMSubclient> changed;
        if (int status = populateAssociations(clientId, caseText, changed)) return status;
        for (const AuditCMSubclient& row : changed) audit(row);
        return answer(request.getint64(Request::operation) == kCreate, created);
    }

private:
    int fail(const Failure& failure) {
        m_xml.clear();
        m_error = failure.text;
        return failure.status;
    }

    int createClient(const App::CreatePseudoClientRequest& request, App::CreatePseudoClientResponse& created,
                     unsigned long& clientId) {
        std::string text;
        if (request.serialize(text, false) != 0) return fail({kFailed, "XML Message serilization failed"});
        // The service nests in the dispatcher's transaction: the client goes with a rollback.
        LibConfigAppClientProp service(0, m_tran);
        if (service.createPseudoClient(text, nullptr) != 0) {
            EvDebug::Error(kTag, "Unable to create CaseManager client: %s", service.getErrorMessage().c_str());
            m_xml = text;
            m_error = "Unable to create CaseManager client";
            return kFailed;
        }
        if (created.unserialize(text) != 0) return fail({kFailed, "XML Message unserilization failed"});
        FkMessageBase* response = created.getObjectAccessor(false, App::CreatePseudoClientResponseFields::response);
        const FkMessageBase* entity =
            response ? response->getObjectAccessor(false, App::GenericEntityResponseFields::entity) : nullptr;
        clientId = entity ? static_cast<unsigned long>(entity->getint64(Generic::clientId)) : 0;
        if (clientId == 0) return fail({kFailed, "Unable to create CaseManager client, clientId not set"});
        return 0;
    }

    void configureClient(unsigned long clientId, const std::string& caseName, bool indexed, long long webSearchServer) {
        KZClient client(clientId);
        client.lookup(m_tran);
        client.setDisplayName(caseName);
        client.update(m_tran);
        ClientProperties properties(clientId);
        properties.setInlineReferenceCopy(
            static_cast<int>(indexed ? RefCopyClientType::Indexed : RefCopyClientType::NotIndexed), m_tran);
        if (indexed) properties.setContentIndexing(true, m_tran);
        if (webSearchServer > 0)
            properties.setWebSearchServerForSuperSearch(static_cast<unsigned long>(webSearchServer), m_tran);
    }

    // The agent's default subclient takes the storage policy (when one is
    // named) and keeps no item past its expiry.
    int prepareDefaultSubclient(unsigned long clientId, unsigned long appType, long storagePolicyId) {
        unsigned long subclientId = 0;
        ClientApplicationList::getDefaultSubclient(clientId, appType, subclientId, m_tran);
        if (subclientId == 0) {
            EvDebug::Error(kTag, "No default subclient of agent [%lu] on case manager [%lu]: not prepared", appType,
                           clientId);
            return 0;
        }
        if (storagePolicyId != 0) {
            SprocWrapper<AppUpdateSubclient, AppUpdateSubclient_t> update(kTag, m_tran);
            update.getCursor()->setValues(static_cast<int>(subclientId), 4, "", 0, static_cast<int>(storagePolicyId),
                                          static_cast<int>(storagePolicyId), static_cast<int>(std::time(nullptr)));
            if (getOneRow(update.getCursor(), false, -1, 0) != 0) {
                EvDebug::Error(kTag,
                               "AppUpdateSubclientProc failed to set databackup SP [%ld], logBackup SP[%ld] for "
                               "subclient[%ld], error returned is[%s]",
                               storagePolicyId, storagePolicyId, static_cast<long>(subclientId),
                               update.getDataPtr()->errString);
                m_xml.clear();
                m_error = "Unable to create CaseManager client";
                return static_cast<int>(Msg::GUIMSG_DBERROR);
            }
        }
        Subclient subclient(subclientId);
        subclient.setIsKeepItemPastExpiryTime(false, m_tran);
        subclient.setItemPastExpiryDays(-1, m_tran);
        return 0;
    }

    int populateAssociations(unsigned long clientId, const std::string& caseText,
                             std::vector<AuditCMSubclient>& changed) {
        PopulateCaseManagerAssociations associations(m_tran);
        EvDebug::DebugLvl(kTag, 8, "Calling PopulateCaseManagerAssociations %d, %s", static_cast<int>(clientId),
                          caseText.c_str());
        associations.setValues(static_cast<int>(clientId), caseText.c_str(), 0);
        int count = 0, status = 0;
        const auto text = [](const char* column) { return std::string(column ? column : ""); };
        while ((status = getNextRow(&associations, &count, -1, 0)) == 0) {
            const auto* row = associations.getDataPtr();
            changed.push_back({text(row->outSubclientEntity), text(row->oldAssocXml), text(row->newAssocXml)});
        }
        if (status == 100) return 0;
        m_xml.clear();
        m_error = "Unable to update CaseManager Subclient associations, Error =" + associations.getErrorStr(status);
        return status;
    }

    void audit(const AuditCMSubclient& row) const {
        KzEntities::SubClientEntity entity;
        entity.unserialize(row.subclientEntity);
        EvDebug::DebugLvl(kTag, 8,
                          "PopulateCaseManagerAssociations response SubclientId[%s], oldAssocXml[%s], newAssocXml[%s]",
                          row.subclientEntity.c_str(), row.oldAssocXml.c_str(), row.newAssocXml.c_str());
        auditSubclientChange(static_cast<int>(Msg::ReferenceCopyAssociationChanged), entity, m_userId, row.oldAssocXml,
                             row.newAssocXml, m_tran);
    }

    int answer(bool createdNow, App::CreatePseudoClientResponse& created) {
        Qr8ContentIndexing::CaseManagerClientResp response;
        namespace Answer = Qr8ContentIndexing::CaseManagerClientRespFields;
        FkMessageBase* reply =
            createdNow ? created.getObjectAccessor(false, App::CreatePseudoClientResponseFields::response) : nullptr;
        if (reply) {
            response.setObjectAccessor(Answer::response, *reply);
        } else {
            FkMessageBase* none = response.getObjectAccessor(true, Answer::response);
            none->setint64(App::GenericEntityResponseFields::errorCode, 0);
            none->setstring(App::GenericEntityResponseFields::errorString, "");
        }
        if (response.serialize(m_xml, false) != 0) return fail({kFailed, "XML Message serilization failed"});
        return 0;
    }

    unsigned long m_localeId, m_userId;
    std::string& m_xml;
    std::string& m_error;
    DBtran* m_tran;
};

}  // namespace

int ReportsComplianceHandlers::CreateCaseManager(unsigned long, unsigned long, unsigned long localeId,
                                                 unsigned long userId, std::string& xml, std::string& error,
                                                 DBtran* tran) {
    EvDebug::DebugLvl(kTag, 8, "Input request for CaseManager creation[%s]", xml.c_str());
    const int status = CaseManagerCreation(localeId, userId, xml, error, tran).run();
    EvDebug::DebugLvl(kTag, 8, "output request for CaseManager creation[%s]", xml.c_str());
    return status;
}
