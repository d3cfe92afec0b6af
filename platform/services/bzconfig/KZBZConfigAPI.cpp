// The media-server configuration library: one entry, loaded by name.

#include "catalogue/messages/Common.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/services/BrankelConfiguration.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int kTimeoutSeconds = 120;

}  // namespace

extern "C" int ConfigureBrankel(const char* instance, const char* hostName, int operation, char* message, int* out,
                                int size) {
    if (out) *out = 0;
    CKzNetwork session;
    uint32_t status = 0;
    std::string error;
    const bool answered = ClientStatusExchange::ask(
        session, hostName ? hostName : "", BrankelConfiguration::kConfigureRequest,
        ClientStatusExchange::requestOf({static_cast<uint64_t>(operation)}, {instance ? instance : ""}),
        kTimeoutSeconds, status, error);
    if (answered && status == 0) {
        if (message && size > 0) message[0] = '\0';
        return 0;
    }
    if (message && size > 0)
        std::snprintf(message, static_cast<size_t>(size), "%s",
                      answered ? ("the media server refused: status " + std::to_string(status)).c_str()
                               : ("the media server was not reached: " + error).c_str());
    return answered ? static_cast<int>(status) : Msg::AgentPropertiesNotSet;
}
