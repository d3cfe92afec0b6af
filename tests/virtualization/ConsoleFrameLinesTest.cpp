#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/FrameFailures.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace console_frame_lines_test {

class ConsoleFrameLinesTest : public VirtualServerFixture {};

// Handlers whose message layer cannot start or whose request does not
// decode: each answers its failure, changes nothing and logs the frame's
// "Error [%d] ..." line.
TEST_F(ConsoleFrameLinesTest, EachHandlersFrameFailuresAnswerWhole) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    using frame_failures::Fault;
    struct Case {
        const char* name;
        Handler handler;
        Fault fault;
        const char* outcome;
    };
    const Case cases[] = {
        {"credentials, no message layer", &VirtualizationHandlers::ValidateVSCredentials, Fault::Initialize,
         R"(answer: xml, result 101
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="101" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error ValidateVSCredentials: Error [32513] returned from FkMessageBase::Initialize.
error ValidateVSCredentials: Failed to initialize Browse request. Please check VoVizU.log for more information.
)"},
        {"credentials, not decoded", &VirtualizationHandlers::ValidateVSCredentials, Fault::Decode,
         R"(answer: xml, result 102
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="102" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error ValidateVSCredentials: Error [32514] returned from unserialize.
error ValidateVSCredentials: XML Message unserialization failed.
)"},
        {"instance properties, no message layer", &VirtualizationHandlers::setVirtualServerApplicationProps,
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"instance properties, not decoded", &VirtualizationHandlers::setVirtualServerApplicationProps, Fault::Decode,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [32514] returned from unserialize.
)"},
        {"manual discovery, no message layer", &VirtualizationHandlers::getVirtualServerManualDiscovery,
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"manual discovery, not decoded", &VirtualizationHandlers::getVirtualServerManualDiscovery, Fault::Decode,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Error [32514] returned from unserialize.
)"},
        {"subclient servers, no message layer", &VirtualizationHandlers::getVirtualServerAllBSSubclientProp,
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVirtualServerAllBSSubclientProp: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"subclient servers, not decoded", &VirtualizationHandlers::getVirtualServerAllBSSubclientProp, Fault::Decode,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualServerAllBSSubclientProp: Error [32514] returned from unserialize.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, "<Not_A_Request",
                                               [&](std::string& xml) {
                                                   return (VirtualizationHandlers::of(WholeApp().app()).*c.handler)(
                                                       &env.info(), xml);
                                               }),
                  c.outcome);
    }
}

}  // namespace console_frame_lines_test
