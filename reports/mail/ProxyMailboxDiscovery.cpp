// Mailbox discovery on the proxy: the AD mailbox monitor for automatic
// discovery, else the discover tool once per filter chunk, its stream of
// Jov::EmailDiscoverResp read to percent 100 and merged into one answer.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsMail.h"
#include "framework/GenericResponse.h"
#include "framework/ReleaseCheck.h"
#include "msg/FkSession.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/base/Base64.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/mail/ClientArgument.h"
#include "reports/mail/EmailDiscoveryTypes.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "reports/mail/SeenKeys.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "discoverForExchangeMB";
constexpr const char* kRunTag = "callClientDiscoverXMLForExchangeMB";
constexpr const char* kMergeTag = "setDiscoveryInfo";
constexpr const char* kMonitor = "AdMailboxMonitor.exe";
constexpr const char* kDiscoverTool = "VADaZedodize.exe";
constexpr int kRemoteSeconds = 120;
constexpr size_t kChunkLength = 1024;
constexpr long kDone = 100;
constexpr unsigned long kToolRelease = 13, kComplianceRelease = 14;

namespace Info = Jov::EmailDiscoverInfoFields;
namespace Req = Jov::EmailDiscoverReqFields;
namespace Resp = Jov::EmailDiscoverRespFields;

std::string formatted(const char* format, ...) EV_PRINTF_LIKE(1, 2);
std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buffer[1024];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return std::string();
    if (static_cast<size_t>(length) < sizeof buffer) return std::string(buffer, length);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string connectionName(unsigned long clientId) {
    std::string host;
    KZClient(clientId).getNetworkHostnameMangled(host);
    return host;
}

template <class Entry>
std::vector<std::string> filterChunks(std::vector<Entry>* entries, const FkField& nameField) {
    std::vector<std::string> chunks;
    std::string chunk;
    if (entries)
        for (const Entry& entry : *entries) {
            const std::string name = entry.getstring(nameField);
            if (!name.empty() && name.find('"') == std::string::npos) {
                if (!chunk.empty()) chunk += "|";
                chunk += name;
            }
            if (chunk.size() > kChunkLength) chunks.push_back(std::move(chunk)), chunk.clear();
        }
    if (!chunk.empty()) chunks.push_back(std::move(chunk));
    if (chunks.empty()) chunks.emplace_back();
    return chunks;
}

// The keys of the stored associations that the discovered entries of this
// type are told apart by.
struct StoredKeys {
    SeenKeys users, databases, groups;
};

StoredKeys storedKeys(std::vector<Jov::EmailAssociation>& stored, int effectiveType) {
    namespace A = Jov::EmailAssociationFields;
    StoredKeys keys;
    for (Jov::EmailAssociation& association : stored) {
        if (effectiveType == 1 || effectiveType == 5)
            if (auto* user = association.getObjectAccessor<Jov::UserMailBoxInfo>(false, A::user))
                if (auto* entity =
                        user->getObjectAccessor<KzEntities::UserEntity>(false, Jov::UserMailBoxInfoFields::user))
                    keys.users.add(entity->getstring(KzEntities::UserEntityFields::userGUID));
        if (effectiveType == 2 || effectiveType == 4)
            if (auto* database = association.getObjectAccessor<Jov::ExchangeDatabaseInfo>(false, A::database))
                keys.databases.add(database->getstring(Jov::ExchangeDatabaseInfoFields::name));
        if (effectiveType == 3 || effectiveType == 4)
            if (auto* group = association.getObjectAccessor<Jov::ADGroupsInfo>(false, A::group))
                keys.groups.add(group->getstring(Jov::ADGroupsInfoFields::name));
    }
    return keys;
}

// The argument line of one run of the discover tool.
std::string toolArguments(unsigned long halvornId, unsigned long appId, unsigned long proxyId, unsigned long clientId,
                          unsigned long appType, int requestedType, int effectiveType, const std::string& filter,
                          bool refresh, bool showAll, Jov::EmailDiscoverReq* request) {
    char proxyHost[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(proxyId), proxyHost);
    std::string line = formatted("-j %d -a %lu:%lu -c %lu -at %lu -m %s -t %d -r %d -i %d -dt %d -ot %d", 0, halvornId,
                                 appId, clientId, appType, proxyHost, 2, 0, 0, requestedType, effectiveType);
    if (refresh) line += " -refreshMailboxDB";
    if (showAll) line += " -showAllMailboxes";
    if (!filter.empty()) line += " -filter " + quotedClientArgument(filter);
    if (!request) return line;
    if (auto* paging = request->getObjectAccessor<Jov::Record708>(false, Req::paging))
        line += " -pageSize " + std::to_string(paging->getint64(Jov::Record708Fields::pageSize)) + " -pageNumber " +
                std::to_string(paging->getint64(Jov::Record708Fields::pageNumber));
    if (auto* search = request->getObjectAccessor<Jov::Record709>(false, Req::search)) {
        const std::string key = search->getstring(Jov::Record709Fields::searchKey);
        if (!key.empty()) line += " -searchKey " + base64Encode(key);
    }
    if (request->isSet(Req::orderByField))
        line += " -Order " + std::to_string(request->getint64(Req::order)) + " -OrderByFieldId " +
                std::to_string(request->getint64(Req::orderByField));
    return line;
}

bool isComplianceArchiver(unsigned long halvornId, unsigned long appId) {
    ApplicationId id(halvornId, appId);
    AppIdInfo place;
    int rc = id.getApplicationId();
    if (rc == 0) id.getAppIdInfo(place);
    bool archiver = false;
    if (rc == 0) rc = DunvaryMBoxBackupSet(place.backupSetId).isComplianceArchiverBkpSet(archiver, nullptr);
    if (rc != 0) {
        EvDebug::Error(kRunTag,
                       "Error : Failed to check if it is Compliance Archiver for Exchange MB. Error Code [%ld]. "
                       "Assuming false.",
                       static_cast<long>(rc));
        return false;
    }
    return archiver;
}

// One merge rule: the entries of one list, their key and their mark.
template <class Entry>
struct MergeList {
    FkField list;
    std::string (*keyOf)(Entry&);
    FkField associated;
    const char* newLine;
    const char* foundLine;
    const char* missingLine;
    void (*withSwitch)(Entry&, bool);
};

std::string userGuid(Jov::UserMailBoxInfo& user) {
    auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(false, Jov::UserMailBoxInfoFields::user);
    return entity ? entity->getstring(KzEntities::UserEntityFields::userGUID) : std::string();
}
std::string databaseName(Jov::ExchangeDatabaseInfo& database) {
    return database.getstring(Jov::ExchangeDatabaseInfoFields::name);
}
std::string groupName(Jov::ADGroupsInfo& group) { return group.getstring(Jov::ADGroupsInfoFields::name); }
void setUserSwitch(Jov::UserMailBoxInfo& user, bool autoDiscovery) {
    user.setint64(Jov::UserMailBoxInfoFields::autoDiscovery, autoDiscovery ? 1 : 0);
}

template <class Entry>
void mergeList(const MergeList<Entry>& rule, std::vector<Entry>& source, Jov::EmailDiscoverInfo& target, SeenKeys& seen,
               int& count, bool autoDiscovery, bool mark) {
    auto* merged = target.getlistobject<Entry>(rule.list, true);
    const bool verbose = EvDebug::getDebugLevel() > 9;
    for (Entry& entry : source) {
        const std::string key = rule.keyOf(entry);
        if (key.empty()) {
            ++count;
            merged->push_back(entry);
            EvDebug::DebugLvl(kMergeTag, 3, "%s", rule.missingLine);
            continue;
        }
        if (mark && rule.withSwitch) rule.withSwitch(entry, autoDiscovery);
        if (!seen.contains(key)) {
            if (verbose) EvDebug::DebugLvl(kMergeTag, 10, "%s%s", rule.newLine, key.c_str());
            ++count;
            merged->push_back(entry);
            if (!mark) seen.add(key);
        } else if (mark) {
            if (verbose) EvDebug::DebugLvl(kMergeTag, 10, "%s%s", rule.foundLine, key.c_str());
            ++count;
            entry.setint64(rule.associated, 1);
            merged->push_back(entry);
        }
    }
}

}  // namespace

long ReportsMailHandlers::setDiscoveryInfo(Jov::EmailDiscoverInfo* source, Jov::EmailDiscoverInfo* target,
                                           SeenKeys& users, SeenKeys& databases, SeenKeys& groups, int& count,
                                           bool autoDiscovery, bool mark) {
    if (!source || !target) return 0;
    if (source->isSet(Info::toolValue12)) target->setint64(Info::toolValue12, source->getint64(Info::toolValue12));
    if (source->isSet(Info::toolValue11)) target->setint64(Info::toolValue11, source->getint64(Info::toolValue11));
    if (auto* list = source->getlistobject<Jov::UserMailBoxInfo>(Info::users, false))
        mergeList<Jov::UserMailBoxInfo>(
            {Info::users, userGuid, Jov::UserMailBoxInfoFields::associated,
             "New user GUID=", "Found user GUID=", "User mailbox missing information", setUserSwitch},
            *list, *target, users, count, autoDiscovery, mark);
    else if (auto* list = source->getlistobject<Jov::ExchangeDatabaseInfo>(Info::databases, false))
        mergeList<Jov::ExchangeDatabaseInfo>(
            {Info::databases, databaseName, Jov::ExchangeDatabaseInfoFields::associated,
             "New database name=", "Found database name=", "Exchange data base missing information", nullptr},
            *list, *target, databases, count, autoDiscovery, mark);
    else if (auto* list = source->getlistobject<Jov::ADGroupsInfo>(Info::groups, false))
        mergeList<Jov::ADGroupsInfo>({Info::groups, groupName, Jov::ADGroupsInfoFields::associated, "New group name=",
                                      "Found group name=", "Active Directory Group missing information", nullptr},
                                     *list, *target, groups, count, autoDiscovery, mark);
    else
        EvDebug::Error(kMergeTag, "%s", "Discovery information not supported");
    return 0;
}

long ReportsMailHandlers::discoverForExchangeMB(unsigned long long requestValue, unsigned long halvornId,
                                                unsigned long appId, unsigned long proxyId, unsigned long clientId,
                                                unsigned long appType, std::string& reply,
                                                Jov::EmailDiscoverReq* request, int requestedType, int effectiveType,
                                                bool autoDiscovery, int tmNumber) {
    long status = 0;
    if (request && autoDiscovery && EmailDiscovery::needsDiscovery(requestedType)) {
        const std::string proxyHost = connectionName(proxyId), clientHost = connectionName(clientId);
        FkSession::kzsRemoteExecuteAsUserRequestType run;
        auto* command = run.getObjectAccessor<FkSession::Record1>(
            true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
        command->setint64(FkSession::Record1Fields::option, 0);
        command->setstring(FkSession::Record1Fields::executable, kMonitor);
        command->setstring(FkSession::Record1Fields::arguments,
                           formatted("-o autodiscover -a %lu -c %lu:%s -refreshInterval 0 -sc %lu", halvornId, clientId,
                                     clientHost.c_str(), appId));
        EvDebug::DebugLvl(kTag, 7, "Launching AdMailboxMonitor.exe for virtual client [%s] on proxy [%s]",
                          clientHost.c_str(), proxyHost.c_str());
        kzsRemoteExecuteResponseType response;
        const CYulError ran = CKzNetwork::ExecRemoteCmdAndWait(proxyHost, run, KZPlatformInfo().getLocalMachineName(),
                                                               response, kRemoteSeconds, 0);
        if (!ran.IsError() && response.returnCode == 0) {
            EvDebug::DebugLvl(kTag, 8, "AdMailboxMonitor.exe successfully launched on proxy [%s]", proxyHost.c_str());
            return 0;
        }
        status = Msg::DiscoveryNotBegun;
    } else if (!request) {
        EvDebug::Error(kTag, "%s", "Invalid request object");
        status = Msg::DiscoveryNotBegun;
    } else {
        auto* selection = request->getObjectAccessor<Jov::EmailDiscoverInfo>(false, Req::discoverInfo);
        auto* databases =
            selection ? selection->getlistobject<Jov::ExchangeDatabaseInfo>(Info::databases, false) : nullptr;
        auto* groups = selection ? selection->getlistobject<Jov::ADGroupsInfo>(Info::groups, false) : nullptr;
        std::vector<std::string> chunks{std::string()};
        if (requestedType == EmailDiscovery::kDatabases && databases && !databases->empty()) {
            effectiveType = EmailDiscovery::kUsers;
            chunks = filterChunks(databases, Jov::ExchangeDatabaseInfoFields::name);
        } else if (requestedType == EmailDiscovery::kGroups && groups && !groups->empty()) {
            effectiveType = EmailDiscovery::kUsers;
            chunks = filterChunks(groups, Jov::ADGroupsInfoFields::name);
        }
        const bool refresh = request->getint64(Req::refreshDatabases) != 0;
        const bool showAll = request->getint64(Req::allMailboxes) != 0;

        Jov::EmailDiscoverResp merged;
        auto* mergedInfo = merged.getObjectAccessor<Jov::EmailDiscoverInfo>(true, Resp::info);
        mergedInfo->setint64(Info::discoverType, effectiveType);
        Jov::EmailPolicyAssociation association;
        association.getObjectAccessor<KzEntities::SubClientEntity>(true, Jov::EmailPolicyAssociationFields::subclient)
            ->setint64(KzEntities::SubClientEntityFields::subclientId, appId);
        std::vector<Jov::EmailAssociation> stored;
        std::string errorText;
        if (EmailPolicyAssociation().getEmailPolicyAssociation(
                &association, static_cast<Jov::EmailDiscoverByType>(effectiveType), &stored, errorText, nullptr) != 0)
            EvDebug::Error(kTag, "Could not retrieve existing email association for subclient [%lu].  Error: [%s]",
                           appId, errorText.c_str());

        SeenKeys users, databaseKeys, groupKeys;
        int count = 0;
        for (const std::string& chunk : chunks) {
            Jov::EmailDiscoverResp answer;
            status = callClientDiscoverXMLForExchangeMB(requestValue, halvornId, appId, proxyId, clientId, appType,
                                                        stored, &answer, requestedType, effectiveType, autoDiscovery,
                                                        chunk, tmNumber, refresh, showAll, request);
            if (EvDebug::getDebugLevel() > 6) {
                std::string text;
                if (answer.serialize(text) == 0)
                    EvDebug::DebugLvl(kTag, 7, "Got discovery response as [%s] ", text.c_str());
                else
                    EvDebug::DebugLvl(kTag, 7, "%s", "Failed to serialize EmailDiscoverResp from discovery request");
            }
            if (status != 0) break;
            setDiscoveryInfo(answer.getObjectAccessor<Jov::EmailDiscoverInfo>(false, Resp::info), mergedInfo, users,
                             databaseKeys, groupKeys, count, true, false);
            if (auto* toolStatus = answer.getObjectAccessor<Jov::GenericResp>(false, Resp::response))
                status = genericResponseCode(*toolStatus, nullptr);
            if (status != 0) break;
        }
        if (status == 0) {
            if (merged.serialize(reply) != 0) {
                status = Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;
            } else {
                EvDebug::DebugLvl(kTag, 3, "Got final discovery response as [%s] ", reply.c_str());
                return 0;
            }
        }
    }
    return returnGenericResp(kTag, reply, status, EvEvent().evPrintf(static_cast<unsigned long>(status)).c_str());
}

long ReportsMailHandlers::callClientDiscoverXMLForExchangeMB(
    unsigned long long, unsigned long halvornId, unsigned long appId, unsigned long proxyId, unsigned long clientId,
    unsigned long appType, std::vector<Jov::EmailAssociation>& stored, Jov::EmailDiscoverResp* answer,
    int requestedType, int effectiveType, bool autoDiscovery, std::string filter, int tmNumber, bool refresh,
    bool showAll, Jov::EmailDiscoverReq* request) {
    namespace C = FkSession::kzsExecuteRemoteCommandTypeFields;
    FkSession::kzsExecuteRemoteCommandType command;
    command.setint64(C::session, 1);
    command.setint64(C::option, 0);
    std::string line = toolArguments(halvornId, appId, proxyId, clientId, appType, requestedType, effectiveType, filter,
                                     refresh, showAll, request);
    unsigned long release = 0;
    if (isClientAtOrAboveRelease(proxyId, kToolRelease, &release)) {
        if (appType == AppType::ExchangeMailboxClassic && release > kComplianceRelease &&
            isComplianceArchiver(halvornId, appId))
            line += " -ca";
        if (appType == AppType::ExchangeArchiver) line += formatted(" -tm %d", tmNumber);
        command.setstring(C::executable, kDiscoverTool);
    }
    command.setstring(C::arguments, line);
    StoredKeys keys = storedKeys(stored, effectiveType);

    const std::string proxyHost = connectionName(proxyId);
    EvDebug::DebugLvl(kRunTag, 3, "Attempting to start discover on machine [%s] process [%s] with command args [%s].",
                      proxyHost.c_str(), command.getstring(C::executable).c_str(), line.c_str());
    CKzNetwork network;
    if (network
            .Attach_RemoteCommand(proxyHost, command, nullptr, KZPlatformInfo().getLocalMachineName(), kRemoteSeconds,
                                  0)
            .IsError())
        return Msg::DiscoveryNotBegun;

    Jov::EmailDiscoverInfo current;
    current.setint64(Info::discoverType, effectiveType);
    int count = 0;
    long status = 0;
    for (bool finished = false; !finished && status == 0;) {
        unsigned long messageType = 0;
        FkMessageBase* received = nullptr;
        bool timedOut = false;
        const CYulError error = network.ReceiveXMLMessage(&messageType, &received, nullptr, 0, -1, timedOut);
        std::unique_ptr<FkMessageBase> message(received);
        if (error.IsError()) {
            EvDebug::Error(kRunTag, "Could not receive response from discover.  Terminating with error code: %d.",
                           static_cast<int>(error.GetErrorCode()));
            status = Msg::DiscoveryNotBegun;
        } else if (!message) {
            EvDebug::Error(kRunTag, "%s", "Could not receive response from discover.  Terminating.");
            status = Msg::DiscoveryNotBegun;
        } else if (messageType != Jov::EmailDiscoverResp().getTagID()) {
            EvDebug::Error(kRunTag, "%s", "Did not get valid response.  Terminating.");
            status = Msg::DiscoveryNotBegun;
        } else {
            auto& progress = static_cast<Jov::EmailDiscoverResp&>(*message);
            if (EvDebug::writes(10)) {
                std::string text;
                progress.serialize(text);
                EvDebug::DebugLvl(kRunTag, 10, "Discovery response is: %s", text.c_str());
            }
            if (progress.isSet(Resp::percent)) {
                const long percent = static_cast<long>(progress.getint64(Resp::percent));
                EvDebug::DebugLvl(kRunTag, 5, "Percent done: %d %%", static_cast<int>(percent));
                answer->setint64(Resp::percent, percent);
                finished = percent == kDone;
            }
            if (auto* toolStatus = progress.getObjectAccessor<Jov::GenericResp>(false, Resp::response))
                answer->setObjectAccessor(Resp::response, *toolStatus);
            setDiscoveryInfo(progress.getObjectAccessor<Jov::EmailDiscoverInfo>(false, Resp::info), &current,
                             keys.users, keys.databases, keys.groups, count, autoDiscovery, true);
        }
    }
    if (status != 0) answer->setint64(Resp::percent, kDone);
    if (status == 0 && count > 0) answer->setObjectAccessor(Resp::info, current);
    network.ReplyDisconnect(kRemoteSeconds);
    return status;
}
