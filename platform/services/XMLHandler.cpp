#include "platform/services/XMLHandler.h"

#include "platform/msg/FkMessageRegistry.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace {

std::mutex& localLock() {
    static std::mutex lock;
    return lock;
}

std::map<unsigned long, XMLHandler::LocalHandler>& localHandlers() {
    static std::map<unsigned long, XMLHandler::LocalHandler> handlers;
    return handlers;
}

}  // namespace

void XMLHandler::answerInProcess(unsigned long messageType, LocalHandler handler) {
    std::lock_guard<std::mutex> held(localLock());
    localHandlers()[messageType] = handler;
}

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
    LocalHandler local = nullptr;
    {
        std::lock_guard<std::mutex> held(localLock());
        if (auto it = localHandlers().find(messageType); it != localHandlers().end()) local = it->second;
    }
    if (local) {
        errorText.clear();
        return local(userId, text, errorText);
    }
    return ClientStatusExchange::exchangeText(serviceOf(messageType), kRequest,
                                              {static_cast<uint64_t>(userId), messageType}, text, errorText,
                                              kTimeoutSeconds);
}
