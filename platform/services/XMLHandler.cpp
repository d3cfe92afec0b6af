#include "platform/services/XMLHandler.h"

#include "platform/net/ClientStatusExchange.h"

#include <cstdint>

long XMLHandler::handleXMLReq(int kind, unsigned long tagId, std::string& text, std::string& errorText, const char*,
                              int) {
    return ClientStatusExchange::exchangeText(kServiceHost, kRequest, {static_cast<uint64_t>(kind), tagId}, text,
                                              errorText, kTimeoutSeconds);
}
