// The older add-NAS-client-for-array request through the host's table, on a
// server database with users of known rights: each case's answer, and the
// client made or left alone.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "msg/EVGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace nas_client_request_test {

namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;

class NasClientRequest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (2, 'halvorn', "
            "'halvorn', 0), (50, 'filer16', 'filer16', 16)");
    }

    static XmlAnswer ask(long vendorId, const std::string& name, long controlHostId, long arrayType, uint32_t user) {
        EVGui::MMSMAddClientForArray request;
        FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMAddClientForArrayFields::arrayInfo);
        info.getObjectAccessor(true, I::vendor)->setint64(N::id, vendorId);
        FkMessageBase& array = *info.getObjectAccessor(true, I::array);
        array.setint64(N::id, controlHostId);
        array.setstring(N::name, name);
        info.setint64(I::arrayType, arrayType);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgMMSMAddNASClientReq", request, envelope);
    }
};

TEST_F(NasClientRequest, Cases) {
    struct Case {
        const char* name;
        long vendorId;
        std::string arrayName;
        long controlHostId, arrayType;
        uint32_t user;
        long code;
        std::string text;
        long long clients;  // of the array's name afterwards
        long long system;   // the operating system of that client (0: none)
    };
    const Case cases[] = {
        {"a new array gets its client", 3, "filer & <1>", 0, 0, 1, 0, "", 1, 16},
        {"vendor 27's new client runs its own system", 27, "isilon1", 0, 1, 1, 0, "", 1, 19},
        {"a caller who may not manage the Halvorn", 3, "filer2", 0, 0, 10, -1,
         "User does not have required capability [Administrative Management] for this Halvorn and this operation", 0,
         0},
        {"another array type does nothing", 3, "filer3", 0, 5, 1, 0, "", 0, 0},
        {"an existing entry without its client", 3, "filer4", 12, 0, 1, 1,
         "No client entry exits for this Array. Try Delete and Create", 0, 0},
        {"an existing entry with its client", 27, "filer16", 12, 0, 1, 0, "", 1, 16},
        {"vendor 27 and a client of system 16", 27, "filer16", 0, 0, 1, Msg::ClientSameHostName, "", 1, 16},
        {"vendor 3 and a client of system 16", 3, "filer16", 0, 1, 1, 0, "", 1, 16},
        {"a name its client's columns cannot hold", 3, std::string(70000, 'f'), 0, 0, 1, Msg::ArrayNotConfiguredCheck,
         "Failed to create NAS NDMP Client", 0, 0},
        {"a name one byte over its column", 3, std::string(511, 'f'), 0, 0, 1, Msg::ArrayNotConfiguredCheck,
         "Failed to create NAS NDMP Client", 0, 0},
        {"a name that just fits", 3, std::string(510, 'f'), 0, 0, 1, 0, "", 1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlAnswer answer = ask(c.vendorId, c.arrayName, c.controlHostId, c.arrayType, c.user);
        EXPECT_EQ(answer.result, c.code) << answer.xml;
        GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.code);
        if (!c.text.empty()) {
            EXPECT_EQ(failure.second, c.text);
        }
        EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = ?1", {c.arrayName}), c.clients);
        EXPECT_EQ(
            number("SELECT coalesce(max(simOperatingSystemId), 0) FROM APP_Client WHERE name = ?1", {c.arrayName}),
            c.system);
    }
}

}  // namespace nas_client_request_test
