// Every XML handler of the host's table, given a request it cannot decode
// while another connection holds the database's write lock, answers with a
// text of its own: the request text never stays behind as the answer.

#include "framework/HandlerTable.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace xml_failure_answers_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

// Entries that do nothing with any request: they return 0 and leave the text.
const std::set<std::string> kEntriesThatDoNothing = {"onMsgGetGetClientProp", "onMsgGetGetClientPropForClient",
                                                     "onMsgGetLogEvevent", "onSetAgentProperties"};

class XmlFailureAnswers : public ServerDbTest {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ServerDbTest::SetUp();
        sql("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        sql("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
    }
};

TEST_F(XmlFailureAnswers, NoHandlerAnswersItsOwnRequestText) {
    const char* const requests[] = {"not a message", "<Nothing_KnownReq id=\"1\" />"};
    for (size_t i = 0; i < kHandlerCount; ++i) {
        const HandlerEntry& entry = kHandlerTable[i];
        if (!entry.xml || kEntriesThatDoNothing.count(entry.name)) continue;
        for (const char* request : requests) {
            SCOPED_TRACE(std::string(entry.name) + " on " + request);
            Envelope envelope;
            envelope->userId = 1;
            envelope->browserSessionId = 7;
            envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
            HeldDatabaseLock lock(dbPath());
            const XmlAnswer answer =
                callXmlText(entry.name, request, envelope, std::vector<unsigned long>(entry.xmlNumbers, 0));
            EXPECT_NE(answer.xml, request) << "result " << answer.result;
        }
    }
}

}  // namespace xml_failure_answers_test
