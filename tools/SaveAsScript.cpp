// Saving a task as a script: the request prepared for the script (its
// command parameters enabled, its entities named, its hidden fields left
// out), the checks of the script's information, and the hand-over to the
// task manager, which writes the script.

#include "catalogue/ScriptRefusal.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/msg/XMLSerializer.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "tools/EntityIdNames.h"
#include "tools/EvAppTaskMgr.h"
#include "tools/XmlReqProcessHelper.h"

#include <openssl/crypto.h>

#include <memory>

namespace {

constexpr const char* kTag = "EvAppTaskMgr::saveAsScript";
constexpr const char* kCheckTag = "saveAsScript";
// The script information lacks its record, its path or its client.
constexpr long kScriptInfoIncomplete = 0x90001;
constexpr long kNamesNotConverted = -1;  // the procedure wrapper's failure
constexpr long long kSingleSignOn = 3;
constexpr int kPlainPassword = 1;
// Annotation::HiddenField: fields so annotated stay out of the script.
constexpr uint32_t kHiddenFieldKey = 0x1BB90AD5;
constexpr const char kSingleSignOnRefused[] =
    "Could not generate save as script. Login using \"Single Sign on\" option is not valid for unix clients. "
    "Please save script on windows client to enable login using \"Single Sign on\" ";

namespace Info = Common::Record4Fields;
namespace Login = Common::UserPasswordFields;

// What the task manager is given besides the request.
struct Script {
    long long clientId = 0;
    int flags = 0;
    int thirdOption = 3;
    long long loginType = 0;
    std::string path, loginUser, password;
};

// The outcome of a step: 0, or the result with the reply's text.
struct Outcome {
    long result = 0;
    std::string text;
};

Outcome failed(long result, std::string text, const char* tag = kTag) {
    EvDebug::Error(tag, "%s", text.c_str());
    return {result, std::move(text)};
}

// The level-7 line of a request text in the form the log may hold: its
// passwords masked, made only when the line is kept.
void logRequest(const char* label, const std::string& text) {
    if (!EvDebug::writes(7)) return;
    const std::unique_ptr<FkMessageBase> message(XMLDecoder().unSerialize(text, nullptr));
    const std::string masked =
        message ? message->logXML() : "(" + std::to_string(text.size()) + " bytes that are no message)";
    EvDebug::DebugLvl(kTag, 7, "%s : [%s]", label, masked.c_str());
}

// The request with the names of the entities it names, read without a transaction.
Outcome nameEntities(std::string& xml) {
    logRequest("Stored proc input", xml);
    std::string error;
    if (!nameEntityIds(kTag, xml, error)) return {kNamesNotConverted, error};
    logRequest("Stored proc output", xml);
    return {};
}

// The login password as the task manager takes it: a plain one sealed, a
// stored form as it came. False when a plain one cannot be sealed.
bool storedPassword(FkProtectedText given, std::string& stored) {
    if (given.encryptionType != kPlainPassword || given.value.empty()) {
        stored = std::move(given.value);
        return true;
    }
    stored = sealPassword(given.value);
    OPENSSL_cleanse(given.value.data(), given.value.size());
    return !stored.empty();
}

// A record without its path or client: the request string emptied.
Outcome incomplete(std::string& xml, const char* text) {
    xml.clear();
    return failed(kScriptInfoIncomplete, text);
}

// The checks and values of the script information, in the order the
// console's answers expect.
Outcome readScriptInfo(Common::XMLFeature& feature, unsigned long userId, unsigned long requestValue, std::string& xml,
                       Script& script) {
    auto* info = feature.getObjectAccessor<Common::Record4>(false, Common::XMLFeatureFields::scriptInfo);
    if (!info) return incomplete(xml, "Missing task information");
    if (!info->isSet(Info::scriptPath)) return incomplete(xml, "Error. Failed to get script path");
    if (!info->isSet(Info::clientId)) return incomplete(xml, "Error. Failed to get script clientId for script. ");
    script.path = info->getstring(Info::scriptPath);
    script.clientId = info->getint64(Info::clientId);
    if (script.clientId != 0) {
        EvSecurityCheck security(static_cast<long long>(requestValue));
        if (security.usercanSaveAsScriptAndBrowse(userId, static_cast<unsigned long>(script.clientId)) != 1) {
            EvDebug::Debug(kCheckTag, "User [%lu] has only view cap on client [%d] can't browse", userId,
                           static_cast<int>(script.clientId));
            return {ScriptRefusal::ViewOnlyOnClient, security.getResponseString()};
        }
    }
    if (!info->isSet(Info::scriptKind))
        EvDebug::Error(kTag, "Error. Failed to get script flags");
    else if (info->getint64(Info::scriptKind) == 1)
        script.flags = 0;
    else if (info->getint64(Info::scriptKind) == 2)
        script.flags = 1;
    const bool unixClient = info->isSet(Info::isUnix) && info->getint64(Info::isUnix) != 0;
    if (!info->isSet(Info::isUnix)) EvDebug::Error(kTag, "bUnix is false. It is non UNIX.");
    if (unixClient) script.flags |= 2;
    if (unixClient && info->isSet(Info::loginType) && info->getint64(Info::loginType) == kSingleSignOn)
        return failed(ScriptRefusal::SingleSignOnOnUnix, kSingleSignOnRefused, kCheckTag);
    if (info->isSet(Info::thirdOption)) script.thirdOption = static_cast<int>(info->getint64(Info::thirdOption));
    if (const auto* login = info->getObjectAccessor<Common::UserPassword>(false, Info::credentials)) {
        if (login->isSet(Login::userName)) script.loginUser = login->getstring(Login::userName);
        if (login->isSet(Login::password) &&
            !storedPassword(login->getpstringobjectByRef(Login::password), script.password))
            return failed(Msg::GUIMSG_GENERIC_FAILURE, "The login password could not be protected.");
    }
    script.loginType = info->getint64(Info::loginType);
    return {};
}

// The request re-encoded for the script: its hidden fields left out. A
// request of another type goes as it is.
template <class Request>
long reencode(std::string& xml, void (*prepare)(Request&)) {
    Request request;
    if (XMLDecoder().unSerialize(request, xml, nullptr) != 0) {
        EvDebug::Error(kTag, "Error. Failed to unserialize xml message");
        xml = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    prepare(request);
    XMLSerializer serializer(EncodingFlags{true, true, true, 5, 0, -1, false, false, true, false, nullptr});
    serializer.addListener(kHiddenFieldKey, hideFields);
    xml.clear();
    const int rc = serializer.serialize(request, xml);
    serializer.removeListener(kHiddenFieldKey);
    return rc;
}

void asIs(TMMsg::TaskOperationReq&) {}

// A task made from a script is of task type 2.
void asScriptTask(TMMsg::CreateTaskReq& request) {
    request.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::CreateTaskReqFields::taskInfo)
        ->getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task)
        ->setint64(TMMsg::Record367Fields::taskType, 2);
}

// 0, the decode failure's code (the text then in `xml`), or the encoder's code.
long prepareRequest(unsigned long messageType, std::string& xml) {
    if (messageType == TaskMgrMessageType::kTaskOperation) return reencode<TMMsg::TaskOperationReq>(xml, asIs);
    if (messageType == TaskMgrMessageType::kCreateTask) return reencode<TMMsg::CreateTaskReq>(xml, asScriptTask);
    return 0;
}

}  // namespace

long EvAppTaskMgr::saveAsScript(std::string& xml, std::string& scriptInfo, unsigned long userId,
                                unsigned long messageType, unsigned long requestValue) {
    EvEvent event;
    event.setLocaleId(requestValue);
    TMMsg::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    App::RegisterSubsystem();
    Script script;
    XmlReqProcessHelper helper;
    XmlTraverse::traverse(xml, helper, true, false, nullptr);
    EvTaskMgr taskManager;
    Outcome outcome = nameEntities(xml);
    if (outcome.result == 0) {
        if (XMLSerializationSupport::initialize() != 0) {
            EvDebug::Error(kTag, "Error. Failed to initialize request message");
            xml = kInitializeFailedText;
            return kXmlInitializeFailed;
        }
        Common::RegisterSubsystem();
        if (!scriptInfo.empty()) {
            Common::XMLFeature feature;
            if (XMLDecoder().unSerialize(feature, scriptInfo, nullptr) != 0) {
                EvDebug::Error(kTag, "Error. Failed to unserialize xml message");
                xml = kUnserializeFailedText;
                return kXmlUnserializeFailed;
            }
            outcome = readScriptInfo(feature, userId, requestValue, xml, script);
            if (outcome.result == 0) {
                if (const long rc = prepareRequest(messageType, xml); rc == kXmlUnserializeFailed)
                    return rc;
                else if (rc != 0)
                    outcome = failed(kXmlSerializeFailed, kSerializeFailedText);
            }
        }
    }
    if (outcome.result == 0)
        outcome.result =
            taskManager.saveAsScript(script.path, script.flags, script.thirdOption, static_cast<int>(script.clientId),
                                     "", static_cast<int>(userId), script.loginUser, script.password, xml, requestValue,
                                     static_cast<int>(script.loginType));
    OPENSSL_cleanse(script.password.data(), script.password.size());
    xml.clear();
    if (outcome.result != 0) {
        EvDebug::DebugLvl(kTag, 7, "Error in save as script");
        // A failure of the task manager's own, or of a step before it; never code 0.
        const bool fromTaskManager = outcome.text.empty() && taskManager.getErrorCode() != 0;
        encodeCodeAnswer<TMMsg::GenericResp>(fromTaskManager ? taskManager.getErrorCode() : outcome.result,
                                             fromTaskManager ? taskManager.getErrorString() : outcome.text, xml);
    } else {
        EvDebug::DebugLvl(kTag, 7, "Save as script executed successfully");
        TMMsg::CreateTaskResp reply;
        reply.setint64(TMMsg::CreateTaskRespFields::errorCode, 0);
        reply.serializeUTF8(xml);
    }
    return xml.empty() ? -1 : 0;
}
