// A storage array's NAS client made in the entity store on a real server
// database: the client's name and host name each held to its column.

#include "platform/entity/stores/ArrayNasClientStore.h"
#include "platform/event/EvMessageContainer.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace array_nas_client_store_test {

using ArrayNasClientStore = ServerDbTest;

TEST_F(ArrayNasClientStore, TheNameAndTheHostNameEachFitTheirColumns) {
    const std::string fits(510, 'f'), over(511, 'o');
    const struct {
        const char* what;
        std::string hostName, clientName;
        bool made;
    } cases[] = {
        {"a host name that just fits, naming the client", fits, "", true},
        {"a host name one byte over, naming the client", over, "", false},
        {"a client name one byte over beside a short host name", "filer.lan", over, false},
        {"a short client name beside a host name one byte over", over, "filer_1", false},
        {"a client name that just fits beside a short host name", "filer2.lan", std::string(510, 'c'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ncwAddNasClientV4 record;
        record.clientName = c.hostName;
        record.text3 = c.clientName;
        record.int1 = 2;
        const long long before = number("SELECT COUNT(*) FROM APP_Client");
        long clientId = -1;
        EvMessageContainer messages;
        EXPECT_EQ(AddNasClientOQ(record, clientId, messages, nullptr), c.made);
        EXPECT_EQ(clientId > 0, c.made);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), before + (c.made ? 1 : 0));
    }
}

}  // namespace array_nas_client_store_test
