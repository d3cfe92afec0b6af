#pragma once
// A console's secure connection: values sealed for it, and legacy requests
// sent on it, as the console sends credentials.

#include "catalogue/ItemId.h"
#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// `clear` sealed on `connection`, as a console seals a value it sends.
inline std::string sealedOn(CBaseSecureSocket& connection, const std::string& clear) {
    unsigned length = 0;
    EXPECT_NE(connection.EncryptData(static_cast<unsigned>(clear.size()), clear.data(), &length, nullptr, nullptr), 0u);
    std::string value(length, '\0');
    EXPECT_NE(connection.EncryptData(static_cast<unsigned>(clear.size()), clear.data(), &length, value.data(), nullptr),
              0u);
    return value;
}

class SealedConsole {
public:
    std::string seal(const std::string& clear) { return sealedOn(m_socket, clear); }
    // What `sealed` holds, opened on this connection; empty when it does not open.
    std::string open(const std::string& sealed) const {
        std::vector<unsigned char> plain;
        if (!m_socket.DecryptData(sealed.data(), static_cast<unsigned>(sealed.size()), plain)) return {};
        return std::string(plain.begin(), plain.end());
    }
    // A sealed user name: the number it carries, then the name.
    std::string sealName(const std::string& name, uint32_t number = 0) {
        return seal(std::string(reinterpret_cast<const char*>(&number), sizeof number) + name);
    }
    RequestItems& addSealed(RequestItems& items, ItemId id, const std::string& sealedValue) {
        return items.add(itemId(id), sealedValue.data(), static_cast<uint32_t>(sealedValue.size()));
    }

    // Puts this connection on `env`, for a request made there.
    void attach(Envelope& env) { attach(env.info()); }
    void attach(MessageInfo& info) { info.secureSocket = &m_socket; }

    // Sends `items` to the legacy handler `handler` as user `user` in the
    // browser session `session`, on this connection.
    LegacyAnswer send(const std::string& handler, const RequestItems& items, uint32_t user, uint32_t session) {
        return callConsoleItems(handler, items, user, session, &m_socket);
    }

private:
    CBaseSecureSocket m_socket;
};
