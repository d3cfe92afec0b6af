#include "catalogue/items/Browse.h"
#include "entity/browse/ClientOsTests.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/RequestItemSearch.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::checkToUpdateNetworkErrRetryProps";
constexpr const char* kOperation = "Network Error Retry Properties";
constexpr long kClientAlert = 3020, kChangeCondition = 7;
constexpr int kHalvornClient = 2, kAuditOperation = 0x54000111, kClientEntity = 3;
constexpr int kRetryOn = 0x53000310, kRetryOff = 0x53000311, kIntervalChanged = 0x5300005E, kCountChanged = 0x5300005F,
              kAuditClient = 0x550000CA;
constexpr long kDone = 1, kKindUnknown = 0, kRefused = 100;

struct RetrySettings {
    uint32_t on;
    int32_t interval, count;
};

// One change: its alert comment and audit parameter.
void record(EvAlertEx& alert, EvGuiAudit& audit, int messageId, const int* before, const int* after) {
    EvMessageContainer change;
    change.SetMessageID(messageId, true);
    alert.SetComments(static_cast<unsigned long>(messageId));
    if (before) {
        change << *before << *after;
        alert << *before << *after;
    } else {
        alert << 0;
    }
    audit.addGUIAuditParam(change, 0, 0, nullptr, nullptr);
}

// Stores `wanted` through `set`; `stored` then holds it and the change is
// recorded.
void storeNumber(ClientProperties& properties, int (ClientProperties::*set)(int, void*), const char* name, int wanted,
                 int& stored, int messageId, EvAlertEx& alert, EvGuiAudit& audit) {
    if (int rc = (properties.*set)(wanted, nullptr)) {
        EvDebug::Error(kTag, "Unable to %s, errCode = %d", name, rc);
        return;
    }
    record(alert, audit, messageId, &stored, &wanted);
    stored = wanted;
}

// A client-kind query of `client`; false after a logged failure.
bool askKind(KZClient& client, int (KZClient::*query)(bool&, void*), const char* name, bool& kind) {
    if (int rc = (client.*query)(kind, nullptr); rc != 0 && rc != kEntityNotFound) {
        EvDebug::Error(kTag, "Error [%d] returned from %s.", rc, name);
        return false;
    }
    return true;
}

}  // namespace

long EntitySettingHandlers::checkToUpdateNetworkErrRetryProps(MessageInfo* info, int clientId, bool halvornLevel) {
    if (!browserSessionOpen(info, kTag)) return 0;
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    EvAlertEx alert;
    alert.setAlert(kClientAlert, nullptr);
    alert.setCondition(kChangeCondition);
    alert.setWhomId(static_cast<long>(info->userId), nullptr);
    alert.setHalvornId(kHalvornClient, nullptr);
    KZClient client(kHalvornClient, static_cast<unsigned long>(clientId));
    client.lookup(nullptr);
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kAuditOperation, static_cast<int>(info->userId));
    if (!halvornLevel) {
        alert.setClientId(clientId, nullptr);
        std::string name;
        client.getShortName(name);
        EvMessageContainer named;
        named.SetMessageID(kAuditClient, true);
        named << name.c_str();
        audit.addGUIAuditParam(named, 0, 0, nullptr, nullptr);
    }
    ClientProperties properties(static_cast<unsigned long>(clientId));

    RequestItemSearch items(info);
    unsigned int length = 0;
    const char* value = items.find(itemId(Item::NetworkErrorRetry), length);
    if (!value) return kDone;
    RetrySettings wanted{};
    std::memcpy(&wanted, value, std::min<size_t>(length, sizeof wanted));
    const bool on = wanted.on != 0;

    long result = kDone;
    bool leftAlone = false;
    if (!halvornLevel) {
        bool dpf = false, rac = false;
        if (!askKind(client, &KZClient::isDpfClient, "isDpfClient", dpf)) result = kKindUnknown;
        if (!askKind(client, &KZClient::isRacClient, "isRacClient", rac)) result = kKindUnknown;
        leftAlone = dpf || rac || isClientNAS(kHalvornClient, static_cast<unsigned long>(clientId));
    }
    if (leftAlone) return result;

    bool storedOn = false;
    int storedInterval = 0, storedCount = 0;
    if (properties.getNetworkErrorRetryFlag(storedOn))
        event.Error(kTag, "Error returned from getNetworkErrorRetryFlag.");
    if (properties.getNetworkErrorRetryFreq(storedInterval))
        event.Error(kTag, "Error returned from getNetworkErrorRetryFreq.");
    if (properties.getNetworkErrorRetryCount(storedCount))
        event.Error(kTag, "Error returned from getNetworkErrorRetryCount.");
    const bool onChanged = storedOn != on, intervalChanged = storedInterval != wanted.interval,
               countChanged = storedCount != wanted.count;
    if (!onChanged && !intervalChanged && !countChanged) return result;

    const int allowed = halvornLevel ? HalvornPropSecurityCheck(info, &alert, kTag, kOperation, nullptr, true)
                                     : clientSetSecurityCheck(info, &alert, kTag, kOperation);
    if (allowed != 1) return kRefused;

    // Stored first, then told what is stored: a failed store leaves the
    // client's value and the stored one in step.
    if (onChanged) {
        if (int rc = properties.setNetworkErrorRetryFlag(on)) {
            event.Error(kTag, "Unable to setNetworkErrorRetryFlag, errCode = %d", rc);
        } else {
            storedOn = on;
            record(alert, audit, on ? kRetryOn : kRetryOff, nullptr, nullptr);
        }
    }
    if (intervalChanged)
        storeNumber(properties, &ClientProperties::setNetworkErrorRetryFreq, "setNetworkErrorRetryFreq",
                    wanted.interval, storedInterval, kIntervalChanged, alert, audit);
    if (countChanged)
        storeNumber(properties, &ClientProperties::setNetworkErrorRetryCount, "setNetworkErrorRetryCount", wanted.count,
                    storedCount, kCountChanged, alert, audit);
    client.update(nullptr);
    EvExternal(0).notifyEvMgrcSetNetworkRetryInterval(clientId, storedOn, storedInterval, storedCount);

    if (alert.getEventMsgCount() != 0) {
        alert.sendAlert(0, 0, 0);
        audit.SetEntityParam(kClientEntity, clientId);
        audit.guiAudit(0);
    }
    return result;
}
