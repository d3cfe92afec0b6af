// The identity of the Halvorn's disaster-recovery backup application.

#include "Db/Tbl/APP_Application.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"

namespace {

constexpr auto kGetDrAppid =
    LegacyFrame<NoRecord>::tagged("onMsgGetDrAppid").replies(ReplyCode::DisasterRecoveryApplication);

}  // namespace

void EntityBrowseHandlers::onMsgGetDrAppid(MessageInfo* info) {
    runLegacyFrame(*this, kGetDrAppid, info, [&](LegacyCall& call, const NoRecord&) {
        APP_Application application(nullptr);
        application.setWhere("(appTypeId = %d)", static_cast<int>(AppType::DisasterRecovery));
        if (int rc = application.openCursor()) {
            call.event().Error(call.tag(), "APP_application::openCursor() failed error [%ld/%s].",
                               static_cast<long>(rc), application.getErrorStr(rc).c_str());
            return 0L;
        }
        if (int rc = application.fetchCursor()) {
            call.event().Error(call.tag(), "APP_application::fetchCursor() failed error [%ld/%s].",
                               static_cast<long>(rc), application.getErrorStr(rc).c_str());
        } else {
            const APP_Application_t& row = *application.getDataPtr();
            const int32_t identity[] = {row.clientId, row.appTypeId, row.instance, row.backupSet, row.id};
            call.items().addBytes(Item::DisasterRecoveryApplication, identity, sizeof identity);
        }
        application.closeCursor();
        return 0L;
    });
}
