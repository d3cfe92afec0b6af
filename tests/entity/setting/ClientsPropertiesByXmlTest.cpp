/*
 * Drives onSetClientProperties from request text to stored flag: requestFor serializes a client
 * list, callXmlText sends it, and the test reads back the answer and the flags of clients 5 and 6.
 * The cases run in order on one fixture, so what one case leaves is what the next starts from. A
 * request that does not decode, comes on a closed session or lacks the rights is expected to leave
 * the flags alone.
 */
#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace clients_properties_by_xml_test {

// A listed client: its id (none: no client entity) and its flag (none: not carried).
struct Listed {
    std::optional<uint32_t> client;
    std::optional<int64_t> indexing;
};

// The request text listing `listed`.
std::string requestFor(const std::vector<Listed>& listed) {
    App::SetClientsProperties request;
    auto* clients = request.getlistobject<App::ClientInfo>(App::SetClientsPropertiesFields::clients, true);
    for (const Listed& l : listed) {
        App::ClientInfo info;
        // The client object is made even when no id is given, so that such an entry is a client
        // without its entity, not an entry without a client.
        auto* client = info.getObjectAccessor<App::Client>(true, App::ClientInfoFields::client);
        if (l.client)
            client->getObjectAccessor<KzEntities::ClientEntity>(true, App::ClientFields::clientEntity)
                ->setint64(KzEntities::ClientEntityFields::clientId, *l.client);
        if (l.indexing)
            info.getObjectAccessor<App::Record136>(true, App::ClientInfoFields::clientProperties)
                ->setint64(App::Record136Fields::contentIndexingEnabled, *l.indexing);
        clients->push_back(info);
    }
    std::string text;
    // EXPECT, not ASSERT: a fatal assertion returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(request.serialize(text, false), 0);
    return text;
}

class ClientsPropertiesByXml : public BrowseFixture {
protected:
    // Gives on or off for a flag that was read and an empty text when the read fails; no case
    // expects an empty text, so a failed read fails the comparison.
    static std::string indexing(unsigned long client) {
        bool on = false;
        return ClientProperties(client).isContentIndexing(on) == 0 ? (on ? "on" : "off") : "";
    }
};

// Each listed client carrying the flag gets it; the walk stops at a client
// without its entity; every answer is one generic response.
TEST_F(ClientsPropertiesByXml, SetsTheContentIndexingFlagOfEachListedClient) {
    struct Case {
        const char* name;
        std::string request;  // the request text
        uint32_t user, session;
        int64_t code;
        std::string text;  // "*": any
        std::string alpha, beta;
        std::string line{};  // logged, when not empty
    };
    // The flags carry over from row to row: on and on after the first two, client 6 off after the
    // third, client 5 off after the fourth, which stops before its third entry would turn client 6
    // on. The later rows expect off and off, so a stray write of 1 would show.
    const Case cases[] = {
        {"both clients", requestFor({{5, 1}, {6, 1}}), kAdmin, kOpenSession, 0, "", "on", "on"},
        {"an unchanged flag is set again", requestFor({{5, 1}}), kAdmin, kOpenSession, 0, "", "on", "on"},
        {"a client without the flag is passed over", requestFor({{5, std::nullopt}, {6, 0}}), kAdmin, kOpenSession, 0,
         "", "on", "off"},
        {"the second of three without its entity", requestFor({{5, 0}, {std::nullopt, 1}, {6, 1}}), kAdmin,
         kOpenSession, 1, "", "off", "off"},
        {"an empty list", requestFor({}), kAdmin, kOpenSession, 0, "", "off", "off"},
        {"a text that does not decode", "<App_SetClientsProperties", kAdmin, kOpenSession, 1,
         EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), "off", "off",
         "Error [" + std::to_string(FkError::MalformedXml) + "] returned from unserialize."},
        {"a closed session", requestFor({{5, 1}}), kAdmin, kClosedSession, 1, "", "off", "off"},
        {"a closed session before a text that does not decode", "<App_SetClientsProperties", kAdmin, kClosedSession, 1,
         "", "off", "off"},
        {"a user who may not manage one of the clients", requestFor({{5, 1}, {6, 1}}), kAlice, kOpenSession, 1, "*",
         "off", "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        env->userId = c.user;
        env->browserSessionId = c.session;
        EvLogCapture log;
        const XmlAnswer answer = callXmlText("onSetClientProperties", c.request, env);
        // A failure is carried by the response's error code; the call itself still results in 0.
        EXPECT_EQ(answer.result, 0);
        const auto response = answer.decode<EVGui::GenericResp>();
        EXPECT_EQ(response.getint64(EVGui::GenericRespFields::errorCode), c.code) << answer.xml;
        if (c.text != "*") {
            EXPECT_EQ(response.getstring(EVGui::GenericRespFields::errorMessage), c.text);
        }
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.line)) << c.line;
        }
        EXPECT_EQ(indexing(5), c.alpha);
        EXPECT_EQ(indexing(6), c.beta);
    }
}

}  // namespace clients_properties_by_xml_test
