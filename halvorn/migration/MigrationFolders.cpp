// The migration console's default export and import folders, each with the
// user and password that open it, kept as Halvorn global parameters.
//
// A password is kept in its stored form only: a set seals a clear one
// first, and a read answers the stored form as it is.

#include "framework/CentralServerRight.h"
#include "framework/LegacyFrame.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "platform/entity/media/MMConfigsDB.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgDefaultImportExportPath";
constexpr const char* kRemoveSplitDbConfigScreen = "HJM_REMOVE_SPLIT_OQDB_CONFIG_SCREEN";
constexpr int kStepFailureLevel = 8;
constexpr int kAnsweredPasswordType = 1;
// A folder's user as the Halvorn's other settings hold it: 2,047 characters.
constexpr size_t kUserWidth = 2048;

namespace Req = TMMsg::HJMDefaultImportExportPathReqFields;
namespace Resp = TMMsg::HJMDefaultImportExportPathRespFields;
namespace Location = TMMsg::Record61Fields;
namespace Account = Common::UserPasswordFields;

// A failed request answers type 0 and nothing else.
constexpr auto kImportExportPath = XmlFrame::ownResponse(kTag, encodeEmptyAnswer<TMMsg::HJMDefaultImportExportPathResp>)
                                       .sets(TMMsg::RegisterSubsystem);

enum class RequestType { SetExport = 1, GetExport = 2, SetImport = 3, GetImport = 4 };

// A folder, its user and password, as asked and as they come back.
struct FolderDefaults {
    std::string folder, user, password;
};

// One parameter of a request and the line its failure logs: with the
// value and the parameter's name when `namesValue`, else the name alone.
struct Step {
    const char* parameter;
    std::string* value;
    const char* failureLine;
    bool namesValue = false;
};

std::vector<Step> stepsOf(RequestType type, FolderDefaults& values) {
    const bool credentials = !values.user.empty() && !values.password.empty();
    switch (type) {
    case RequestType::SetExport: {
        std::vector<Step> steps{
            {HJM_EXPORT_DEFAULT_PATH, &values.folder, "Failed to set [%s] to QZglobalparam [%s] ", true}};
        if (credentials) {
            steps.push_back(
                {HJM_EXPORT_DEFAULT_PATH_USER, &values.user, "Failed to set [%s] to QZglobalparam [%s] ", true});
            steps.push_back({HJM_EXPORT_DEFAULT_PATH_PASSWORD, &values.password, "Failed to set QZglobalparam [%s] "});
        }
        return steps;
    }
    case RequestType::GetExport:
        return {{HJM_EXPORT_DEFAULT_PATH, &values.folder, "Failed to get [%s]."},
                {HJM_EXPORT_DEFAULT_PATH_USER, &values.user, "Failed to get [%s]  "},
                {HJM_EXPORT_DEFAULT_PATH_PASSWORD, &values.password, "Failed to get [%s]  "}};
    case RequestType::SetImport: {
        std::vector<Step> steps{{HJM_IMPORT_DEFAULT_PATH, &values.folder, "Failed to set [%s]."}};
        if (credentials) {
            steps.push_back({HJM_IMPORT_DEFAULT_PATH_USER, &values.user, "Failed to set [%s]."});
            steps.push_back({HJM_IMPORT_DEFAULT_PATH_PASSWORD, &values.password, "Failed to set [%s] "});
        }
        return steps;
    }
    case RequestType::GetImport:
        return {{HJM_IMPORT_DEFAULT_PATH, &values.folder, "Failed to get [%s]."},
                {HJM_IMPORT_DEFAULT_PATH_USER, &values.user, "Failed to get [%s]."},
                {HJM_IMPORT_DEFAULT_PATH_PASSWORD, &values.password, "Failed to get [%s]."}};
    }
    return {};
}

FolderDefaults requestedDefaults(TMMsg::HJMDefaultImportExportPathReq& request) {
    FolderDefaults values;
    auto* location = request.getObjectAccessor<TMMsg::Record61>(false, Req::location);
    if (!location) return values;
    values.folder = location->getstring(Location::folder);
    if (auto* account = location->getObjectAccessor<Common::UserPassword>(false, Location::credentials)) {
        values.user = account->getstring(Account::userName);
        values.password = account->getpstringobjectByRef(Account::password).value;
    }
    return values;
}

TMMsg::HJMDefaultImportExportPathResp answerOf(long type, const FolderDefaults& values, int removeSplitDbConfigScreen) {
    TMMsg::HJMDefaultImportExportPathResp response;
    response.setint64(Resp::requestType, type);
    auto* location = response.getObjectAccessor<TMMsg::Record61>(true, Resp::location);
    location->setstring(Location::folder, values.folder);
    location->setint64(Location::removeSplitDbConfigScreen, removeSplitDbConfigScreen);
    auto* account = location->getObjectAccessor<Common::UserPassword>(true, Location::credentials);
    account->setstring(Account::userName, values.user);
    account->setpstringobject(Account::password, FkProtectedText{values.password, kAnsweredPasswordType});
    return response;
}

bool setsDefaults(long type) {
    return type == static_cast<long>(RequestType::SetExport) || type == static_cast<long>(RequestType::SetImport);
}

bool knownType(long type) {
    return type >= static_cast<long>(RequestType::SetExport) && type <= static_cast<long>(RequestType::GetImport);
}

}  // namespace

void HalvornMigrationHandlers::onMsgDefaultImportExportPath(MessageInfo* info, std::string& xml) {
    TMMsg::HJMDefaultImportExportPathReq request;
    runXmlFrame(kImportExportPath, info, xml, &request, [&](XmlCall& call) -> long {
        const long type = request.getint64(Req::requestType);
        if (setsDefaults(type) && !mayManageCentralServer(call)) {
            const std::string& refusal = call.security.getResponseString();
            EvDebug::Error(kTag, "%s", refusal.c_str());
            sendLegacyStatus(static_cast<long long>(call.info->requestValue()), &call.info->socket, 0, refusal);
            return 0;  // answered on the socket; the text stays as it came
        }
        if (!knownType(type)) {
            EvDebug::Debug(kTag, "Invalid request type [%d].", static_cast<int>(type));
            return 1;
        }
        // A clear password is sealed before it is kept.
        TMMsg::HJMDefaultImportExportPathReq sealed;
        if (setsDefaults(type) && !EvExternal(0).preProcessXMLStringForPassword(call.info, sealed, call.xml)) {
            EvDebug::Error(kTag, "%s", "Failed to seal the password of the request.");
            return 1;
        }
        // Read before the steps, so that a read that fails changes nothing;
        // only a parameter never stored (100) is 0.
        constexpr int kNoParameter = 100;
        int removeSplitDbConfigScreen = 0;
        if (const int rc =
                MMConfigsDB::getConfigParamValue(kRemoveSplitDbConfigScreen, removeSplitDbConfigScreen, nullptr);
            rc != 0 && rc != kNoParameter) {
            EvDebug::Error(kTag, "Failed to read [%s]: %d", kRemoveSplitDbConfigScreen, rc);
            return 1;
        }
        FolderDefaults values = requestedDefaults(setsDefaults(type) ? sealed : request);
        if (const std::string wide = widthRefusal({{"user name", values.user, kUserWidth}});
            setsDefaults(type) && !wide.empty()) {
            EvDebug::Error(kTag, "%s", wide.c_str());
            return 1;
        }
        for (const Step& step : stepsOf(static_cast<RequestType>(type), values)) {
            if (setOrGetQzGlobalParams(step.parameter, *step.value, setsDefaults(type)) == 0) continue;
            if (step.namesValue)
                EvDebug::DebugLvl(kTag, kStepFailureLevel, step.failureLine, step.value->c_str(), step.parameter);
            else
                EvDebug::DebugLvl(kTag, kStepFailureLevel, step.failureLine, step.parameter);
            return 1;
        }
        return call.respond(answerOf(type, values, removeSplitDbConfigScreen));
    });
}
