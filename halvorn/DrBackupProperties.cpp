// The DR backups' settings as the consoles read and change them: the DR
// destination with the user that reaches it (on the Halvorn entity), the
// number of full backups to keep, the cloud user DR backups are uploaded
// with and the cloud library they may also go to (global parameters).
//
// A change applies the parts its record holds, in order, and stops at the
// first failure: the cloud user and the cloud library are stored at once and
// stay stored; the destination, the number of full backups and the Halvorn's
// user are written in one transaction of their own, committed last.

#include "framework/DirectEntries.h"
#include "framework/FrameTransaction.h"
#include "framework/GenericRespAnswers.h"
#include "framework/PathConfinement.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/base/Base64.h"
#include "platform/base/FXFolder.h"
#include "platform/base/Utf8Wide.h"
#include "platform/db/DBtran.h"
#include "platform/entity/media/KZMMDBLibInfo.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/LoggedOnUser.h"
#include "platform/services/KZCloudService.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPI_Focus.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr const char* kTag = "int EvAppMgr::handleHalvornDRBackupProperties(MessageInfo*, unsigned long, std::string&)";
constexpr unsigned long kGetKey = 0x761FB6E5, kSetKey = 0x76326959;
constexpr unsigned long kLocalHalvorn = KZHalvornInfo::kLocalHalvornId;
constexpr long kPropertiesAlert = 1020, kPropertiesCondition = 7;
constexpr char kUncPathPrefix[] = "\\\\", kUncPathDomainDelimiter[] = "\\";
constexpr char kUsedForDr[] = "SET_";
constexpr char kNoCapability[] =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";

namespace Properties = Api::DRBackupPropertiesFields;
namespace Account = Common::UserPasswordFields;
namespace Library = KzEntities::LibraryEntityFields;

// Each request decodes itself: the get answers its failures in an
// App::GenericResp, the set decodes once its passwords are in stored form.
constexpr auto kDRBackupProperties =
    XmlFrame::answeredBy(
        kTag, nestedGenericFailure<Api::SetDRBackupPropertiesResp, Api::SetDRBackupPropertiesRespFields::response>)
        .sets(Api::RegisterSubsystem, App::RegisterSubsystem, Common::RegisterSubsystem, KzEntities::RegisterSubsystem);

// A step's failure: its code and the text the answer carries.
struct Failure {
    long code = 0;
    std::string text;

    bool set(long failureCode, const std::string& failureText) {
        code = failureCode, text = failureText;
        return false;
    }
};

// A global parameter's value; one never stored keeps `value` and reads as 0.
template <class T>
int readParameter(KZGlobalParam& params, const char* name, T& value, void* tran = nullptr) {
    const int rc = params.get(name, value, tran);
    return rc == KZGP_NOT_FOUND ? 0 : rc;
}

void wipe(std::string& secret) {
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

// A share path: "\\host\share", the host's delimiter neither its first
// characters nor its last.
bool isSharePath(const std::string& path) {
    if (path.rfind(kUncPathPrefix, 0) != 0) return false;
    const size_t delimiter = path.find(kUncPathDomainDelimiter, 2);
    return delimiter != std::string::npos && delimiter + 1 != path.size();
}

// The read's answer; `code` the failing step's.
long answerRead(XmlCall& call, KZHalvorn& halvorn, long& code) {
    const auto failed = [&](long rc, const char* line, const char* text) {
        EvDebug::Error(kTag, line, static_cast<int>(rc));
        EvDebug::Error(kTag, "Error Getting DR Backup Properties, Error [%s]", text);
        App::GenericResp failure;
        SetGenericResp(failure, static_cast<int>(rc), text);
        code = rc;
        return call.respond(failure);
    };
    Api::GetDRBackupPropertiesReq request;
    if (const int rc = request.unserialize(call.xml)) {
        EvDebug::DebugLvl(kTag, 7, "%s", "unserializing XML request Api::GetDRBackupPropertiesReq");
        return failed(kXmlUnserializeFailed, "Error [%d] returned from unserialize.", kUnserializeFailedText);
    }
    KZGlobalParam params;
    int fullBackups = -1, libraryId = 0;
    std::string path, drUser, cloudUser, upload, libraryName;
    if (int rc = readParameter(params, DR_NUM_FULL_BACKUPS, fullBackups))
        return failed(rc, "Failed to get DR Num Full Backups Configuration. ErrorCode [%d] ",
                      "Failed to get DR Num Full Backups Configuration.");
    if (int rc = readParameter(params, DR_DUMP_LOCATION_PARAM, path))
        return failed(rc, "Failed to get DR Dump Location Configuration. ErrorCode [%d] ",
                      "Failed to get DR Dump Location Configuration.");
    if (int rc = halvorn.getUserName(drUser))
        return failed(rc, "Failed to get User Name. ErrorCode [%d] ", "Failed to get to get User Name.");
    if (int rc = readParameter(params, DR_CLOUD_USERNAME, cloudUser))
        return failed(rc, "Error getting existing Cloud username ErrorCode [%d]",
                      "Error getting existing Cloud username.");
    if (int rc = readParameter(params, DR_CLOUD_LIBRARY_UPLOAD_SET, upload))
        return failed(rc, "Error getting cloud library upload enabled/disabled status, errorCode [%d]",
                      "Error getting cloud library upload enabled/disabled status.");
    if (int rc = readParameter(params, DR_CLOUD_LIBRARY_ID, libraryId))
        return failed(rc, "Error getting cloud library id, errorCode [%d]", "Error getting cloud library id.");
    if (int rc = readParameter(params, DR_CLOUD_LIBRARY_NAME, libraryName))
        return failed(rc, "Error getting cloud library name, errorCode [%d]", "Error getting cloud library name.");

    Api::GetDRBackupPropertiesResp response;
    auto* properties =
        response.getObjectAccessor<Api::DRBackupProperties>(true, Api::GetDRBackupPropertiesRespFields::properties);
    properties->setint64(Properties::fullBackups, fullBackups);
    properties->setstring(Properties::path, path);
    properties->getObjectAccessor<Common::UserPassword>(true, Properties::destinationUser)
        ->setstring(Account::userName, drUser);
    if (path.empty()) {
        EvDebug::DebugLvl(kTag, 7, "%s", "setting default values as DR path is empty");
        properties->setint64(Properties::isLocal, 1);
        properties->setint64(Properties::isShare, 0);
        properties->setint64(Properties::useCredentials, 0);
    } else if (isSharePath(path)) {
        properties->setint64(Properties::isLocal, 0);
        properties->setint64(Properties::isShare, 1);
        properties->setint64(Properties::useCredentials, 1);
    }
    properties->setint64(Properties::hasCloudUser, cloudUser.empty() ? 0 : 1);
    if (!cloudUser.empty())
        properties->getObjectAccessor<Common::UserPassword>(true, Properties::cloudUser)
            ->setstring(Account::userName, cloudUser);
    properties->setint64(Properties::cloudLibraryUpload, upload == "true" ? 1 : 0);
    auto* library = properties->getObjectAccessor<KzEntities::LibraryEntity>(true, Properties::cloudLibrary);
    library->setint64(Library::libraryId, libraryId);
    library->setstring(Library::libraryName, libraryName);
    return call.respond(response);
}

// The name and the password (its stored form) of an account record, each
// when the record holds it.
void readAccount(const FkMessageBase* account, std::string& user, std::string& password) {
    if (!account) return;
    if (account->isSet(Account::userName)) user = account->getstring(Account::userName);
    if (account->isSet(Account::password)) password = account->getpstringobjectByRef(Account::password).value;
}

// One change request: the Halvorn, the global parameters and what failed.
struct Change {
    KZHalvorn& halvorn;
    KZGlobalParam params;
    Failure failure;
};

// The registration account checked with the cloud service; on success the
// user and password (stored form) DR backups are uploaded with.
bool initCloudService(Change& change, std::string& user, std::string& password) {
    KZGlobalParam& params = change.params;
    char guid[200] = {};
    if (!getHalvornGUID(guid)) {
        EvDebug::Error(kTag, "Failed to get Halvorn GUID for initializing cloud service for user [%s]", user.c_str());
        return change.failure.set(4, "Failed to get Halvorn GUID for initializing cloud service.");
    }
    std::string account, stored;
    if (int rc = readParameter(params, "OstrandSurveyRegistrationsiteUser", account)) {
        EvDebug::Error(kTag, "Failed to get cloud user name with error [%d]: %s", rc, "the setting cannot be read");
        return change.failure.set(4, "Failed to fetch username/password for Tarnwick cloud upload");
    }
    if (int rc = params.getRegistrationSitePassword(stored); rc != 0 && rc != KZGP_NOT_FOUND) {
        EvDebug::Error(kTag, "Failed to get cloud user password with error [%d]: %s", rc, "the setting cannot be read");
        return change.failure.set(4, "Failed to fetch username/password for Tarnwick cloud upload");
    }
    const size_t backslash = account.find('\\');
    const std::string domain = backslash == std::string::npos ? std::string() : account.substr(0, backslash);
    const std::string registrationUser = backslash == std::string::npos ? account : account.substr(backslash + 1);

    std::string encoded = openPassword(stored), plain;
    const bool opened = (!encoded.empty() || stored.empty()) && base64Decode(encoded, plain);
    wipe(encoded);
    if (!opened) {
        EvDebug::Error(kTag, "Failed to decrypt the password. Encrypted length [%zd], Error [%lu]", stored.size(),
                       static_cast<unsigned long>(0));
        wipe(plain);
        return change.failure.set(3, "Error decryption Cloud password.");
    }
    plain.erase(std::remove(plain.begin(), plain.end(), '\n'), plain.end());

    std::string azure;
    readParameter(params, USE_AZURE_SERVICE, azure);
    std::transform(azure.begin(), azure.end(), azure.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string focus = KZPI_Focus::getFocus();
    bool accepted = false;
    std::string serviceText;
    if (azure.empty() || azure == "true") {
        std::wstring error;
        accepted = KZCloudAzureService().init(registrationUser, plain, focus, guid, domain, error) != 0;
        serviceText = wideToUtf8(error);
        if (accepted) {
            std::string sealed = sealPassword(plain);
            if (sealed.empty()) {
                wipe(plain);
                return change.failure.set(3, "Error encrypting Cloud password.");
            }
            user = registrationUser;
            password = sealed;
            wipe(sealed);
        }
    } else {
        std::string first, second;
        KZCloudService service;
        accepted = service.init(registrationUser, plain, focus, guid, first, second, domain, false) != 0;
        if (!accepted) EvDebug::Error(kTag, "%s", service.lastError().c_str());
    }
    wipe(plain);
    if (accepted) return true;
    EvDebug::Error(kTag, "Failed to initialize cloud service for user [%s]", user.c_str());
    return change.failure.set(4, serviceText.empty() ? "Failed to initialize cloud service for user" : serviceText);
}

bool changeCloudUser(Change& change, FkMessageBase& properties) {
    KZGlobalParam& params = change.params;
    std::string storedUser, storedPassword;
    int rc = readParameter(params, DR_CLOUD_USERNAME, storedUser);
    if (const int read = params.getDRCloudPassword(storedPassword); rc == 0 && read != KZGP_NOT_FOUND) rc = read;
    if (rc) {
        EvDebug::Error(kTag, "Error getting existing Cloud username ErrorCode [%d]", rc);
        return change.failure.set(1, "Error getting existing Cloud username.");
    }
    std::string user, password;
    if (properties.getint64(Properties::hasCloudUser) != 0 && properties.isSet(Properties::cloudUser))
        readAccount(properties.getObjectAccessor(false, Properties::cloudUser), user, password);
    if (user.empty()) {
        password.clear();
    } else {
        if (password.empty() && !storedPassword.empty() && user == storedUser) password = storedPassword;
        if (!initCloudService(change, user, password)) return false;
    }
    if (user != storedUser && (rc = params.set(DR_CLOUD_USERNAME, user))) {
        EvDebug::Error(kTag, "Failed to set cloud user name [%s] for DR Backup With Error Code[%d]", user.c_str(), rc);
        return change.failure.set(1, "Failed to set cloud user name for DR backup");
    }
    if (password != storedPassword && (rc = params.setDRCloudPassword(password))) {
        EvDebug::Error(kTag, "Failed to set password for cloud user name [%s] for DR Backup With Error Code[%d]",
                       user.c_str(), rc);
        return change.failure.set(1, "Failed to set cloud password for DR backup");
    }
    return true;
}

bool changeCloudLibrary(Change& change, FkMessageBase& properties) {
    FkMessageBase* library = properties.getObjectAccessor(false, Properties::cloudLibrary);
    const std::string name = library ? library->getstring(Library::libraryName) : std::string();
    const int id = library ? static_cast<int>(library->getint64(Library::libraryId)) : 0;
    const bool upload = properties.getint64(Properties::cloudLibraryUpload) != 0;
    if (int rc = change.params.set(DR_CLOUD_LIBRARY_UPLOAD_SET, upload ? "true" : "false")) {
        EvDebug::Error(kTag, "Failed to set cloud library upload enabled/disabled for DR Backup With Error Code[%d]",
                       rc);
        return change.failure.set(1, "Failed to set cloud library upload enabled/disabled status for DR Backup");
    }
    if (!upload) return true;
    bool isCloud = false;
    if (KZMMDBLibInfo::isCloudLibrary(KZMMDBLibInfo::kByLibraryId, id, isCloud, nullptr) != 1) {
        EvDebug::Error(kTag, "Failed to check if library [%s] (Id: [%d]) is cloud Library.", name.c_str(), id);
        return change.failure.set(1, "Failed to set cloud library upload enabled/disabled status for DR Backup.");
    }
    if (!isCloud) {
        EvDebug::Error(kTag, "Error: provided library [%s] (Id: [%d]) is NOT a cloud Library.", name.c_str(), id);
        return change.failure.set(1, "Failed to set cloud library upload enabled/disabled status for DR Backup.");
    }
    if (name.empty()) {
        EvDebug::Error(kTag,
                       "Failed to set cloud library id and name for DR Backup because cloud library name is empty, "
                       "library id provided: [%d]",
                       id);
        return change.failure.set(1, "Failed to set cloud library id and name for DR Backup.");
    }
    if (int rc = change.params.set(DR_CLOUD_LIBRARY_ID, id)) {
        EvDebug::Error(kTag, "Failed to set cloud library Id [%d] for DR Backup With Error Code[%d]", id, rc);
        return change.failure.set(1, "Failed to set cloud library Id for DR Backup.");
    }
    if (int rc = change.params.set(DR_CLOUD_LIBRARY_NAME, name)) {
        EvDebug::Error(kTag, "Failed to set cloud library name [%s] for DR Backup With Error Code[%d]", name.c_str(),
                       rc);
        return change.failure.set(1, "Failed to set cloud library name for DR Backup.");
    }
    return true;
}

// The folder at `local` made, unless it holds DR backups already. Runs as
// the thread's acting account.
bool prepareFolder(Change& change, const std::string& local, const std::string& user, bool pathChanged) {
    if (FXFolder::DoesFolderExist(local) && pathChanged) {
        FXFile::CFileData entry;
        const CYulError found = FXFolder::FindFirstEntry(local, entry, kUsedForDr);
        if (!found.IsError()) {
            EvDebug::Error(kTag, "DR Destination [%s] is already being used for DR.", local.c_str());
            return change.failure.set(3, "DR Destination is already being used for DR");
        }
        if (FXFolder::errorNumber(found) == FXFolder::kAccessDenied)
            return change.failure.set(4, "User does not have permission to access dir");
    }
    const CYulError created = FXFolder::CreateFolder(local, nullptr);
    if (!created.IsError()) return true;
    switch (const unsigned error = FXFolder::errorNumber(created)) {
    case FXFolder::kAlreadyExists: return true;
    case FXFolder::kAccessDenied:
        EvDebug::Error(kTag,
                       "Failed to create DR Destination. User [%s] does not have permission to access Folder [%s].",
                       user.c_str(), local.c_str());
        return change.failure.set(4, "User does not have permission to access Folder");
    default:
        EvDebug::Error(kTag,
                       "Failed to save DR Destination in Rarazize database. Unable to create DR directory %d, %s.",
                       static_cast<int>(error), created.GetErrorText().c_str());
        return change.failure.set(3, "Error Occurred while Validating DR Path");
    }
}

// The destination and its user, checked as that user; the thread acts as
// itself again when this returns.
bool changeDestination(Change& change, FkMessageBase& properties, const std::string& storedPath, DBtran* tran) {
    const std::string path = properties.getstring(Properties::path);
    std::string local;
    if (KZGlobalParam::isERPathValid(path) != KZGlobalParam::kERPathValid || !KZPI_Base().getLocalFolder(path, local)) {
        EvDebug::Error(kTag, "%s", "Failed to save DR destination as path is Invalid.");
        return change.failure.set(2, "Path is invalid for DR Destination");
    }
    if (pathOutsideServerFolders(local).empty()) {
        EvDebug::Error(kTag, "DR destination [%s] lies in the server's own folders.", path.c_str());
        return change.failure.set(2, "Path is invalid for DR Destination");
    }
    std::string destination = path;
    if (!destination.empty() && (destination.back() == '\\' || destination.back() == '/')) destination.pop_back();
    if (!local.empty() && local.size() > 1 && local.back() == '/') local.pop_back();

    const bool useCredentials = properties.getint64(Properties::useCredentials) != 0;
    std::string user, password, currentUser, currentPassword;
    if (properties.isSet(Properties::isShare) && useCredentials)
        readAccount(properties.getObjectAccessor(false, Properties::destinationUser), user, password);
    if (useCredentials) {
        if (int rc = change.halvorn.getUserName(currentUser)) {
            EvDebug::Error(kTag, "Failed to Get NT user Name with ErrorCode [%d]", rc);
            return change.failure.set(3, "Failed to Get NT user Details");
        }
        if (int rc = change.halvorn.getUserPassword(currentPassword)) {
            EvDebug::Error(kTag, "Error [%d] returned by getUserPassword.", rc);
            return change.failure.set(3, "Failed to Get NT user Details");
        }
    }
    CLoggedOnUser logon;
    if (!user.empty()) {
        if (password.empty() && !currentPassword.empty() && user == currentUser) password = currentPassword;
        logon.Init(user, password, true);
        if (logon.Logon() != 0 || !KZImpersonateLoggedOnUser(logon.GetToken())) {
            EvDebug::Error(kTag, "%s", "Failed to Impersonate User");
            return change.failure.set(4, "Failed to Logon as DR user");
        }
    } else {
        password.clear();
    }
    const bool pathChanged = path != storedPath;
    const bool userChanged = user != currentUser || password != currentPassword;
    if ((pathChanged || userChanged) && !prepareFolder(change, local, user, pathChanged)) return false;
    if (userChanged) {
        if (int rc = change.halvorn.setUserName(user)) {
            EvDebug::Error(kTag, "Failed to Set UserName with errorcode [%d]", rc);
            return change.failure.set(3, "Failed to Set NT user Details");
        }
        if (int rc = change.halvorn.setUserPassword(password)) {
            EvDebug::Error(kTag, "Failed to Set User Password with errorcode [%d]", rc);
            return change.failure.set(3, "Failed to Set NT user Details");
        }
    }
    if (pathChanged && change.params.set(DR_DUMP_LOCATION_PARAM, destination, tran) != 0) {
        EvDebug::Error(kTag, "%s", "Failed to save DR Destination in Rarazize database.");
        return change.failure.set(3, "Error Occurred while Validating DR Path");
    }
    return true;
}

// The parts the record holds, in order; false at the first failure.
bool applyChange(Change& change, Api::SetDRBackupPropertiesReq& request, DBtran& tran) {
    std::string storedPath;
    if (int rc = readParameter(change.params, DR_DUMP_LOCATION_PARAM, storedPath)) {
        EvDebug::Error(kTag, "Error getting existing DR Path; unable to set new DR Path. ErrorCode [%d]", rc);
        return change.failure.set(1, "Error getting existing DR Path; unable to set new DR Path.");
    }
    FkMessageBase* properties = request.getObjectAccessor(false, Api::SetDRBackupPropertiesReqFields::properties);
    if (properties && properties->isSet(Properties::hasCloudUser) && !changeCloudUser(change, *properties))
        return false;
    if (properties && properties->isSet(Properties::cloudLibraryUpload) &&
        properties->isSet(Properties::cloudLibrary) && !changeCloudLibrary(change, *properties))
        return false;
    if (long rc = tran.startTran()) {
        EvDebug::Error(kTag, "%s", tran.errorText().c_str());
        return change.failure.set(rc, tran.errorText());
    }
    if (properties && properties->isSet(Properties::path) && !changeDestination(change, *properties, storedPath, &tran))
        return false;
    if (properties && properties->isSet(Properties::fullBackups)) {
        const int fullBackups = static_cast<int>(properties->getint64(Properties::fullBackups));
        if (int rc = change.params.set(DR_NUM_FULL_BACKUPS, fullBackups, &tran); rc != 0 && rc != KZGP_NOT_FOUND) {
            EvDebug::Error(kTag, "Error [%d] returned while setting DR_NUM_FULL_BACKUPS.", rc);
            return change.failure.set(rc, "");
        }
    }
    if (int rc = change.halvorn.update(&tran)) {
        EvDebug::Error(kTag, "%s", change.halvorn.getErrorString().c_str());
        return change.failure.set(rc, change.halvorn.getErrorString());
    }
    if (long rc = tran.commitTran()) {
        EvDebug::Error(kTag, "%s", tran.errorText().c_str());
        return change.failure.set(rc, tran.errorText());
    }
    return true;
}

// The change's answer; `code` the failing step's.
long answerChange(HalvornHandlers& manager, XmlCall& call, KZHalvorn& halvorn, long& code) {
    Change change{halvorn, {}, {}};
    const auto failed = [&] {
        EvDebug::Error(kTag, "Error Setting DR Backup Properties, Error [%s]", change.failure.text.c_str());
        code = change.failure.code;
        return call.answerFailure(change.failure.code, change.failure.text);
    };
    EvAlertEx alert;
    alert.setWhomId(call.userId, nullptr);
    alert.setHalvornId(kLocalHalvorn, nullptr);
    alert.setAlert(kPropertiesAlert, nullptr);
    alert.setCondition(kPropertiesCondition);
    std::string refusal;
    if (!HalvornPropSecurityCheck(call.info, &alert, kTag, "TroubleShooting Recipient", &refusal, true)) {
        EvDebug::Error(kTag, "%s",
                       "User does not have required capability[Administrative Management] for this Halvorn and this "
                       "operation");
        change.failure.set(-1, kNoCapability);
        return failed();
    }
    Api::SetDRBackupPropertiesReq request;
    {
        Api::SetDRBackupPropertiesReq sealed;
        const bool prepared = EvExternal(0).preProcessXMLStringForPassword(call.info, sealed, call.xml);
        if (const int rc = prepared ? request.unserialize(call.xml) : -1) {
            EvDebug::Error(kTag, "Failed to unserialize SetHalvornDRBackupPropertiesReq with ErrorCode [%d]", rc);
            change.failure.set(kXmlUnserializeFailed, kUnserializeFailedText);
            return failed();
        }
    }
    FrameTransaction& tran = call.transaction();
    if (!applyChange(change, request, tran)) return failed();
    Api::SetDRBackupPropertiesResp response;
    setNestedGenericResponse(response, Api::SetDRBackupPropertiesRespFields::response, 0, "Success");
    return call.respond(response);
}

}  // namespace

int HalvornHandlers::handleHalvornDRBackupProperties(MessageInfo* info, unsigned long requestClassKey,
                                                     std::string& xml) {
    if (requestClassKey != kGetKey && requestClassKey != kSetKey) return 0;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (requestClassKey == kGetKey && security.canManageRarazize(info->userId, static_cast<int>(kLocalHalvorn)) != 1) {
        EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
        return -1;
    }
    KZHalvorn halvorn(kLocalHalvorn);
    if (halvorn.lookup() != 0) {
        EvDebug::Error(kTag, "%s", "Unable to lookup KZHalvorn object.");
        return -1;
    }
    long code = 0;
    const long result = runXmlFrame(kDRBackupProperties, info, xml, nullptr, [&](XmlCall& call) {
        return requestClassKey == kGetKey ? answerRead(call, halvorn, code) : answerChange(*this, call, halvorn, code);
    });
    return static_cast<int>(result ? result : code);
}
