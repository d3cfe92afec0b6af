#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace global_filer_requests_test {

namespace E = KzEntities::GenericEntityFields;

const GenericFailure kNotCompleted{1, "The request could not be completed."};

// Session 7 open, 8 closed. Client 5: NAS subclient 70 with content and UNC
// credentials, NAS subclient 72 without credentials, file-system subclient 71.
class GlobalFilerRequestsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedClient(5, "filer");
        seedAgent(5, 13);
        seedAgent(5, 29);
        seedInstance(1, "default");
        seedBackupSet(41, "nasSet");
        seedBackupSet(42, "fsSet");
        seedSubclient(5, 13, 1, 41, "shares").id(70);
        seedSubclient(5, 29, 1, 42, "fs").id(71);
        seedSubclient(5, 13, 1, 41, "nocreds").id(72);
        sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path, modified) VALUES "
            "(4, 70, 0, 0, '\\\\filer\\share', 0)");
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(70, 'UNCPathUserName', 1, 'filer\\admin', 1, 0), (70, 'UNCPathPassword', 1, '3stored', 1, 0)");
    }

    static XmlAnswer volumeMap(long long halvorn, long long subclient, uint32_t session = 7) {
        App::GlobalFilerUncVolPathMapReq request;
        auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(true, App::GlobalFilerUncVolPathMapReqFields::entity);
        entity->setint64(E::halvornId, halvorn);
        entity->setint64(E::subclientId, subclient);
        Envelope envelope;
        envelope.console(1, session);
        return callXml("onGetGlobalFilerUncVolPathMap", request, envelope);
    }
};

TEST_F(GlobalFilerRequestsTest, TheFilerListIsRefusedAsRetired) {
    Envelope envelope;
    envelope.console(1, 7);
    EvLogCapture capture;
    const XmlAnswer answer = callXmlText("onGetGlobalFilerList", "", envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(),
              (GenericFailure{1, "Global Filerlist is not a supported feature (anymore)"}));
    EXPECT_TRUE(capture.contains("Use of this feature has been deprecated."));
}

TEST_F(GlobalFilerRequestsTest, TheVolumeMapExaminesTheSubclientAndAlwaysAnswersAnError) {
    const struct {
        const char* name;
        long long halvorn, subclient;
        const char* line;
    } cases[] = {
        {"Halvorn 0 is the local one", 0, 0, "Invalid Parameters from GUI: HalvornId[2], SubClientId[0) ."},
        {"no such subclient", 2, 99, "EvAppMgrGet(27556): -Error-: Failed to get FS Subclient object for subclient 99"},
        {"not a NAS subclient", 2, 71, "ShowVolumes cannot work on AppTypes that is not NAS"},
        {"no credentials", 2, 72, "EvAppMgrGet(27587): -Error-: UserName/Pwd is empty"},
        {"all present", 0, 70, "Not supported on linux"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture capture;
        const XmlAnswer answer = volumeMap(c.halvorn, c.subclient);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), kNotCompleted);
        EXPECT_TRUE(capture.contains(c.line));
        EXPECT_FALSE(capture.contains("3stored"));
    }
}

TEST_F(GlobalFilerRequestsTest, UnreadableContentEndsTheExamination) {
    sql("DROP TABLE APP_EntityContent");
    EvLogCapture capture;
    EXPECT_EQ(volumeMap(2, 70).failureAs<EVGui::GenericResp>(), kNotCompleted);
    EXPECT_TRUE(capture.contains("EvAppMgrGet(27575): -Error-: Failed to get FS Subclient content for subclient 70"));
    EXPECT_FALSE(capture.contains("Not supported on linux"));
}

TEST_F(GlobalFilerRequestsTest, TheVolumeMapLeavesAClosedSessionsRequestAsItCame) {
    const XmlAnswer answer = volumeMap(2, 70, 8);
    EXPECT_EQ(answer.result, 0);
    EXPECT_NE(answer.xml.find("GlobalFilerUncVolPathMapReq"), std::string::npos) << answer.xml;
}

TEST_F(GlobalFilerRequestsTest, AnUndecodableVolumeMapRequestAnswersTheDecodeText) {
    Envelope envelope;
    envelope.console(1, 7);
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("onGetGlobalFilerUncVolPathMap", "<App_GlobalFilerUncVolPathMapReq", envelope);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, "XML Message unserialization failed."}));
    // The request is logged before the decode's line, and the answer after it.
    std::vector<std::string> lines;
    for (const EvLogLine& line : log.lines())
        if (line.tag == std::string("EvAppMgr::onGetGlobalFilerUncVolPathMap")) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Request : [<App_GlobalFilerUncVolPathMapReq]",
                         "Error [" + std::to_string(FkError::MalformedXml) + "] returned from unserialize.",
                         "sending xml error to gui"}));
}

TEST_F(GlobalFilerRequestsTest, AnAnswerThatCannotBeEncodedIsEmpty) {
    const struct {
        const char* handler;
        const char* request;
    } cases[] = {
        {"onGetGlobalFilerList", ""},
        {"onGetGlobalFilerUncVolPathMap",
         "<App_GlobalFilerUncVolPathMapReq><entity subclientId=\"70\" /></App_GlobalFilerUncVolPathMapReq>"},
    };
    Envelope envelope;
    envelope.console(1, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        FkMessageTestHooks::failSerialize(true);
        EvLogCapture capture;
        const XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, "");
        EXPECT_TRUE(capture.contains("] returned from respErr::serialize."));
    }
}

}  // namespace global_filer_requests_test
