// The read-only directory queries of the console: the batch family, every
// known external group, the live groups of a provider's directory and the
// custodians.

#include "security/UmdsDirectoryQueries.h"

#include "Db/Cursor/sec_UMDSAssociatedExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupsForExternalUserReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupsForLocalGroupReq.h"
#include "Db/Cursor/sec_UMDSExternalUserLogInHistoryReq.h"
#include "Db/Cursor/sec_UMDSGetAllExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSLocalGroupsForExternalGroupReq.h"
#include "Db/Proc/sec_performCDUserAndGroupListOperation.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsBatchQuery.h"
#include "security/UmdsProviderConnection.h"

#include <algorithm>
#include <vector>

template <class BatchClass, class RequestClass, class ReplyClass>
struct UmdsFamilyQuery {
    using Batch = BatchClass;
    using Request = RequestClass;
    using Reply = ReplyClass;
};

struct ExternalUserLogInHistoryQuery
    : UmdsFamilyQuery<Sec_UMDSExternalUserLogInHistoryReq, EVGui::UMDSExternalUserLogInHistoryReq,
                      EVGui::UMDSExternalUserLogInHistoryResp> {
    static constexpr const char* tag = "EvAppUMDS::handle_UMDSExternalUserLogInHistoryReq";
};
struct AssociatedExternalGroupsQuery
    : UmdsFamilyQuery<Sec_UMDSAssociatedExternalGroupsReq, EVGui::UMDSAssociatedExternalGroupsReq,
                      EVGui::UMDSAssociatedExternalGroupsResp> {
    static constexpr const char* tag = "EvAppUMDS::handle_UMDSAssociatedExternalGroupsReq";
};
struct ExternalGroupsForLocalGroupQuery
    : UmdsFamilyQuery<Sec_UMDSExternalGroupsForLocalGroupReq, EVGui::UMDSExternalGroupsForLocalGroupReq,
                      EVGui::UMDSExternalGroupsForLocalGroupResp> {
    static constexpr const char* tag = "EvAppUMDS::handle_UMDSExternalGroupsForLocalGroupReq";
};
struct LocalGroupsForExternalGroupQuery
    : UmdsFamilyQuery<Sec_UMDSLocalGroupsForExternalGroupReq, EVGui::UMDSLocalGroupsForExternalGroupReq,
                      EVGui::UMDSLocalGroupsForExternalGroupResp> {
    static constexpr const char* tag = "EvAppUMDS::handle_UMDSLocalGroupsForExternalGroupReq";
};
struct ExternalGroupsForExternalUserQuery
    : UmdsFamilyQuery<Sec_UMDSExternalGroupsForExternalUserReq, EVGui::UMDSExternalGroupsForExternalUserReq,
                      EVGui::UMDSExternalGroupsForExternalUserResp> {
    static constexpr const char* tag = "EvAppUMDS::handle_UMDSExternalGroupsForExternalUserReq";
};

namespace {

constexpr int kViewDirectoryGroups = 102;
constexpr int kProviderEntity = 61;
constexpr long kDirectoryNotReached = 0xA0001;
constexpr size_t kCatalogueTextSize = 1024;
constexpr int kCustodianList = 4;
constexpr const char* kUnusedName = "abca";

long answerFailure(EvAppUMDS& umds, std::string& xml, long code, const std::string& text) {
    std::string noDetail;
    return umds.returnGenericResp(xml, code, text.c_str(), 0, noDetail);
}

// The reply as UTF-8 XML into `xml`: 0, or kXmlSerializeFailed with its text.
long serializeReply(const FkMessageBase& reply, std::string& xml, std::string& errorText) {
    if (XMLEncoder().serialize(reply, xml, false) == 0) return 0;
    errorText = kSerializeFailedText;
    return kXmlSerializeFailed;
}

}  // namespace

template <class Query>
long EvAppUMDS::handle_UMDSDirectoryQuery(std::string& xml, std::string& errorText, DBtran* tran) {
    typename Query::Request request;
    typename Query::Reply reply;
    std::string requestText;
    return umdsBatchQuery<typename Query::Batch>(
        *this, Query::tag, request, reply, xml, errorText, tran,
        [&](typename Query::Batch& batch) {
            requestText = request.getSerializedXMLString(true);
            batch.setValues(static_cast<int>(userId), static_cast<int>(EvExternal(0).getLCID(localeId)),
                            requestText.c_str());
        },
        [] { return 0L; });
}

template long EvAppUMDS::handle_UMDSDirectoryQuery<ExternalUserLogInHistoryQuery>(std::string&, std::string&, DBtran*);
template long EvAppUMDS::handle_UMDSDirectoryQuery<AssociatedExternalGroupsQuery>(std::string&, std::string&, DBtran*);
template long EvAppUMDS::handle_UMDSDirectoryQuery<ExternalGroupsForLocalGroupQuery>(std::string&, std::string&,
                                                                                     DBtran*);
template long EvAppUMDS::handle_UMDSDirectoryQuery<LocalGroupsForExternalGroupQuery>(std::string&, std::string&,
                                                                                     DBtran*);
template long EvAppUMDS::handle_UMDSDirectoryQuery<ExternalGroupsForExternalUserQuery>(std::string&, std::string&,
                                                                                       DBtran*);

// The batch takes no request: the caller and the low 32 bits of the locale.
long EvAppUMDS::handle_UMDSGetAllExternalGroupsReq(std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::UMDSGetAllExternalGroupsReq request;
    EVGui::UMDSGetAllExternalGroupsResp reply;
    return umdsBatchQuery<Sec_UMDSGetAllExternalGroupsReq>(
        *this, "EvAppUMDS::handle_UMDSGetAllExternalGroupsReq", request, reply, xml, errorText, tran,
        [&](Sec_UMDSGetAllExternalGroupsReq& batch) {
            batch.setValues(static_cast<int>(userId), static_cast<int>(static_cast<uint32_t>(localeId)));
        },
        [] { return 0L; });
}

long EvAppUMDS::handle_UMDSAllExternalGroupsReq(std::string& xml, std::string& errorText, DBtran* tran) {
    const char* tag = "EvAppUMDS::handle_UMDSAllExternalGroupsReq";
    EVGui::UMDSAllExternalGroupsReq request;
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    FkMessageBase* provider = request.getObjectAccessor(false, EVGui::UMDSAllExternalGroupsReqFields::provider);
    const FkMessageBase* shortName =
        provider ? provider->getObjectAccessor(false, App::UMDSProviderFields::shortName) : nullptr;
    const long long providerId = shortName ? shortName->getint64(App::UMDSProviderShortNameFields::providerId) : 0;

    if (EvSecurityCheck(localeId).isNewSecurity()) {
        EvSecurityNew rights(nullptr, static_cast<int>(localeId));
        bool allowed = false;
        rights.hasPermissionForUserOnEntity(allowed, kViewDirectoryGroups, static_cast<int>(userId), kProviderEntity,
                                            static_cast<int>(providerId), 0, 0, 0, 0, 0, 0, 0, 0);
        if (!allowed) {
            errorText = rights.getUTF8ErrorMessage();
            return answerFailure(*this, xml, 1, errorText);
        }
    }

    UmdsProviderConnection row(*this, ProviderConnectionUse::LiveGroups, tran);
    if (const int rc = row.read({"", providerId})) {
        errorText = row.error();
        return rc;
    }
    KzADuserInfo connection;
    if (!row.connect(connection)) {
        EvDebug::Error(tag, "Error[%ls] initializing connection to AD server", connection.getErrorStringW());
        char text[kCatalogueTextSize] = {};
        EvEvent().evPrintf(
            connection.getisConnectionViaProxy() ? Msg::GroupDirectoryNotReachedThroughProxy : Msg::RequestNotCompleted,
            text, sizeof text, localeId);
        return answerFailure(*this, xml, kDirectoryNotReached, text);
    }
    std::vector<std::wstring> names, secondNames;
    connection.getAllGroupNames(names, secondNames);
    std::vector<EVGui::UMDSGroup> groups;
    for (size_t i = 0; i < std::min(names.size(), secondNames.size()); ++i) {
        EVGui::UMDSGroup group;
        group.setstring(EVGui::UMDSGroupFields::name, FXString::ToString(names[i]));
        group.setstring(EVGui::UMDSGroupFields::email, FXString::ToString(secondNames[i]));
        groups.push_back(group);
    }
    EVGui::UMDSAllExternalGroupsResp reply;
    if (!groups.empty()) reply.setlistobject(EVGui::UMDSAllExternalGroupsRespFields::groups, groups);
    return serializeReply(reply, xml, errorText);
}

// The custodians of the caller: the session's user, whatever user the
// request's header names.
long EvAppUMDS::handle_CustodiansReq(std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::GetCustodiansReq request;
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    Sec_performCDUserAndGroupListOperation custodians(tran);
    custodians.setValues(kCustodianList,
                         static_cast<int>(request.getint64(EVGui::GetCustodiansReqFields::custodianNumber)),
                         kUnusedName, kUnusedName, static_cast<int>(userId));
    xml.clear();
    std::vector<std::string> users, groups;
    int rows = 0;
    int rc = 0;
    while ((rc = getNextRow(&custodians, &rows, -1, 0)) == 0) {
        users.push_back(custodians.getDataPtr()->userName);
        groups.push_back(custodians.getDataPtr()->groupName);
    }
    if (rc != 100) {
        errorText = custodians.getErrorStr(rc);
        return rc;
    }
    EVGui::GetCustodiansResp reply;
    reply.setliststring(EVGui::GetCustodiansRespFields::userNames, users);
    reply.setliststring(EVGui::GetCustodiansRespFields::groupNames, groups);
    return serializeReply(reply, xml, errorText);
}
