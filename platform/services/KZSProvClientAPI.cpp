#include "platform/services/KZSProvClientAPI.h"

#include "msg/StorageProvisioning.h"
#include "platform/net/ClientStatusExchange.h"

namespace F = StorageProvisioning::MMSProvInfoFields;

int KZSProvClientAPI::ask(Call call, StorageProvisioning::MMSProvInfo& info) {
    std::string text, errorText;
    long rc = info.serialize(text, true);
    if (rc == 0)
        rc = ClientStatusExchange::exchangeText(kServiceHost, kProvisioningCall, {static_cast<uint64_t>(call)}, text,
                                                errorText, kTimeoutSeconds);
    StorageProvisioning::MMSProvInfo filled;
    if (rc == 0 && filled.unserialize(text) == 0) {
        info = filled;
        return 1;
    }
    info.setint64(F::errorCode, rc != 0 ? rc : -1);
    info.setstring(F::errorText, rc != 0 ? errorText : "The provisioning service's answer cannot be read");
    return 0;
}
