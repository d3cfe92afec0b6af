// A client migrated from another central server, once it names this one:
// its package records, its owner and its configuration here.

#include "framework/EvAppMgr.h"
#include "msg/KzEntities.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/ClientRows.h"
#include "platform/log/EvDebug.h"
#include "platform/services/InstallManagerService.h"

#include <string>

namespace {

constexpr int64_t kLocalHalvorn = 2;

}  // namespace

bool EvAppMgr::syncPackagesWithClientRegistry(unsigned long clientId) {
    std::string detail;
    if (const int status = SyncPackagesWithClientRegistry(clientId, detail)) {
        EvDebug::Error("EvAppMgr::syncPackagesWithClientRegistry", "Error [%d] [%s] for client [%lu].", status,
                       detail.c_str(), clientId);
        return false;
    }
    return true;
}

// The client's owner becomes this Halvorn; the earlier owner row is kept as
// history.
int EvAppMgr::hjmReEnableClientActivityAfterNameChange(unsigned long clientId, const char* clientName) {
    constexpr const char* kTag = "EvAppMgr::hjmReEnableClientActivityAfterNameChange";
    TranWrapper tran(nullptr, kTag);
    std::string text;
    long status = tran.ensureTran(&text);
    if (!status) status = ClientRows::recordOwnerHalvorn(clientId, kLocalHalvorn, tran, &text);
    if (!status) status = tran.commitIfOwnTran(&text);
    if (status) {
        tran.rollbackIfOwnTran(&text);
        EvDebug::Error(kTag, "Error [%d] [%s] recording the owner of client [%s].", static_cast<int>(status),
                       text.c_str(), clientName);
    }
    return static_cast<int>(status);
}

// The install manager configures the client here at client level, for the
// user the request header names.
int EvAppMgr::hjmConfigureClientAfterNameChange(unsigned long clientId, const char*, bool& configured,
                                                std::string& error, KzEntities::ProcessingInstructionInfo& header) {
    auto& given = header;
    uint64_t userId = 0;
    int64_t localeId = 0;
    if (const auto* user =
            given.getObjectAccessor<KzEntities::UserEntity>(false, KzEntities::ProcessingInstructionInfoFields::user))
        userId = static_cast<uint64_t>(user->getint64(KzEntities::UserEntityFields::id));
    if (const auto* locale = given.getObjectAccessor<KzEntities::LocaleEntity>(
            false, KzEntities::ProcessingInstructionInfoFields::locale))
        localeId = locale->getint64(KzEntities::LocaleEntityFields::locale);
    const int status = ReconfigureClient(userId, localeId, 0, clientId, 0, nullptr, error);
    configured = status == 0;
    return status;
}
