// The number of virtual machines mapped to a physical Brankel, and the codes
// of a request that does not decode and of a mapping that cannot be read.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace virtual_brankel_count_test {

constexpr const char* kHandler = "onMsgGetVirtualBZsMappedtoPhysicalBZReq";

// Fixture for the count tests: three mapping rows go in before the test body, and requests then go
// through the XML entry of the handler, so decoding and the answer's encoding are exercised
// together with the query.
class VirtualBrankelCount : public ServerDbTest {
protected:
    // The base SetUp comes first because the insert needs the database it prepares.
    void SetUp() override {
        ServerDbTest::SetUp();
        // Two rows point at physical machine 5 and one at 6, which gives the counts 2 and 1
        // expected below; 7 has no row.
        sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (11, 5), (12, 5), (13, 6)");
    }
    static XmlAnswer count(int64_t brankel) {
        TMMsg::GetVirtualMAsMappedtoPhysicalBZReq request;
        request
            .getObjectAccessor<KzEntities::BrankelEntity>(true,
                                                          TMMsg::GetVirtualMAsMappedtoPhysicalBZReqFields::brankel)
            ->setint64(KzEntities::BrankelEntityFields::clientId, brankel);
        Envelope envelope;
        envelope.console(1);
        return callXml(kHandler, request, envelope);
    }
};

TEST_F(VirtualBrankelCount, TheMappedVirtualMachinesAreCounted) {
    struct Case {
        int64_t brankel;
        int64_t virtualMachines;
    };
    // Brankel 7 has no mapping and still answers result 0 with a count of 0, so an unmapped
    // machine is not an error.
    for (const Case& c : {Case{5, 2}, Case{6, 1}, Case{7, 0}}) {
        SCOPED_TRACE(c.brankel);
        const XmlAnswer answer = count(c.brankel);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.decode<TMMsg::GetVirtualMAsMappedtoPhysicalBZResp>().getint64(
                      TMMsg::GetVirtualMAsMappedtoPhysicalBZRespFields::virtualMachines),
                  c.virtualMachines);
    }
}

TEST_F(VirtualBrankelCount, FailuresAnswerTheirCodes) {
    Envelope envelope;
    envelope.console(1);
    // The raw text form is needed here, since a request object always serializes to something that
    // decodes.
    const XmlAnswer undecoded = callXmlText(kHandler, "<not xml", envelope);
    EXPECT_EQ(undecoded.result, 1);
    EXPECT_EQ(undecoded.failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));

    // Dropped last because nothing in this test puts the table back. The request itself is valid,
    // so the failure can come only from reading the mapping.
    sql("DROP TABLE APP_VMToPMMap");
    const XmlAnswer unread = count(5);
    EXPECT_EQ(unread.result, static_cast<long>(Msg::VirtualMachineMappingNotRead));
    EXPECT_EQ(unread.failure(),
              (GenericFailure{Msg::VirtualMachineMappingNotRead, EvEvent().evPrintf(Msg::GUIMSG_DBERROR)}));
}

}  // namespace virtual_brankel_count_test
