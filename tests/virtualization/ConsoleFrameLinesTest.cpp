#include "msg/EVGui.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/FrameFailures.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace console_frame_lines_test {

class ConsoleFrameLinesTest : public VirtualServerFixture {};

// Handlers whose message layer cannot start, whose request does not decode
// or whose answer cannot be encoded: each answers its failure (or leaves the
// answer empty), changes nothing and logs the frame's "Error [%d] ..." line.
TEST_F(ConsoleFrameLinesTest, EachHandlersFrameFailuresAnswerWhole) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    using frame_failures::Fault;
    struct Case {
        const char* name;
        Handler handler;
        Fault fault;
        std::string request;
        const char* outcome;
    };
    const std::string notARequest = "<Not_A_Request";
    // Settings of the VM instance, which change nothing and answer its ids.
    EVGui::SetApplicationPropertyReq vmSettings;
    auto* appId = vmSettings.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                      ->getObjectAccessor(true, EVGui::ApplicationPropFields::appId);
    appId->setint64(EVGui::AppIdFields::clientId, 5);
    appId->setint64(EVGui::AppIdFields::appType, 106);
    appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVmGuest));
    std::string vmSettingsText;
    ASSERT_EQ(vmSettings.serialize(vmSettingsText, false), 0);
    const Case cases[] = {
        {"credentials, no message layer", &VirtualizationHandlers::ValidateVSCredentials, Fault::Initialize,
         notARequest,
         R"(answer: xml, result 101
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="101" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error ValidateVSCredentials: Error [32513] returned from FkMessageBase::Initialize.
error ValidateVSCredentials: Failed to initialize Browse request. Please check VoVizU.log for more information.
)"},
        {"credentials, not decoded", &VirtualizationHandlers::ValidateVSCredentials, Fault::Decode, notARequest,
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
         Fault::Initialize, notARequest, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"instance properties, not decoded", &VirtualizationHandlers::setVirtualServerApplicationProps, Fault::Decode,
         notARequest,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [32514] returned from unserialize.
)"},
        {"instance properties, no encoding", &VirtualizationHandlers::setVirtualServerApplicationProps, Fault::Encode,
         vmSettingsText, R"(answer: xml, result 0
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [32517] returned from reqMsg::serialize.
)"},
        {"manual discovery, no message layer", &VirtualizationHandlers::getVirtualServerManualDiscovery,
         Fault::Initialize, notARequest, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Error [32513] returned from FkMessageBase::Initialize.
error getVirtualServerManualDiscovery: sending xml error to gui
)"},
        {"manual discovery, not decoded", &VirtualizationHandlers::getVirtualServerManualDiscovery, Fault::Decode,
         notARequest,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Error [32514] returned from unserialize.
error getVirtualServerManualDiscovery: sending xml error to gui
)"},
        {"subclient servers, no message layer", &VirtualizationHandlers::getVirtualServerAllBSSubclientProp,
         Fault::Initialize, notARequest, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVirtualServerAllBSSubclientProp: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"subclient servers, not decoded", &VirtualizationHandlers::getVirtualServerAllBSSubclientProp, Fault::Decode,
         notARequest,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualServerAllBSSubclientProp: Error [32514] returned from unserialize.
)"},
        {"manual discovery, a failure that cannot be encoded", &VirtualizationHandlers::getVirtualServerManualDiscovery,
         Fault::Encode, "<EVGui_ManualDiscoverRequest />", R"(answer: xml, result 1
rows: none
records: none
log:
error isClientAtOrAboveRelease: Unable to determine releaseId of client [0]
error isClientAtOrAboveRelease: Unable to determine releaseId of client [0]
error VoVizU: Cannot connect to [EvMgrC] of []: 0x80070057 client machine '' has no entry in the client directory [Connect at CKzNetwork:110]
error getManualDiscoveryForVirtualServerClient: Failed to setup connection to []
error getVirtualServerManualDiscovery: sending xml error to gui
error getVirtualServerManualDiscovery: Error [32517] returned from respErr::serialize.
)"},
        // An answer that cannot be encoded is left empty and the code stays 0.
        {"subclient servers, no encoding", &VirtualizationHandlers::getVirtualServerAllBSSubclientProp, Fault::Encode,
         "<EVGui_SubClientsESXListReq />", R"(answer: xml, result 0
rows: none
records: none
log:
error getVirtualServerAllBSSubclientProp: Error request is missing backupset Id and subclient Id.
error getVirtualServerAllBSSubclientProp: Error [32517] returned from serialize.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.request,
                                               [&](std::string& xml) {
                                                   return (VirtualizationHandlers::of(WholeApp().app()).*c.handler)(
                                                       &env.info(), xml);
                                               }),
                  c.outcome);
    }
}

}  // namespace console_frame_lines_test
