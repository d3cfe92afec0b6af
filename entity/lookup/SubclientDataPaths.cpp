// The data paths of a subclient; with no subclient named, the command-line
// subclient's paths of kind 1 (sent as kind 2), then the default subclient's.

#include "platform/entity/classes/SubclientDataPaths.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <cstdint>
#include <list>

namespace {

constexpr const char* kTag = "onMsgGetAllDataPathsForSubClient";
constexpr unsigned long kLocalHalvorn = 2;
constexpr uint64_t kCommandLineKind = 1;
constexpr uint64_t kSentCommandLineKind = 2;

struct MsgGetAllDataPathsForSubClient {
    uint32_t requestValue[2];
    uint32_t clientId, appType, instanceId, unused;
    // 0: the command-line and default subclients of the instance.
    uint32_t subclientId;
};

static_assert(sizeof(MsgGetAllDataPathsForSubClient) == 28);

constexpr auto kGetAllDataPaths =
    LegacyFrame<MsgGetAllDataPathsForSubClient>::tagged(kTag).replies(ReplyCode::SubclientDataPaths);

void sendPath(LegacyItems& items, const AppToDataPathItem& path) {
    items.addBytes(Item::SubclientDataPath, &path, sizeof path);
}

// False when the instance has no command-line subclient.
bool sendCommandLinePaths(LegacyItems& items, const MsgGetAllDataPathsForSubClient& r) {
    std::unique_ptr<ApplicationId> identity =
        CommandLineSubclient::getCommandLineAppId(kLocalHalvorn, r.clientId, r.appType, r.instanceId, 0);
    SubclientConf* subclient = identity ? identity->getSubclient() : nullptr;
    if (!subclient) {
        EvDebug::Error(kTag, "Unable to get appid for command line subclient.");
        return false;
    }
    std::list<AppToDataPathItem> paths;
    if (subclient->getSCdataPaths(paths)) {
        EvDebug::Error(kTag, "Unable to getSCdataPaths for cmdline subclient of client %d, apptype %d, instance %d",
                       r.clientId, r.appType, r.instanceId);
        return true;
    }
    for (AppToDataPathItem& path : paths) {
        if (path.kind != kCommandLineKind) continue;
        path.kind = kSentCommandLineKind;
        sendPath(items, path);
    }
    return true;
}

void sendDefaultPaths(EntityLookupHandlers& manager, LegacyItems& items, const MsgGetAllDataPathsForSubClient& r) {
    int backupSetId = 0, subclientId = 0;
    if (!EntityBrowseHandlers::of(manager.app())
             .returnDefaults(kLocalHalvorn, r.clientId, r.appType, r.instanceId, &backupSetId, &subclientId)) {
        EvDebug::Error(kTag,
                       "failed to get default backupset and subclient for halvorn[%d] client[%d] apptype[%d] "
                       "instance[%d]",
                       static_cast<int>(kLocalHalvorn), r.clientId, r.appType, r.instanceId);
        return;
    }
    ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(subclientId));
    SubclientConf* subclient = identity.getSubclient();
    std::list<AppToDataPathItem> paths;
    if (!subclient || subclient->getSCdataPaths(paths)) {
        EvDebug::Error(kTag, "Unable to getSCdataPaths for default subclient %d of client %d, apptype %d, instance %d",
                       subclientId, r.clientId, r.appType, r.instanceId);
        return;
    }
    for (const AppToDataPathItem& path : paths) sendPath(items, path);
}

}  // namespace

long EntityLookupHandlers::onMsgGetAllDataPathsForSubClient(MessageInfo* info) {
    return runLegacyFrame(*this, kGetAllDataPaths, info,
                          [&](LegacyCall& call, const MsgGetAllDataPathsForSubClient& r) {
                              LegacyItems& items = call.items();
                              if (r.subclientId) {
                                  Subclient subclient(r.subclientId);
                                  std::list<AppToDataPathItem> paths;
                                  subclient.getSCdataPaths(paths);
                                  for (const AppToDataPathItem& path : paths) sendPath(items, path);
                              } else if (sendCommandLinePaths(items, r)) {
                                  sendDefaultPaths(*this, items, r);
                              }
                              items.addEnd(itemId(Item::End));
                              return 0L;
                          });
}
