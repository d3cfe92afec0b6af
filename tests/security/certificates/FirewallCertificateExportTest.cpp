#include "catalogue/messages/SecurityCertificates.h"
#include "msg/EVGui.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/security/certificates/CertificateFixture.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace firewall_certificate_export_test {

class FirewallCertificateExport : public CertificateFixture {
protected:
    void SetUp() override {
        CertificateFixture::SetUp();
        addCertificate(2, 1, now() + 300 * kDay);
    }

    struct Outcome {
        GenericFailure answer;
        Reply legacy;
    };
    Outcome exportTo(const std::string& target, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        EVGui::ExportFirewallCertificateReq request;
        request.setstring(EVGui::ExportFirewallCertificateReqFields::target, target);
        Envelope envelope;
        envelope.console(user, session);
        XmlAnswer answer;
        const Reply legacy =
            envelope.run([&](MessageInfo*) { answer = callXml("onExportFirewallCertificateReq", request, envelope); });
        EXPECT_EQ(answer.result, 0);
        return {answer.failureAs<EVGui::GenericResp>(), legacy};
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool exists(const std::string& path) {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0;
    }
    TempDir work;  // apart from the database's folder, where no certificate goes
};

TEST_F(FirewallCertificateExport, WritesThePublicCertificate) {
    const std::string path = work.file("firewall.pem");
    const Outcome outcome = exportTo(path);
    EXPECT_EQ(outcome.answer, (GenericFailure{0, ""}));
    EXPECT_FALSE(outcome.legacy.hasStatus());
    const std::string written = contents(path);
    EXPECT_EQ(written, certificatePemOf(written));
    EXPECT_EQ(written.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    EXPECT_EQ(written.find("PRIVATE KEY"), std::string::npos);
}

// Failures answer code 1 and write nothing; a refused right also gets the
// legacy status reply and an alert.
TEST_F(FirewallCertificateExport, Refusals) {
    const std::string notExported = MessageCatalogue::render(Msg::FirewallCertificateNotExported, ArgumentInfo());
    struct Case {
        const char* name;
        std::function<void()> before;
        std::string target;
        uint32_t user, session;
        bool legacyStatus;
        std::string text;  // "*": the security manager's text
    };
    const std::string path = work.file("refused.pem");
    const Case cases[] = {
        {"a closed browser session", [] {}, path, kAdmin, 8, false, ""},
        {"a caller without the right", [] {}, path, kAlice, kOpenSession, true, "*"},
        {"a relative path", [] {}, "refused.pem", kAdmin, kOpenSession, false, notExported},
        {"a path through ..", [] {}, work.file("sub") + "/../refused.pem", kAdmin, kOpenSession, false, notExported},
        {"the password key folder", [] {}, tempDir().file("keys/refused.pem"), kAdmin, kOpenSession, false,
         notExported},
        {"a link to the database's folder",
         [&] { std::filesystem::create_directory_symlink(tempDir().path(), path + ".d"); }, path + ".d/refused.pem",
         kAdmin, kOpenSession, false, notExported},
        {"no certificate of the central server", [] { sql("DELETE FROM APP_Certificate WHERE clientId = 2"); }, path,
         kAdmin, kOpenSession, false, notExported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        const long long alerts = number("SELECT COUNT(*) FROM EvAlerts WHERE condition = 12");
        const Outcome outcome = exportTo(c.target, c.user, c.session);
        EXPECT_EQ(outcome.answer.first, 1);
        if (c.text == "*") {
            EXPECT_FALSE(outcome.answer.second.empty());
            ASSERT_TRUE(outcome.legacy.hasStatus());
            EXPECT_EQ(outcome.legacy.status(), 0u);
            EXPECT_EQ(outcome.legacy.statusText(), outcome.answer.second);
            EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts WHERE condition = 12"), alerts + 1);
        } else {
            EXPECT_EQ(outcome.answer.second, c.text);
            EXPECT_EQ(outcome.legacy.hasStatus(), c.legacyStatus);
        }
        EXPECT_FALSE(exists(path));
        EXPECT_FALSE(exists(tempDir().file("keys/refused.pem")));
        EXPECT_FALSE(exists(tempDir().file("refused.pem")));
    }
}

// An existing file is never replaced.
TEST_F(FirewallCertificateExport, KeepsAnExistingFile) {
    const std::string path = work.file("taken.pem");
    std::ofstream(path) << "kept";
    EXPECT_EQ(exportTo(path).answer.first, 1);
    EXPECT_EQ(contents(path), "kept");
}

}  // namespace firewall_certificate_export_test
