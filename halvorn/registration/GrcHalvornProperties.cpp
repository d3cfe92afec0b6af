// The GRC properties of a registered Halvorn: the set request stores a list
// of them, all or nothing, proving a cloud account it names can be reached
// before the commit; the get request lists them.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "Db/Proc/HJMReadQuestionFileXML.h"
#include "Db/Tbl/APP_Halvorn.h"
#include "Db/Tbl/GRC_HalvornProp.h"
#include "msg/App.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZBaseRemoteFile.h"
#include "platform/services/OnDemandServiceClient.h"

#include <openssl/crypto.h>

#include <string>
#include <vector>

namespace {

namespace Prop = App::GRCHalvornPropFields;

constexpr long kLocalHalvorn = 2;
constexpr int kTextType = 1, kNumberType = 7;
constexpr int kQuestionsProperty = 16, kCloudVendor = 34, kCloudUser = 35, kCloudPassword = 36, kCloudRootFolder = 37;
constexpr size_t kPasswordBuffer = 2048;

enum class PropertyClass { Skipped, Number, Text, Password };

PropertyClass classOf(long long id) {
    switch (id) {
    case 1:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 14:
    case 19:
    case 34:
    case 38: return PropertyClass::Number;
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 25:
    case 35:
    case 37: return PropertyClass::Text;
    case 36: return PropertyClass::Password;
    default: return PropertyClass::Skipped;
    }
}

// The cloud account a set request names; the clear password lives only here
// and is wiped with it.
struct CloudAccount {
    bool named = false;
    int vendor = 0;
    std::string user, rootFolder, password;
    ~CloudAccount() { OPENSSL_cleanse(password.data(), password.size()); }
};

// The host's caller manages this Halvorn.
bool mayManageHalvorn(XmlCall& call) { return call.security.canManageRarazize(call.userId, kLocalHalvorn) == 1; }

// The set request's road; the host's entry checks its caller's rights.
constexpr XmlFrame setPropertiesFrame(bool (*rights)(XmlCall& call)) {
    return XmlFrame::headerCaller("EvAppMgr::onMsgSetGRCHalvornProps")
        .sets(App::RegisterSubsystem)
        .owned()
        .fromHeader()
        .rights(rights);
}
constexpr auto kSetGRCHalvornProps = setPropertiesFrame(mayManageHalvorn);
constexpr auto kStoreGRCHalvornProps = setPropertiesFrame(nullptr);

// The get request's failures answer nothing: the result tells.
constexpr auto kGetGRCHalvornProps = XmlFrame::answeredBy("EvAppMgr::onMsgGetGRCHalvornProps", emptyAnswerFailure)
                                         .sets(App::RegisterSubsystem)
                                         .fromHeader()
                                         .onLayerFailure(kXmlStepCodes);

// 0 when the account is complete and the cloud storage answers, else the
// failure's message id.
long checkCloudAccount(const CloudAccount& account, const char* tag) {
    if (account.vendor < 1 || account.rootFolder.empty() || account.user.empty() || account.password.empty()) {
        EvDebug::Error(tag,
                       "Error: Missing cloud credentials Vendor [%d] RootFolder [%s] User [%s] Password [%s], please "
                       "specify cloud credentials.",
                       account.vendor, account.rootFolder.c_str(), account.user.c_str(),
                       account.password.empty() ? "" : "*****");
        return Msg::CloudCredentialsMissing;
    }
    auto storage = KZBaseRemoteFile::GetRemoteFileInstance(account.vendor, account.user, account.password,
                                                           account.rootFolder, 0, -1);
    struct Step {
        const char* failed;
        long code;
    };
    const Step step = !storage ? Step{"get remote file instance for", Msg::CloudStorageNotOpened}
                      : storage->initialize() != 1
                          ? Step{"initialize remote file instance for", Msg::CloudStorageNotOpened}
                      : storage->connect() != 1 ? Step{"connect to", Msg::CloudStorageNotReached}
                                                : Step{nullptr, 0};
    if (step.failed) {
        EvDebug::Error(tag, "Error: Failed to %s cloud VendorType [%d] AccountName [%s] RootFolder [%s]", step.failed,
                       account.vendor, account.user.c_str(), account.rootFolder.c_str());
        if (storage) EvDebug::Debug(tag, "%s", storage->lastError().c_str());
    }
    return step.code;
}

// with `text`, or with the code's own text when `text` is empty.
long refuse(XmlCall& call, long code, const std::string& text) {
    call.text = text;
    return code;
}

// 0 when `halvorn` names a registered Halvorn; else the failure answered:
// properties stored under no Halvorn are read by nothing.
long checkRegistered(XmlCall& call, int halvorn) {
    APP_Halvorn row(call.tran);
    row.setWhere(" id = %d", halvorn);
    const int status = getOneRow(&row, false, -1, 0);
    if (status == 100) {
        EvDebug::Error(call.frame.tag, "Halvorn [%d] is not registered: its GRC properties are not stored.", halvorn);
        return refuse(call, Msg::RequiredEntryMissing, "");
    }
    if (status != 0) {
        EvDebug::Error(call.frame.tag, "Failed to get row from App_Halvorn for halvornid[%d].", halvorn);
        return refuse(call, status, row.getErrorStr(status));
    }
    return 0;
}

long storeProperties(XmlCall& call, App::SetGRCHalvornPropsReq& request) {
    const int halvorn = static_cast<int>(request.getint64(App::SetGRCHalvornPropsReqFields::halvornId));
    if (long code = checkRegistered(call, halvorn)) return code;
    CloudAccount account;
    std::vector<App::GRCHalvornProp>* list =
        request.getlistobject<App::GRCHalvornProp>(App::SetGRCHalvornPropsReqFields::properties, false);
    for (const App::GRCHalvornProp& property : list ? *list : std::vector<App::GRCHalvornProp>()) {
        const int id = static_cast<int>(property.getint64(Prop::propId));
        const PropertyClass kind = classOf(id);
        if (kind == PropertyClass::Skipped) continue;
        long value = 0;
        std::string text;
        if (kind == PropertyClass::Number) {
            value = static_cast<long>(property.getint64(Prop::longVal));
            if (id == kCloudVendor && value > 0) {
                account.vendor = static_cast<int>(value);
                account.named = true;
            }
        } else if (kind == PropertyClass::Password) {
            text = property.getpstringobjectByRef(Prop::password).value;
            if (!text.empty()) {
                std::string clear(kPasswordBuffer, '\0');
                unsigned long size = kPasswordBuffer - 1;
                if (KZPassword().decrypt(text.c_str(), clear.data(), &size) == 0) {
                    OPENSSL_cleanse(clear.data(), clear.size());
                    EvDebug::Error(call.frame.tag, "%s",
                                   "Error: Failed to decrypt cloud account password. Please verify cloud account "
                                   "credentials.");
                    return refuse(call, Msg::GUIMSG_APPMGRSET_DECRYPT_PASSWD, "");
                }
                account.password.assign(clear.c_str());
                OPENSSL_cleanse(clear.data(), clear.size());
                account.named = true;
            }
        } else {
            text = property.getstring(Prop::stringVal);
            if ((id == kCloudRootFolder || id == kCloudUser) && !text.empty()) {
                (id == kCloudUser ? account.user : account.rootFolder) = text;
                account.named = true;
            }
        }
        std::string error;
        const int type = kind == PropertyClass::Number ? kNumberType : kTextType;
        if (int code =
                ODSHJMClientForRemoteOQ::setGrcHalvornProp(halvorn, id, type, value, 0, text, error, call.tran)) {
            EvDebug::Error(call.frame.tag, "Failed to set GRC Property with errorCode [%d], errorMessage [%s]", code,
                           error.c_str());
            return refuse(call, code, error);
        }
    }
    if (account.named)
        if (long code = checkCloudAccount(account, call.frame.tag)) return refuse(call, code, "");
    return call.respondGeneric();
}

bool setProperties(const XmlFrame& frame, std::string& xml) {
    App::SetGRCHalvornPropsReq request;
    return runXmlFrame(frame, nullptr, xml, &request, [&](XmlCall& call) { return storeProperties(call, request); }) ==
           0;
}

// The value of one stored property as the get request answers it; non-zero
// stops the request without an answer.
int answerProperty(XmlCall& call, int halvorn, const GRC_HalvornProp_t& row, App::GRCHalvornProp& property) {
    property.setint64(Prop::propId, row.propId);
    if (row.dataType != kTextType) {
        property.setint64(Prop::longVal, row.longVal != 0 ? row.longVal : row.longlongVal);
        return 0;
    }
    if (row.propId == kCloudPassword) return 0;
    if (row.propId != kQuestionsProperty || !row.stringVal) {
        property.setstring(Prop::stringVal, row.stringVal ? row.stringVal : "");
        return 0;
    }
    APP_Halvorn halvornRow(nullptr);
    halvornRow.setWhere(" id = %d", halvorn);
    if (int status = getOneRow(&halvornRow, false, -1, 0)) {
        EvDebug::Error(call.frame.tag, "Failed to get row from App_Halvorn for halvornid[%d].", halvorn);
        return status;
    }
    SprocWrapper<HJMReadQuestionFileXML, HJMReadQuestionFileXML_t> questions(call.frame.tag, nullptr);
    questions.getCursor()->setValues(halvornRow.getDataPtr()->oqGUID, row.stringVal);
    std::string xml;
    if (questions.getXMLFromCursor(xml, nullptr, false, true) != 0) {
        EvDebug::Error(call.frame.tag, "%s", questions.getErrorString().c_str());
        return 1;
    }
    property.setstring(Prop::stringVal, xml);
    return 0;
}

}  // namespace

bool HalvornRegistrationHandlers::onMsgSetGRCHalvornProps(std::string& xml) {
    return setProperties(kSetGRCHalvornProps, xml);
}

bool HalvornRegistrationHandlers::storeGRCHalvornProps(std::string& xml) {
    return setProperties(kStoreGRCHalvornProps, xml);
}

int HalvornRegistrationHandlers::onMsgGetGRCHalvornProps(std::string& xml) {
    App::GetGRCHalvornPropsReq request;
    return static_cast<int>(runXmlFrame(kGetGRCHalvornProps, nullptr, xml, &request, [&](XmlCall& call) -> long {
        const int halvorn = static_cast<int>(request.getint64(App::GetGRCHalvornPropsReqFields::halvornId));
        App::GetGRCHalvornPropsResp response;
        response.setint64(App::GetGRCHalvornPropsRespFields::halvornId, halvorn);
        std::vector<App::GRCHalvornProp> properties;
        GRC_HalvornProp rows(nullptr);
        rows.setWhere("halvornid = %d", halvorn);
        int count = 0, status = 0;
        while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
            App::GRCHalvornProp property;
            if (int stop = answerProperty(call, halvorn, *rows.getDataPtr(), property)) return stop;
            properties.push_back(property);
        }
        if (status != 100)
            EvDebug::Error(call.frame.tag, "Failed to fetch GRC halvorn properties for halvornId [%d].", halvorn);
        else if (properties.empty())
            EvDebug::Debug(call.frame.tag, "No GRC halvorn property found for halvornId [%d]", halvorn);
        response.setlistobject(App::GetGRCHalvornPropsRespFields::properties, properties);
        return call.respond(response);
    }));
}
