// The Milvane mailbox configuration: the association update through its
// procedure and, for Milvane SMTP mailboxes (discover type 6), the role of
// their mail servers and the users and settings each server's dashboard
// holds; a request the dashboard does not take goes to the work queue.

#include "Db/Proc/AppEmailConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppEmailConfigPolicyAssocUpdateInfo.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityCheck.h"
#include "reports/mail/EmailAssociationsAnswer.h"
#include "reports/mail/MailDashboard.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace Policy = Jov::EmailPolicyAssociationFields;
namespace Mailbox = Jov::MilvaneMailboxInfoFields;

constexpr const char* kTag = "long int EvAppMgr::updateMilvaneConfiguration(MessageInfo*, std::string&)";
constexpr unsigned long kLocalHalvorn = 2;
constexpr long long kMilvaneSmtp = 6;
constexpr long long kPlainType = 1;
constexpr long long kRemoveUsers = 1;
constexpr long kProcedureFailed = -1;
constexpr int kMailServerRoleChangeToken = 22;  // WORK_TOKEN_MAILSERVER_ROLE_CHANGE
constexpr int kMailServerRole = 2;
// 5#5 of the association: the operation of an update.
const FkField& kOperation = Policy::storeFirst;

Jov::EmailPolicyAssociation* associationOf(Jov::UpdateEmailPolicyAssociationReq& request) {
    return request.getObjectAccessor<Jov::EmailPolicyAssociation>(
        false, Jov::UpdateEmailPolicyAssociationReqFields::association);
}

KzEntities::SubClientEntity* subclientOf(Jov::EmailPolicyAssociation* association) {
    return association ? association->getObjectAccessor<KzEntities::SubClientEntity>(false, Policy::subclient)
                       : nullptr;
}

// The update needs the management of the subclient's agent.
bool mayManageMailboxSubclient(XmlCall& call) {
    KzEntities::SubClientEntity* subclient =
        subclientOf(associationOf(call.requestAs<Jov::UpdateEmailPolicyAssociationReq>()));
    if (!subclient) return true;  // nothing to update: the procedure answers so
    ApplicationId id(kLocalHalvorn,
                     static_cast<uint32_t>(subclient->getint64(KzEntities::SubClientEntityFields::subclientId)));
    if (id.getApplicationId() != 0) return false;
    AppIdInfo place;
    id.getAppIdInfo(place);
    return call.security.canManageApplication(call.userId, kLocalHalvorn, static_cast<long>(place.clientId),
                                              static_cast<long>(place.appTypeId), static_cast<long>(place.instanceId),
                                              static_cast<long>(place.backupSetId),
                                              static_cast<long>(place.subclientId)) == 1;
}

constexpr auto kUpdateMilvane =
    XmlFrame::ownResponse(kTag, emailAssociationsAnswer)
        .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem, App::RegisterSubsystem)
        .onLayerFailure(kXmlAnsweredStepCodes)
        .lines(
            kDefaultLines.withDecode("ErrorCode [%d] return from Jov::UpdateEmailPolicyAssociationReq::unserialize."))
        .rights(mayManageMailboxSubclient);

void setStatus(Jov::EmailAssociationsResp& response, long code, const std::string& text) {
    setNestedJovGenericResponse(response, Jov::EmailAssociationsRespFields::response, code, text);
}

long statusOf(Jov::EmailAssociationsResp& response, std::string& text) {
    auto* status = response.getObjectAccessor<Jov::GenericResp>(false, Jov::EmailAssociationsRespFields::response);
    return status ? genericResponseCode(*status, &text) : 0;
}

std::string userNameOf(const std::string& smtpAddress) {
    const size_t at = smtpAddress.find('@');
    return at == std::string::npos ? std::string() : smtpAddress.substr(0, at);
}

std::string guidOf(Jov::MilvaneMailboxInfo& mailbox) {
    auto* user = mailbox.getObjectAccessor<KzEntities::UserEntity>(false, Mailbox::user);
    return user ? user->getstring(KzEntities::UserEntityFields::userGUID) : std::string();
}

Jov::MilvaneMailboxInfo* mailboxOf(Jov::EmailAssociation& association) {
    return association.getObjectAccessor<Jov::MilvaneMailboxInfo>(false, Jov::EmailAssociationFields::milvaneMailbox);
}

// The procedure's XML for one input text: 0, or the wrapper's failure.
template <class Procedure, class Record>
int runProcedure(const std::string& input, std::string& output) {
    SprocWrapper<Procedure, Record> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(input.c_str());
    return procedure.getXMLFromCursor(output, nullptr, false, true);
}

// The associations stored before the update: 0, or the answer's code (set).
long previousAssociations(Jov::UpdateEmailPolicyAssociationReq& request, Jov::EmailAssociationsResp& response,
                          std::vector<Jov::EmailAssociation>& previous) {
    Jov::GetEmailPolicyAssociationReq get;
    if (auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
            false, Jov::UpdateEmailPolicyAssociationReqFields::header))
        get.setObjectAccessor(Jov::GetEmailPolicyAssociationReqFields::header, *header);
    if (auto* association = associationOf(request))
        get.setObjectAccessor(Jov::GetEmailPolicyAssociationReqFields::association, *association);
    get.setint64(Jov::GetEmailPolicyAssociationReqFields::discoverType, kMilvaneSmtp);
    get.setint64(Jov::GetEmailPolicyAssociationReqFields::field4, 1);
    std::string input, output;
    if (int rc = get.serialize(input)) {
        EvDebug::Error(kTag, "ErrorCode [%ldd] return from Jov::EmailConfigPolicyAssocGetInfoProc::serialize.",
                       static_cast<long>(rc));
        input.clear();
    }
    if (runProcedure<AppEmailConfigPolicyAssocGetInfo, AppEmailConfigPolicyAssocGetInfo_t>(input, output) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to get XML string from EmailConfigPolicyAssocGetProc");
        setStatus(response, kProcedureFailed, "");
        return kProcedureFailed;
    }
    Jov::GetEmailAssociationsResp stored;
    if (int rc = stored.unserialize(output)) {
        EvDebug::Error(kTag, "ErrorCode [%ld] return from Jov::EmailAssociationsResp::unserialize.",
                       static_cast<long>(rc));
        setStatus(response, rc, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
        return rc;
    }
    if (auto* list =
            stored.getlistobject<Jov::EmailAssociation>(Jov::GetEmailAssociationsRespFields::associations, false))
        previous = *list;
    return 0;
}

// The associations stored after the update.
std::vector<Jov::EmailAssociation> currentAssociations(KzEntities::SubClientEntity* subclient) {
    std::vector<Jov::EmailAssociation> current;
    if (!subclient) {
        EvDebug::Error(kTag, "%s", "Failed to get milvane smtp mailbox associations");
        return current;
    }
    Jov::EmailPolicyAssociation asked;
    asked.setObjectAccessor(Policy::subclient, *subclient);
    std::string error;
    if (EmailPolicyAssociation().getEmailPolicyAssociation(&asked, static_cast<Jov::EmailDiscoverByType>(kMilvaneSmtp),
                                                           &current, error, nullptr) != 0)
        EvDebug::Error(kTag, "Could not retrieve existing email association Error: [%s]", error.c_str());
    return current;
}

// The user name of a previous entry of the mailbox's GUID under another
// address: the user the dashboards must forget first (empty: none).
std::string replacedUserName(const std::string& guid, const std::string& smtpAddress,
                             std::vector<Jov::EmailAssociation>& previous) {
    if (guid.empty()) return {};
    for (Jov::EmailAssociation& association : previous) {
        Jov::MilvaneMailboxInfo* old = mailboxOf(association);
        if (!old || guidOf(*old) != guid) continue;
        const std::string oldAddress = old->getstring(Mailbox::smtpAddress);
        if (oldAddress == smtpAddress) continue;
        if (oldAddress.find('@') == std::string::npos) return {};
        EvDebug::Debug(kTag,
                       "SMTP Address has changed from [%s] to [%s] for user GUID [%s], user entry will be deleted from "
                       "dashboard and new entry will be added",
                       oldAddress.c_str(), smtpAddress.c_str(), guid.c_str());
        return userNameOf(oldAddress);
    }
    return {};
}

// The GUID a stored entry of the same address gives a mailbox without one.
std::string storedGuid(const std::string& smtpAddress, std::vector<Jov::EmailAssociation>& current) {
    for (Jov::EmailAssociation& association : current) {
        Jov::MilvaneMailboxInfo* stored = mailboxOf(association);
        if (!stored) continue;
        const std::string guid = guidOf(*stored);
        const std::string address = stored->getstring(Mailbox::smtpAddress);
        if (guid.empty() || address.empty() || address != smtpAddress) continue;
        EvDebug::DebugLvl(kTag, 7, "found userguid %s for user smtp=%s on OQDB", guid.c_str(), smtpAddress.c_str());
        return guid;
    }
    return {};
}

void queueRoleChange(unsigned long clientId) {
    App::AdvancedClientProperties properties;
    properties.setint64(App::AdvancedClientPropertiesFields::mailServerRole, kMailServerRole);
    std::string parameter;
    if (properties.serialize(parameter) != 0)
        EvDebug::Error(kTag, "%s", "Serialization failed for App::AdvancedClientProperties.");
    if (!CWorkQueueRequest::SubmitWorkQueueRequest(kMailServerRoleChangeToken, clientId, 0, parameter, nullptr, false,
                                                   false, false))
        EvDebug::Error(kTag,
                       "Failed to insert WORK_TOKEN_MAILSERVER_ROLE_CHANGE WorkQueue request for Client Id [%d], "
                       "parameter [%s].",
                       static_cast<int>(clientId), parameter.c_str());
}

// The client's Milvane mail-server role: set when it is off or missing;
// a change (or a value of no meaning) is queued for the client.
void ensureMailServerRole(unsigned long clientId) {
    ClientProperties client(clientId);
    std::string stored;
    char* end = nullptr;
    const bool read = client.getMilvaneMailServerRole(stored, nullptr) == 0;
    const long value = read ? std::strtol(stored.c_str(), &end, 10) : 0;
    if (!read || stored.empty() || *end != '\0' || value == 0) {
        if (client.setMilvaneMailServerRole(kMailServerRole, nullptr) == 0) queueRoleChange(clientId);
    } else if (value != 1 && value != 2) {
        queueRoleChange(clientId);
    }
}

// One client's dashboard requests; its status is that of the last one.
class DashboardRequests {
public:
    DashboardRequests(ReportsMailHandlers& manager, unsigned long clientId, const std::string& host)
        : m_manager(manager),
          m_clientId(clientId),
          m_userUrl("http://" + host + ":1430/api/user"),
          m_settingsUrl("http://" + host + ":1430/api/settings") {}

    void send(bool settings, const char* method, std::string body) {
        EvDebug::DebugLvl(kTag, 7, "Built Json request [%s]", maskedDashboardJson(body).c_str());
        std::string url = settings ? m_settingsUrl : m_userUrl, verb = method, response;
        m_status = m_manager.sendRequestToSMTPDashBoard(m_errorText, url, response, body, verb);
        if (m_status != 0)
            m_status = buildMilvaneUserInfoAndSubmitWorkQueueRequest(url, verb, static_cast<long>(m_clientId), body);
    }
    void deleteUser(const std::string& userName) {
        std::string body;
        buildDeleteMilvaneUserInfo(userName, body);
        send(false, "DELETE", body);
    }
    int status() const { return m_status; }
    const std::string& errorText() const { return m_errorText; }

private:
    ReportsMailHandlers& m_manager;
    unsigned long m_clientId;
    std::string m_userUrl, m_settingsUrl, m_errorText;
    int m_status = 0;
};

struct MailboxValues {
    std::string guid, userName, smtpAddress, replacedUser;
};

void configureClient(ReportsMailHandlers& manager, long long operation, Jov::MilvaneMailboxInfo& mailbox,
                     const MailboxValues& values, Jov::MilvaneClient& entry, Jov::EmailAssociationsResp& response) {
    auto* entity = entry.getObjectAccessor<KzEntities::ClientEntity>(false, Jov::MilvaneClientFields::client);
    if (!entity) return;
    const auto clientId = static_cast<unsigned long>(entity->getint64(KzEntities::ClientEntityFields::clientId));
    ensureMailServerRole(clientId);
    std::string host;
    KZClient(clientId).getNetworkHostname(host, nullptr);
    EvDebug::Debug(kTag, "Got client [%d] with host name [%s].", static_cast<int>(clientId), host.c_str());
    DashboardRequests dashboard(manager, clientId, host);
    if (operation == kRemoveUsers) {
        EvDebug::DebugLvl(kTag, 3, "Building delete user request for userName [%s] smtpAdress [%s].",
                          values.userName.c_str(), values.smtpAddress.c_str());
        dashboard.deleteUser(values.userName);
    } else {
        if (!values.replacedUser.empty()) dashboard.deleteUser(values.replacedUser);
        const auto* credentials = mailbox.getObjectAccessor<Common::UserPassword>(false, Mailbox::credentials);
        const std::string password =
            credentials ? credentials->getpstringobjectByRef(Common::UserPasswordFields::password).value : "";
        const std::string fullName = mailbox.getstring(Mailbox::fullName);
        const std::string description = mailbox.getstring(Mailbox::description);
        const std::string whiteList = mailbox.getstring(Mailbox::whiteListIPs);
        const std::string cacheLocation = entry.getstring(Jov::MilvaneClientFields::cacheLocation);
        const long long size = mailbox.isSet(Mailbox::mailboxSize) ? mailbox.getint64(Mailbox::mailboxSize) : -1;
        EvDebug::DebugLvl(kTag, 3,
                          "Building update user request for userGuid [%s]  userName [%s] fullName [%s] smtpAdress [%s] "
                          "mailboxSize [%lld]  description [%s], whiteListIPs [%s], cacheLocation [%s].",
                          values.guid.c_str(), values.userName.c_str(), fullName.c_str(), values.smtpAddress.c_str(),
                          size, description.c_str(), whiteList.c_str(), cacheLocation.c_str());
        std::string body;
        if (whiteList.empty() && cacheLocation.empty())
            buildUpdateMilvaneUserInfo(values.guid, values.userName, fullName, password, values.smtpAddress,
                                       description, size, body);
        else
            buildUpdateMilvaneUserInfo(values.guid, values.userName, fullName, password, values.smtpAddress,
                                       description, size, whiteList, cacheLocation, body);
        dashboard.send(false, "POST", body);
        const std::string certificateName = mailbox.getstring(Mailbox::certificateName);
        const std::string certificate = mailbox.getstring(Mailbox::certificate);
        const std::string certificatePassword = mailbox.getstring(Mailbox::certificatePassword);
        const bool autoIpGiven = mailbox.isSet(Mailbox::autoIpDetection);
        if (!certificateName.empty() || !certificate.empty() || !certificatePassword.empty() || autoIpGiven) {
            EvDebug::DebugLvl(kTag, 3,
                              "Building Server Settings Manipulations request for certificateFile,certificateName "
                              "[%s],passwordSMTPProp.",
                              certificateName.c_str());
            const int autoIp = autoIpGiven ? (mailbox.getint64(Mailbox::autoIpDetection) != 0 ? 1 : 0) : -1;
            std::string settings;
            buildUpdateMilvaneUserInfo(certificateName, certificate, certificatePassword, autoIp, settings);
            dashboard.send(true, "PUT", settings);
        }
    }
    if (dashboard.status() != 0) {
        EvDebug::Error(kTag, "ErrorCode [%ld] return from sendRequestToSMTPDashBoard. Error [%s]",
                       static_cast<long>(dashboard.status()), dashboard.errorText().c_str());
        setStatus(response, dashboard.status(), dashboard.errorText());
    }
}

}  // namespace

long ReportsMailHandlers::updateMilvaneConfiguration(MessageInfo* info, std::string& xml) {
    Jov::UpdateEmailPolicyAssociationReq request;
    return runXmlFrame(kUpdateMilvane, info, xml, &request, [&](XmlCall& call) -> long {
        Jov::EmailPolicyAssociation* association = associationOf(request);
        auto* discover =
            association ? association->getObjectAccessor<Jov::EmailDiscoverInfo>(false, Policy::discoverInfo) : nullptr;
        const long long operation = association ? association->getint64(kOperation) : 0;
        const long long type = discover && discover->isSet(Jov::EmailDiscoverInfoFields::discoverType)
                                   ? discover->getint64(Jov::EmailDiscoverInfoFields::discoverType)
                                   : kPlainType;
        KzEntities::SubClientEntity* subclient = subclientOf(association);
        Jov::EmailAssociationsResp response;
        std::vector<Jov::EmailAssociation> previous;
        if (type == kMilvaneSmtp && previousAssociations(request, response, previous) != 0)
            return call.respond(response);

        std::string updated;
        if (runProcedure<AppEmailConfigPolicyAssocUpdateInfo, AppEmailConfigPolicyAssocUpdateInfo_t>(call.xml,
                                                                                                     updated) != 0) {
            EvDebug::Error(kTag, "%s", "Error. Failed to get XML string from EmailPolicUpdateProc");
            setStatus(response, kProcedureFailed, "");
            return call.respond(response);
        }
        if (int rc = response.unserialize(updated)) {
            EvDebug::Error(kTag, "ErrorCode [%ld] return from Jov::EmailAssociationsResp::unserialize.",
                           static_cast<long>(rc));
            setStatus(response, rc, call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
            return call.respond(response);
        }
        std::string failure;
        if (const long code = statusOf(response, failure)) {
            EvDebug::Error(
                kTag,
                "ErrorCode [%ld] return from stored procedure AppEmailConfigPolicyAssocUpdateInfo. Got error "
                "[%s]",
                code, failure.c_str());
            return call.respond(response);
        }
        if (type != kMilvaneSmtp) return call.respond(response);

        std::vector<Jov::EmailAssociation> current = currentAssociations(subclient);
        auto* mailboxes =
            discover->getlistobject<Jov::MilvaneMailboxInfo>(Jov::EmailDiscoverInfoFields::milvaneMailboxes, false);
        if (mailboxes)
            for (Jov::MilvaneMailboxInfo& mailbox : *mailboxes) {
                auto* clients = mailbox.getlistobject<Jov::MilvaneClient>(Mailbox::clients, false);
                if (!clients) continue;
                MailboxValues values;
                values.smtpAddress = mailbox.getstring(Mailbox::smtpAddress);
                values.userName = userNameOf(values.smtpAddress);
                values.guid = guidOf(mailbox);
                values.replacedUser = replacedUserName(values.guid, values.smtpAddress, previous);
                if (values.guid.empty()) values.guid = storedGuid(values.smtpAddress, current);
                for (Jov::MilvaneClient& entry : *clients)
                    configureClient(*this, operation, mailbox, values, entry, response);
            }
        return call.respond(response);
    });
}
