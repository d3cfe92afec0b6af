#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace instance_lookup_undecoded_request_test {

// An instance lookup whose request text does not decode: the console's
// text of that failure, the decoder's code in the log, nothing read.
class UndecodedLookupTest : public VirtualServerFixture {};

struct UndecodedCase {
    const char* name;
    const char* request;
    const char* expected;
};
void PrintTo(const UndecodedCase& c, std::ostream* out) { *out << c.name; }

const UndecodedCase kUndecodedCases[] = {
    {"no XML", "<not a request", R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [32514] returned from unserialize.
)"},
    {"an element left open",
     R"(<EVGui_GetApplicationPropertyReq><appId clientId="5" appType="106" instanceId="31"></EVGui_GetApplicationPropertyReq>)",
     R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [32514] returned from unserialize.
)"},
};

class Undecoded : public UndecodedLookupTest, public ::testing::WithParamInterface<UndecodedCase> {};

TEST_P(Undecoded, AnswersTheDecodeFailureWhole) {
    const UndecodedCase& c = GetParam();
    const RowSnapshot before = RowSnapshot::take();
    Envelope env;
    caller(env);
    std::string xml = c.request;
    const long result = VirtualizationHandlers::of(WholeApp().app()).getVirtualServerApplicationProps(&env.info(), xml);
    EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Undecoded, ::testing::ValuesIn(kUndecodedCases));

}  // namespace instance_lookup_undecoded_request_test
