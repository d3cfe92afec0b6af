// The mount parameters the host asks for when it mounts protected
// virtual-machine data.

#include "framework/DirectEntries.h"
#include "msg/Jov.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/ApplicationId.h"
#include "platform/log/EvDebug.h"

namespace {

namespace Mount = Jov::BlockLevelMountInfoFields;
// The Brankel's part of a mount path.
constexpr const char* kBrankelPath = "/Brankel/";

}  // namespace

unsigned int EvAppMgr_GetBlockLevelMountXMLParams(unsigned long halvornId, unsigned long subclientId,
                                                  unsigned long mountId, bool isMountId, unsigned long appTypeId,
                                                  unsigned long value30, unsigned long value31, int value43, bool,
                                                  std::string& xml) {
    static const char* const tag = "EvAppMgr_GetBlockLevelMountXMLParams";
    xml.clear();
    Jov::BlockLevelMountInfo info;
    info.setint64(Mount::subclientId, static_cast<int64_t>(subclientId));
    info.setint64(Mount::appTypeId, static_cast<int64_t>(appTypeId));
    info.setint64(Mount::halvornId, static_cast<int64_t>(halvornId));
    info.setint64(Mount::value30, static_cast<int64_t>(value30));
    info.setint64(Mount::value31, static_cast<int64_t>(value31));
    info.setint64(Mount::value43, value43);
    ApplicationId subclient(halvornId, subclientId);
    if (int rc = subclient.getApplicationId()) {
        EvDebug::Error(tag, "unable to get client Information for appId[%lu]", subclientId);
        return static_cast<unsigned int>(rc);
    }
    AppIdInfo identity;
    subclient.getAppIdInfo(identity);
    info.setint64(Mount::clientId, static_cast<int64_t>(identity.clientId));
    info.setint64(Mount::backupSetId, static_cast<int64_t>(identity.backupSetId));
    info.setint64(isMountId ? Mount::mountId : Mount::otherMountId, static_cast<int64_t>(mountId));
    info.setint64(Mount::isMountId, isMountId ? 1 : 0);
    info.setstring(Mount::brankelPath, kBrankelPath);
    if (int rc = info.serialize(xml)) {
        EvDebug::Error(tag, "Failed to serialize (XML) block level mount info. Code [%d]", rc);
        xml.clear();
        return static_cast<unsigned int>(rc);
    }
    EvDebug::DebugLvl(tag, 2, "XML string :[%s]", xml.c_str());
    return 0;
}
