#include "entity/setting/SavedFilterRights.h"

#include "Db/Cursor/CheckForDuplicateFilterName.h"
#include "Db/Proc/sec_getCreatorForEntity.h"
#include "Db/Proc/sec_setCreatorForEntity.h"
#include "catalogue/messages/Common.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityNew.h"

namespace {

constexpr int kSavedFilterEntity = 173;
// The creator's permissions on a new filter, as the creator registration lists them.
constexpr const char* kCreatorPermissions = "31,107";

}  // namespace

int findFilterByName(DBtran* tran, const std::string& name, int flag, int userId, int64_t& id) {
    CheckForDuplicateFilterName duplicates(tran);
    duplicates.setValues(name.c_str(), flag, userId);
    const int found = getOneRow(&duplicates, false, -1, 0);
    if (found == 0) id = duplicates.getDataPtr()->id;
    return found;
}

long filterChangeRefusal(DBtran* tran, int localeId, int userId, int filterId) {
    bool administrator = false;
    EvSecurityNew(tran, localeId).hasPermissionForUserOnEntity(administrator, 1, userId, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    if (administrator) return 0;
    Sec_getCreatorForEntity creator(tran);
    creator.setValues(0, 0, 1, kSavedFilterEntity, filterId, 0, 0, 0, 0, 0, 0, 0, 0);
    if (getOneRow(&creator, false, -1, 0) != 0) return Msg::GUIMSG_DBERROR;
    return creator.getDataPtr()->creatorUserIdOutputSelect == userId ? 0 : Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION;
}

long recordFilterCreator(DBtran* tran, const char* tag, int userId, int filterId, std::string& text) {
    Sec_setCreatorForEntity creator(tran);
    creator.setValues(userId, 0, kCreatorPermissions, 0, "", kSavedFilterEntity, filterId, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                      userId);
    if (int fetched = getOneRow(&creator, false, -1, 0)) {
        EvDebug::Error(tag, "Sec_setCreatorForEntity failed with DB error %d", fetched);
        text.clear();
        return Msg::GUIMSG_DBERROR;
    }
    const Sec_setCreatorForEntity_t& registered = *creator.getDataPtr();
    text = registered.errorStringOutput ? registered.errorStringOutput : "";
    if (registered.errorCodeOutput == 0) return 0;
    EvDebug::Error(tag, "Sec_setCreatorForEntity failed with DB error [%d] errorString [%s]",
                   registered.errorCodeOutput, text.c_str());
    return registered.errorCodeOutput;
}
