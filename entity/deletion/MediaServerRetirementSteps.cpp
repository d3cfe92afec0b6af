// The hand-offs of a media server's retirement: configuration-only moves of
// its deduplication partitions, the uninstall task of its package and the
// restart of a client's services. Each only submits; the work runs on in the
// media manager, the task manager and on the client.

#include "Db/Tbl/APP_Client.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "msg/FkSession.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/MediaManager.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/media/MMMiscDB.h"
#include "platform/entity/services/EvTask.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/XMLHandler.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// The Brankel packages of each operating-system type.
struct OsPackages {
    int osType;
    std::vector<int64_t> packages;
};
const OsPackages kBrankelPackages[] = {{1, {51, 54, 504}}, {2, {1301, 1305, 1402}}, {3, {2003}}};

constexpr int kCentralServerClientId = 2;
constexpr int kWindowsKind = 1;
constexpr int kUnixKind = 2;
constexpr size_t kCommandBuffer = 1024;
constexpr int kRestartTimeoutSeconds = 120;

// The task and subtask values the task manager expects of an uninstall.
constexpr int64_t kUninstallTaskType = 3;
constexpr int64_t kUninstallOperation = 4027;
constexpr int64_t kUninstallSetupType = 6;
constexpr int64_t kUninstallSetupField3 = 100;

KzEntities::GenericEntity clientEntity(int clientId, const std::string& name) {
    KzEntities::GenericEntity client;
    client.setint64(KzEntities::GenericEntityFields::clientId, clientId);
    client.setstring(KzEntities::GenericEntityFields::clientName, name);
    return client;
}

TMMsg::CreateTaskReq uninstallTask(int clientId, const std::string& clientName, int userId, const std::string& userName,
                                   const KZInstallManager::Components& packages) {
    namespace T = TMMsg;
    T::CreateTaskReq request;
    auto* info = request.getObjectAccessor<T::TaskInfo>(true, T::CreateTaskReqFields::taskInfo);
    auto* task = info->getObjectAccessor<T::Record367>(true, T::TaskInfoFields::task);
    task->setint64(T::Record367Fields::taskType, kUninstallTaskType);
    task->setint64(T::Record367Fields::ownerId, userId);
    task->setstring(T::Record367Fields::ownerName, userName);
    task->setint64(T::Record367Fields::field10, 0);
    task->setint64(T::Record367Fields::field5, 1);
    task->getObjectAccessor<T::Record265>(true, T::Record367Fields::taskFlags)->setint64(T::Record265Fields::field1, 0);
    const std::vector<KzEntities::GenericEntity> clients{clientEntity(clientId, clientName)};
    info->setlistobject(T::TaskInfoFields::associations, clients);

    T::SubTaskInfo subTask;
    auto* record = subTask.getObjectAccessor<T::Record10>(true, T::SubTaskInfoFields::subTask);
    record->setint64(T::Record10Fields::operationType, kUninstallOperation);
    record->setint64(T::Record10Fields::field3, 1);
    auto* option = subTask.getObjectAccessor<T::JobOption>(true, T::SubTaskInfoFields::options)
                       ->getObjectAccessor<T::Record375>(true, T::JobOptionFields::record);
    auto* install = option->getObjectAccessor<T::Record374>(true, T::Record375Fields::installOption);
    install->setint64(T::Record374Fields::installType, kUninstallSetupType);
    install->setint64(T::Record374Fields::field21, 1);
    install->setlistobject(T::Record374Fields::clients, clients);
    auto* setupOption = option->getObjectAccessor<T::Record161>(true, T::Record375Fields::clientSetupOption);
    setupOption->setint64(T::Record161Fields::field4, 0);
    setupOption->setint64(T::Record161Fields::field10, 1);
    setupOption->setint64(T::Record161Fields::field3, kUninstallSetupField3);
    T::ClientInfo target;
    target.setObjectAccessor(T::ClientInfoFields::client, clients.front());
    setupOption->setlistobject(T::Record161Fields::clients, std::vector<T::ClientInfo>{target});
    namespace S = KZInstallManager;
    auto* setup = setupOption->getObjectAccessor<S::ClientSetup>(true, T::Record161Fields::clientSetup);
    setup->setint64(S::ClientSetupFields::setupType, kUninstallSetupType);
    setup->setint64(S::ClientSetupFields::field1, 0);
    setup->setint64(S::ClientSetupFields::field2, 0);
    auto* user = setup->getObjectAccessor<KzEntities::UserEntity>(true, S::ClientSetupFields::user);
    user->setint64(KzEntities::UserEntityFields::id, userId);
    user->setstring(KzEntities::UserEntityFields::name, userName);
    S::ClientsComposition composition;
    composition.setObjectAccessor(S::ClientsCompositionFields::components, packages);
    setup->setlistobject(S::ClientSetupFields::compositions, std::vector<S::ClientsComposition>{composition});
    info->setlistobject(T::TaskInfoFields::subTasks, std::vector<T::SubTaskInfo>{subTask});
    return request;
}

// An instance name that the client's service control takes as one word.
bool isPlainInstanceName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

std::string cutToBuffer(std::string text) {
    if (text.size() >= kCommandBuffer) text.resize(kCommandBuffer - 1);
    return text;
}

}  // namespace

void EntityDeletionHandlers::submitConfigOnlyMovePartionJob(std::vector<MediaManager::CanDDBMoveRunReq>& requests) {
    constexpr const char* kTag = "submitConfigOnlyMovePartionJob";
    namespace F = MediaManager::CanDDBMoveRunReqFields;
    for (const MediaManager::CanDDBMoveRunReq& request : requests) {
        std::string text;
        if (request.serialize(text, true) != 0) {
            EvDebug::Error(kTag, "Failed to submit config-only move partition job");
            continue;
        }
        const int storeId = static_cast<int>(request.getint64(F::storeId));
        const int subStoreId = static_cast<int>(request.getint64(F::subStoreId));
        const int source = static_cast<int>(request.getint64(F::sourceBrankelId));
        const int destination = static_cast<int>(request.getint64(F::destinationBrankelId));
        const std::string sourcePath = request.getstring(F::sourcePath);
        const std::string targetPath = request.getstring(F::targetPath);
        std::string errorText;
        const long result = XMLHandler::handleXMLReq(1, request.getTagID(), text, errorText, "", 0);
        if (result != 0 && !errorText.empty()) {
            EvDebug::Error(kTag,
                           "Failed to submit config-only move partition job for Store[%d],subStoreId[%d],"
                           "sourceBrankelID[%d],destinationBrankelId[%d],sourcePath[%s] %ld:%s",
                           storeId, subStoreId, source, destination, sourcePath.c_str(), result, errorText.c_str());
            continue;
        }
        EvDebug::Error(kTag,
                       "Successfully submitted auto config-only Move Partition Job for storeId[%d], subStoreId[%d],"
                       "sourceBrankelID[%d],destinationBrankelId[%d],sourcePath[%s],targetPath[%s]",
                       storeId, subStoreId, source, destination, sourcePath.c_str(), targetPath.c_str());
        MediaManager::CanDDBMoveRunResp reply;
        bool failed;
        std::string reason;
        if (reply.unserialize(text) == 0) {
            namespace R = MediaManager::CanDDBMoveRunRespFields;
            const auto* error = reply.getObjectAccessor<MediaManager::Record113>(false, R::error);
            const int64_t code = error ? error->getint64(MediaManager::Record113Fields::errorCode) : 0;
            if (error) reason = error->getstring(MediaManager::Record113Fields::errorText);
            failed = code != 0 || reply.getint64(R::failed) != 0;
        } else
            failed = reply.getint64(MediaManager::CanDDBMoveRunRespFields::failed) != 0;
        if (failed) {
            EvDebug::Error(kTag, "Config Only Move Failed Reason[%s]", reason.c_str());
            continue;
        }
        EvDebug::Error(kTag,
                       "Successfully completed auto config only Move Partition Job for StoredId[%d], subStoreId[%d],"
                       "sourceBrankelID[%d],destinationBrankelId[%d],sourcePath[%s],targetPath[%s]",
                       storeId, subStoreId, source, destination, sourcePath.c_str(), targetPath.c_str());
    }
}

KZInstallManager::Components EntityDeletionHandlers::getComponentInfoForBZUninstall(int osType) {
    KZInstallManager::Components components;
    std::vector<KZInstallManager::PackageInformation> list;
    for (const OsPackages& entry : kBrankelPackages)
        if (entry.osType == osType)
            for (const int64_t package : entry.packages) {
                KZInstallManager::PackageInformation information;
                information.setint64(KZInstallManager::PackageInformationFields::packageId, package);
                list.push_back(information);
            }
    components.setlistobject(KZInstallManager::ComponentsFields::packages, list);
    return components;
}

bool EntityDeletionHandlers::uninstallBZPackage(int clientId, int userId, std::string userName) {
    constexpr const char* kTag = "uninstallBZPackage";
    APP_Client_t client;
    if (MMMiscDB::getClientInfo(clientId, client) != 0) {
        EvDebug::Error(kTag, "Unable to get client info for client id [%d]", clientId);
        return false;
    }
    const int osType = KZSimDb::getOSType(client.simOperatingSystemId);
    // An OS type without packages still submits the task, with an empty list.
    KZInstallManager::Components packages = getComponentInfoForBZUninstall(osType);
    std::string text;
    if (uninstallTask(clientId, client.name, userId, userName, packages).serialize(text, true) != 0) {
        EvDebug::Error(kTag, "Error in serialize create task request for client[%d]", clientId);
        return false;
    }
    EvDebug::Debug(kTag, "Uninstall BZ[%d] Package, submitting job request [%s].", clientId, text.c_str());
    std::vector<std::string> jobs;
    int count = 0;
    std::string errorText;
    if (const int rc =
            EvTask(0, 0, nullptr, false)
                .CreateTask(text, jobs, count, static_cast<unsigned long>(userId), errorText, 0, 0, false, false)) {
        EvDebug::Error(kTag, "Failed to submit job for uninstalling BZ packages. Error code[%d], error[%s]", rc,
                       errorText.c_str());
        return false;
    }
    TMMsg::CreateTaskResp reply;
    if (reply.unserialize(text) != 0) {
        EvDebug::Error(kTag, "Error in unserialize create task response[%s]", text.c_str());
        return false;
    }
    const auto* jobIds = reply.getliststring(TMMsg::CreateTaskRespFields::jobIds, false);
    if (!jobIds || jobIds->empty()) {
        EvDebug::Error(kTag,
                       "Error in submitting job to retire client, create task response do not have job id. Please "
                       "check TaskManager.log");
        return false;
    }
    EvDebug::Debug(kTag, "Packages will be uninstalled with job [%s] for client[%d].", jobIds->front().c_str(),
                   clientId);
    return true;
}

int EntityDeletionHandlers::submitServiceRestartRequestForAClient(int clientId) {
    constexpr const char* kTag = "submitServiceRestartRequestForAClient";
    if (clientId == kCentralServerClientId) {
        EvDebug::Error(kTag, "Skipping service restart on OQ");
        return 0;
    }
    std::string program, arguments;
    const int kind = KZSimSystemOS(1).getClientOS(static_cast<unsigned long>(clientId));
    if (kind == kWindowsKind) {
        program = "QzAdmin.exe";
        arguments = cutToBuffer(std::string(" -consoleMode ") + "-restartsvcgrp All");
    } else if (kind == kUnixKind) {
        std::string instance;
        ClientProperties properties(static_cast<unsigned long>(clientId));
        if (properties.getOmbrelInstanceName(instance) != 0 || instance.empty()) {
            EvDebug::Error(kTag,
                           "Failed to restart milvane services for the virtual machine[%d]. Unable to find client "
                           "instance name.",
                           clientId);
            return 0;
        }
        // The name becomes one word of the command: no quotes, blanks or shell characters.
        if (!isPlainInstanceName(instance)) {
            EvDebug::Error(kTag,
                           "Failed to restart milvane services for the virtual machine[%d]. The client instance name "
                           "is not a plain name.",
                           clientId);
            return 0;
        }
        program = "Ombrel";
        arguments = cutToBuffer("-instance " + instance + " restart");
    } else {
        EvDebug::Error(kTag,
                       "Failed to restart milvane services for the virtual machine[%d]. Error - Unknown client OS "
                       "type. Service Control Requested not supported for type [%lu].",
                       clientId, static_cast<unsigned long>(kind));
        return 0;
    }
    FkSession::kzsExecuteRemoteCommandType command;
    namespace F = FkSession::kzsExecuteRemoteCommandTypeFields;
    command.setstring(F::executable, program);
    command.setstring(F::arguments, arguments);
    command.setint64(F::session, 0);
    command.setint64(F::option, 4);
    command.setint64(F::field8, 1);

    std::string host;
    KZClient client(static_cast<unsigned long>(clientId));
    if (client.getNetworkHostnameMangled(host) != 0 || host.empty()) {
        EvDebug::Error(kTag,
                       "Failed to restart milvane services for the virtual machine[%d]. Unable to find client "
                       "mangled name.",
                       clientId);
        return 0;
    }
    char serverName[256] = {};
    if (!KZPlatformInfo().getRarazizerClientName(serverName, sizeof serverName)) {
        EvDebug::Error(kTag,
                       "Failed to restart milvane services for the virtual machine[%d]. Unable to find ostrand client "
                       "name.",
                       clientId);
        return 0;
    }
    EvDebug::Error(kTag, "Restarting all milvane services for client [%d].", clientId);
    CKzNetwork session;
    if (const CYulError error =
            session.Attach_RemoteCommand(host, command, nullptr, serverName, kRestartTimeoutSeconds, 0);
        error.IsError()) {
        EvDebug::Error(kTag, "Failed to restart service for client[%s]. error - [%s].", host.c_str(),
                       error.AsString().c_str());
        return 0;
    }
    return 1;
}
