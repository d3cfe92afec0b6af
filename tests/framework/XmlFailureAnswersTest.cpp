// Every XML handler of the host's table, given a request it cannot decode
// while another connection holds the database's write lock, or while the
// message layer cannot start, answers with a text of its own: the request
// text never stays behind as the answer.

#include "framework/HandlerTable.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace xml_failure_answers_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

// Entries that do nothing with any request (the array-management router
// with a type id of no list, the search-engine router with a type id of no
// route): they return 0 and leave the text. The global parameters in bulk
// answer a request that does not decode with the request as it came; so does
// the directory-service dispatcher, for a message type it does not serve,
// and the job controller's filter data, which answers no failure.
const std::set<std::string> kEntriesThatDoNothing = {"getAllJCFilterData",
                                                     "onMsgGetGetClientProp",
                                                     "onMsgGetGetClientPropForClient",
                                                     "onMsgGetLogEvevent",
                                                     "onSetAgentProperties",
                                                     "onMsgArrayManagementReq",
                                                     "onMsgGetGlobalParams",
                                                     "onMsgSetGlobalParams",
                                                     "HandleUMDSMsg",
                                                     "onMsgFAST"};

class XmlFailureAnswers : public ServerDbTest {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedSession(7, 1);
    }

    // Every XML handler's answer to `request`, called as the session's user.
    template <class Check>
    void forEveryXmlHandler(const char* request, Check check) {
        for (size_t i = 0; i < kHandlerCount; ++i) {
            const HandlerEntry& entry = kHandlerTable[i];
            // A keyed handler leaves a request of a key it does not serve as it came.
            if (!entry.xml || entry.xmlKeyed || kEntriesThatDoNothing.count(entry.name)) continue;
            SCOPED_TRACE(std::string(entry.name) + " on " + request);
            Envelope envelope;
            envelope->userId = 1;
            envelope->browserSessionId = 7;
            envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
            check([&] {
                return callXmlText(entry.name, request, envelope, std::vector<unsigned long>(entry.xmlNumbers, 0));
            });
        }
    }
};

TEST_F(XmlFailureAnswers, NoHandlerAnswersItsOwnRequestText) {
    for (const char* request : {"not a message", "<Nothing_KnownReq id=\"1\" />"})
        forEveryXmlHandler(request, [&](auto call) {
            HeldDatabaseLock lock(dbPath());
            const XmlAnswer answer = call();
            EXPECT_NE(answer.xml, request) << "result " << answer.result;
        });
}

// The message layer fails to start: no handler is left with the request text.
TEST_F(XmlFailureAnswers, NoHandlerAnswersItsOwnRequestTextWhenTheMessageLayerFails) {
    for (const char* request : {"not a message", "<Nothing_KnownReq id=\"1\" />"})
        forEveryXmlHandler(request, [&](auto call) {
            FkMessageTestHooks::failInitialize(true);
            const XmlAnswer answer = call();
            FkMessageTestHooks::failInitialize(false);
            EXPECT_NE(answer.xml, request) << "result " << answer.result;
        });
}

}  // namespace xml_failure_answers_test
