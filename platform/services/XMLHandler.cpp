#include "platform/services/XMLHandler.h"

#include "platform/msg/FkMessageRegistry.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <cstring>

const char* XMLHandler::serviceOf(unsigned long messageType) {
    static const struct {
        const char* messageSet;
        const char* service;
    } kServices[] = {{"JobManager", "JobManager"}, {"TMMsg", "TaskManager"}};
    if (const FkClassDef* def = FkMessageRegistry::byKey(static_cast<uint32_t>(messageType)))
        for (const auto& entry : kServices)
            if (std::strcmp(def->setName, entry.messageSet) == 0) return entry.service;
    return kServiceHost;
}

long XMLHandler::handleXMLReq(int userId, unsigned long messageType, std::string& text, std::string& errorText,
                              const char*, int) {
    return ClientStatusExchange::exchangeText(serviceOf(messageType), kRequest,
                                              {static_cast<uint64_t>(userId), messageType}, text, errorText,
                                              kTimeoutSeconds);
}
