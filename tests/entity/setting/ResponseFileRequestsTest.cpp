#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/FrameResponse.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "platform/event/EvEvent.h"
#include "platform/security/EvSecurityCheck.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace response_file_requests_test {

constexpr uint32_t kAdmin = 1, kNobody = 16;

// Client 5 keeps files of both kinds at times 100 and 200; client 6 one at 100.
class ResponseFileRequestsTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES "
            "(5, 29, 100, 'q100'), (5, 29, 200, 'q200'), (5, 33, 100, 's100'), (5, 33, 200, 's200'), "
            "(6, 29, 100, 'other')");
    }
    // "client:type:time" of every stored file, ';' after each.
    static std::string stored() {
        std::vector<DbRow> rows;
        std::string error, out;
        dbQuery(nullptr,
                "SELECT clientId || ':' || appType || ':' || fileTime FROM APP_QuendalResponseFile "
                "ORDER BY clientId, appType, fileTime",
                {}, &rows, &error);
        for (const DbRow& row : rows) out += row[0].asText() + ";";
        return out;
    }
    static void address(FkMessageBase& request, const FkField& clientField, const FkField& flagField,
                        unsigned long client, bool flag) {
        KzEntities::ClientEntity entity;
        entity.setint64(KzEntities::ClientEntityFields::clientId, static_cast<int64_t>(client));
        request.setObjectAccessor(clientField, entity);
        request.setint64(flagField, flag ? 1 : 0);
    }
    static XmlAnswer deleteFiles(unsigned long client, bool flag, const std::vector<int64_t>& times,
                                 uint32_t user = kAdmin) {
        KZGui::DeleteResponseFileReq request;
        address(request, KZGui::DeleteResponseFileReqFields::client, KZGui::DeleteResponseFileReqFields::flag, client,
                flag);
        *request.getlistint64(KZGui::DeleteResponseFileReqFields::times, true) = times;
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgDeleteResponseFileReq", request, envelope);
    }
    static ResponseFile::ResponseFileBean bean(const std::string& mountPoint) {
        ResponseFile::MountPoint point;
        point.setstring(ResponseFile::MountPointFields::name, mountPoint);
        point.setint64(ResponseFile::MountPointFields::size, 40);
        ResponseFile::HardwareConfig hardware;
        hardware.getlistobject<ResponseFile::MountPoint>(ResponseFile::HardwareConfigFields::mountPoints, true)
            ->push_back(point);
        ResponseFile::ResponseFileBean file;
        file.setObjectAccessor(ResponseFile::ResponseFileBeanFields::hardwareConfig, hardware);
        return file;
    }
    static XmlAnswer editFile(unsigned long client, bool flag, const ResponseFile::ResponseFileBean* file,
                              uint32_t user = kAdmin) {
        KZGui::EditResponseFileReq request;
        address(request, KZGui::EditResponseFileReqFields::client, KZGui::EditResponseFileReqFields::flag, client,
                flag);
        if (file) request.setObjectAccessor(KZGui::EditResponseFileReqFields::responseFile, *file);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgEditResponseFileReq", request, envelope);
    }
    static int64_t answeredTime(const XmlAnswer& answer) {
        return answer.decode<KZGui::EditResponseFileResp>().getint64(KZGui::EditResponseFileRespFields::time);
    }
};

// The flag picks the kind; only the named times of that client and kind go,
// and an empty list succeeds without touching anything.
TEST_F(ResponseFileRequestsTest, DeletesTheNamedFilesOfOneKind) {
    struct Case {
        bool flag;
        std::vector<int64_t> times;
        const char* left;
    } cases[] = {
        {true, {200, 999}, "5:29:100;5:29:200;5:33:100;6:29:100;"},
        {false, {100}, "5:29:200;5:33:100;6:29:100;"},
        {false, {}, "5:29:200;5:33:100;6:29:100;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const XmlAnswer answer = deleteFiles(5, c.flag, c.times);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
        EXPECT_EQ(stored(), c.left);
    }
}

// An edit is stored under a fresh key of its kind, newer than every stored
// one, and comes back as the bean that was sent.
TEST_F(ResponseFileRequestsTest, StoresAnEditedFileUnderANewKey) {
    const ResponseFile::ResponseFileBean data = bean("/data"), logs = bean("/logs");
    const XmlAnswer first = editFile(5, true, &data);
    ASSERT_EQ(first.result, 0) << first.xml;
    const int64_t key = answeredTime(first);
    EXPECT_GT(key, 200);
    const int64_t second = answeredTime(editFile(5, true, &logs));
    EXPECT_GT(second, key) << "two stores never share a key";
    std::vector<DbRow> rows = ::rows(
        "SELECT xml FROM APP_QuendalResponseFile WHERE clientId = 5 AND appType = 33 AND "
        "fileTime = ?1",
        {static_cast<long long>(key)});
    ASSERT_EQ(rows.size(), 1u);
    ResponseFile::RegisterSubsystem();
    ResponseFile::ResponseFileBean stored;
    ASSERT_EQ(stored.unserialize(rows[0][0].asText()), 0);
    auto* hardware = stored.getObjectAccessor<ResponseFile::HardwareConfig>(
        false, ResponseFile::ResponseFileBeanFields::hardwareConfig);
    ASSERT_NE(hardware, nullptr);
    auto* points =
        hardware->getlistobject<ResponseFile::MountPoint>(ResponseFile::HardwareConfigFields::mountPoints, false);
    ASSERT_TRUE(points && points->size() == 1u);
    EXPECT_EQ((*points)[0].getstring(ResponseFile::MountPointFields::name), "/data");
}

// A caller who may not manage the client changes nothing; an edit without a
// file stores nothing; both answer the generic failure.
TEST_F(ResponseFileRequestsTest, RefusalsAndFailuresChangeNothing) {
    const std::string before = stored();
    const std::string refusal = [] {
        EvSecurityCheck security(0);
        security.canManageClient(kNobody, 2, 5);
        return security.getResponseString();
    }();
    ASSERT_FALSE(refusal.empty());
    EXPECT_EQ(deleteFiles(5, false, {100}, kNobody).failure(), (GenericFailure{1, refusal}));
    EXPECT_EQ(editFile(5, false, nullptr, kNobody).failure(), (GenericFailure{1, refusal}));
    EXPECT_EQ(editFile(5, false, nullptr).failure(),
              (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR)}));
    EXPECT_EQ(stored(), before);
}

TEST(FrameResponseTest, FramesTheCodeWithItsText) {
    struct Case {
        int code;
        std::string text;
        int64_t answeredCode;
        std::string answeredText;
    } cases[] = {
        {0, "anything", 0, EvEvent().evPrintf(Msg::OperationCompletedText)},
        {Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, "", 1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)},
        {7,
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         1,
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.code);
        EvEvent event;
        std::string text = c.text;
        ASSERT_EQ(frameResponse(c.code, text, event), 0);
        App::GenericResp answer;
        ASSERT_EQ(answer.unserialize(text), 0) << text;
        EXPECT_EQ(answer.getint64(App::GenericRespFields::errorCode), c.answeredCode);
        EXPECT_EQ(answer.getstring(App::GenericRespFields::errorMessage), c.answeredText);
    }
}

}  // namespace response_file_requests_test
