// One subclient of the configuration service's delete request, in its
// transaction: found by its id, then deleted as the console's deletion does.

#include "Db/Tbl/APP_Application.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/entity/configuration/EntityPropertyServices.h"

#include <string>

namespace {

constexpr unsigned long kLocalHalvorn = 2;

bool deleteListedSubclient(unsigned long userId, unsigned long subclientId, DBtran* tran, std::string& errorText) {
    APP_Application subclient(tran);
    subclient.setWhere("id = %lu", subclientId);
    if (const int status = getOneRow(&subclient, false, -1, 0)) {
        errorText =
            status == 100 ? "No subclient [" + std::to_string(subclientId) + "]." : subclient.getErrorStr(status);
        return false;
    }
    const APP_Application_t& row = *subclient.getDataPtr();
    char text[1024] = {};
    if (EntityDeletionHandlers().deleteSubclient(
            kLocalHalvorn, static_cast<unsigned long>(row.clientId), static_cast<unsigned long>(row.appTypeId),
            static_cast<unsigned long>(row.instance), static_cast<unsigned long>(row.backupSet), subclientId,
            static_cast<long>(userId), text, tran, 0))
        return true;
    errorText = text;
    return false;
}

const bool kDeletionRegistered = (LibConfigSubClientProp::registerSubclientDeletion(&deleteListedSubclient), true);

}  // namespace
