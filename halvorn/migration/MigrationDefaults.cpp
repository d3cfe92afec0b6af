// The migration console's defaults: one global parameter read or set, and
// the fallback data path of imported storage built on it.

#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "msg/MediaManager.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kParamTag = "EvAppMgr::setOrGetQzGlobalParams";
constexpr const char* kDataPathTag = "EvAppMgr::onMsgDefaultDataPath";
constexpr int kParamReadFailureLevel = 6;

// A request that does not decode reads as an empty one.
constexpr auto kDefaultDataPath =
    XmlFrame::generic(kDataPathTag).sets(MediaManager::RegisterSubsystem).readsUndecoded();

// The five values of a fallback data path, in the order they are stored.
struct FallbackDataPath {
    std::string drivePool, spareGroup, brankel, useAlways, library;

    std::array<std::pair<const char*, std::string*>, 5> parameters() {
        return {{{HJM_FALLBACK_DRIVEPOOL, &drivePool},
                 {HJM_FALLBACK_SPAREGROUP, &spareGroup},
                 {HJM_FALLBACK_BRANKEL, &brankel},
                 {HJM_FALLBACK_USE_ALWAYS, &useAlways},
                 {HJM_FALLBACK_LIBRARY, &library}}};
    }
};

FallbackDataPath requestedDataPath(MediaManager::SPCopyDetails& request) {
    namespace Pool = MediaManager::Record35Fields;
    namespace Server = MediaManager::Record80Fields;
    FallbackDataPath path;
    auto* copy = request.getObjectAccessor<MediaManager::Record12>(false, MediaManager::SPCopyDetailsFields::copy);
    auto* pool =
        copy ? copy->getObjectAccessor<MediaManager::Record35>(false, MediaManager::Record12Fields::pool) : nullptr;
    auto* server =
        request.getObjectAccessor<MediaManager::Record80>(false, MediaManager::SPCopyDetailsFields::dataPath);
    if (pool) path.drivePool = pool->getstring(Pool::drivePoolName);
    if (path.drivePool.empty()) return path;
    path.library = pool->getstring(Pool::libraryName);
    path.spareGroup = pool->getstring(Pool::spareGroupName);
    if (server) path.brankel = server->getstring(Server::brankelName);
    path.useAlways = server && server->getint64(Server::useAlways) != 0 ? "1" : "0";
    return path;
}

MediaManager::SPOpType dataPathAnswer(const FallbackDataPath& path) {
    MediaManager::SPOpType answer;
    auto* details =
        answer.getObjectAccessor<MediaManager::SPCopyDetails>(true, MediaManager::SPOpTypeFields::copyDetails);
    auto* pool = details->getObjectAccessor<MediaManager::Record12>(true, MediaManager::SPCopyDetailsFields::copy)
                     ->getObjectAccessor<MediaManager::Record35>(true, MediaManager::Record12Fields::pool);
    auto* server =
        details->getObjectAccessor<MediaManager::Record80>(true, MediaManager::SPCopyDetailsFields::dataPath);
    server->setint64(MediaManager::Record80Fields::useAlways, std::atoi(path.useAlways.c_str()));
    server->setstring(MediaManager::Record80Fields::brankelName, path.brankel);
    pool->setstring(MediaManager::Record35Fields::drivePoolName, path.drivePool);
    pool->setstring(MediaManager::Record35Fields::spareGroupName, path.spareGroup);
    pool->setstring(MediaManager::Record35Fields::libraryName, path.library);
    return answer;
}

}  // namespace

int HalvornMigrationHandlers::setOrGetQzGlobalParams(std::string name, std::string& value, bool set) {
    KZGlobalParam settings;
    std::string stored;
    if (int code = settings.get(name, stored); code != 0 && code != KZGP_NOT_FOUND) {
        EvDebug::DebugLvl(kParamTag, kParamReadFailureLevel, "Failed to get param [%s] value from QZGlobalparam table.",
                          name.c_str());
        return code;
    }
    if (set && stored != value) {
        if (int code = settings.set(name, value)) {
            EvDebug::Debug(kParamTag, "Failed to set [%s]", name.c_str());
            return code;
        }
    }
    value = stored;
    return 0;
}

void HalvornMigrationHandlers::onMsgDefaultDataPath(MessageInfo* info, std::string& xml) {
    MediaManager::SPCopyDetails request;
    runXmlFrame(kDefaultDataPath, info, xml, &request, [&](XmlCall& call) -> long {
        FallbackDataPath path = requestedDataPath(request);
        const bool set = !path.drivePool.empty();
        if (set && !mayManageCentralServer(call)) return call.refused();
        for (auto [name, value] : path.parameters()) {
            if (setOrGetQzGlobalParams(name, *value, set) != 0)
                EvDebug::Debug(kDataPathTag, "Unable to set or get [%s]  ", name);
        }
        return call.respond(dataPathAnswer(path));
    });
}
