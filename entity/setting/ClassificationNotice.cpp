/*
 * Sends one client property, as a name and a value in a fixed-size record, to the EvMgrC service
 * of the given client. It looks up the service name, connects, sends one message and closes the
 * connection, and the result says whether the send worked. A failed connection ends the call
 * before anything is sent.
 */
#include "entity/setting/EntitySettingHandlers.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/net/EvSocket.h"

#include <cstring>

namespace {

constexpr const char* kTag = "EvAppMgr::sendDCRequestToEvMgrC";
constexpr unsigned long kClassificationSetting = 15518;
constexpr size_t kTextSize = 1024;
constexpr int kConnectAttempts = 2;

// The message's record: the client, the property name and its value.
struct ClassificationSetting {
    int32_t clientId;
    char propertyName[kTextSize];
    char value[kTextSize];
};
// The record is sent as raw bytes, so its layout is the message format: 4 + 1,024 + 1,024 = 2,052.
static_assert(sizeof(ClassificationSetting) == 2052, "the record is 2,052 bytes");

}  // namespace

bool EntitySettingHandlers::sendDCRequestToEvMgrC(int clientId, const char* propertyName, const char* value,
                                                  unsigned long localeId) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(localeId) << 48);
    ClassificationSetting record{};
    record.clientId = clientId;
    // The record starts zeroed and at most 1,023 bytes are copied, so longer text is cut and still
    // ends in a zero byte.
    std::strncpy(record.propertyName, propertyName ? propertyName : "", kTextSize - 1);
    std::strncpy(record.value, value ? value : "", kTextSize - 1);
    char service[256] = {};
    EvExternal(0).getEvMgrcMangledName(clientId, service);
    CKzNetwork socket;
    if (EvSocket::setupConnection(socket, service, "EvMgrC", "VoVizU", kConnectAttempts) != 1) {
        event.Debug(kTag, "%s", "Failed");
        return false;
    }
    const bool sent = EvSocket::sendMessage(socket, kClassificationSetting, &record, sizeof record) == 1;
    event.Debug(kTag, "%s", sent ? "Success" : "Failed");
    EvSocket::closeConnection(socket);
    return sent;
}
