#pragma once
// A console's secure connection: values sealed for it, and legacy requests
// sent on it, as the console sends credentials.

#include "catalogue/Item.h"
#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class SealedConsole {
public:
    std::string seal(const std::string& clear) {
        unsigned length = 0;
        m_socket.EncryptData(static_cast<unsigned>(clear.size()), clear.data(), &length, nullptr, nullptr);
        std::string value(length, '\0');
        EXPECT_NE(
            m_socket.EncryptData(static_cast<unsigned>(clear.size()), clear.data(), &length, value.data(), nullptr),
            0u);
        return value;
    }
    // A sealed user name: the number it carries, then the name.
    std::string sealName(const std::string& name, uint32_t number = 0) {
        return seal(std::string(reinterpret_cast<const char*>(&number), sizeof number) + name);
    }
    RequestItems& addSealed(RequestItems& items, Item id, const std::string& sealedValue) {
        return items.add(itemId(id), sealedValue.data(), static_cast<uint32_t>(sealedValue.size()));
    }

    // Puts this connection on `env`, for a request made there.
    void attach(Envelope& env) { attach(env.info()); }
    void attach(MessageInfo& info) { info.secureSocket = &m_socket; }

    // Sends `items` to the legacy handler `handler` as user `user` in the
    // browser session `session`, on this connection.
    LegacyAnswer send(const std::string& handler, const RequestItems& items, uint32_t user, uint32_t session) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        attach(env);
        env->setRequestValue(MessageInfo::makeRequestValue(0, 41));
        items.writeTo(env.info());
        return callLegacy(handler, env);
    }

private:
    CBaseSecureSocket m_socket;
};
