// The syslog CA certificate upload: the file as decoded, its replacement,
// and the names and contents refused with nothing written.

#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace syslog_certificate_test {

namespace fs = std::filesystem;
namespace Request = App::UpdateSyslogCACertReqFields;

// Uploads a file through the UpdateSyslogCACertificate handler and holds its answer against what
// then lies on disk. The fixture writes a settings file whose base directory is inside the
// temporary folder, so an accepted upload lands in certificates/Syslog below it. Most requests are
// encoded and sent in one step by upload; where the message layer is made to fail, the text is
// encoded beforehand and sent raw. The count of regular files under the base is the proof that a
// refusal wrote nothing.
constexpr uint32_t kAdmin = 1, kAlice = 10;

class SyslogCertificate : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        base = tempDir().path() / "base";
        folder = base / "certificates" / "Syslog";
        fs::create_directories(folder);
        // The settings file lies beside base, not in it, so filesUnderBase does not count it.
        const std::string file = tempDir().file("platform.ini");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed over.
        std::ofstream(file) << "[Base]\ndBASEHOME = " << base.string() << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override {
        // The path is set through a static call and would outlast the fixture, so it is cleared
        // before the base class tears down.
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    XmlAnswer upload(const std::string& name, const std::string& content, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXml("UpdateSyslogCACertificate", request(name, content), env);
    }
    static App::UpdateSyslogCACertReq request(const std::string& name, const std::string& content) {
        App::UpdateSyslogCACertReq request;
        request.setstring(Request::fileName, name);
        request.setstring(Request::content, content);
        return request;
    }
    // The request's text, encoded before the message library is made to fail.
    static std::string requestText(const std::string& name, const std::string& content) {
        std::string text;
        // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_EQ(request(name, content).serialize(text), 0);
        return text;
    }
    static std::string read(const fs::path& path) {
        // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
        // string, so a missing file shows up as a mismatch.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    size_t filesUnderBase() const {
        size_t count = 0;
        // Adds 1 for a regular file and 0 for a folder. The iterator throws if base itself is
        // gone.
        for (const auto& entry : fs::recursive_directory_iterator(base)) count += entry.is_regular_file();
        return count;
    }
    fs::path base, folder;
};

TEST_F(SyslogCertificate, TheDecodedFileIsWrittenAndReplaced) {
    // 36 Base64 characters with two pads make 25 bytes: 11, 5 and 9 for the three lines, line
    // feeds included.
    const XmlAnswer pem = upload("ca.pem", "LS0tLS1CRUdJTgpsaW5lCi0tLS0tRU5ECg==");
    EXPECT_EQ(pem.result, 0);
    EXPECT_EQ(pem.failureAs<App::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(read(folder / "ca.pem"), "-----BEGIN\nline\n-----END\n");

    EXPECT_EQ(upload("ca.pem", "MIIB/wA=").result, 0);  // DER bytes, the first file replaced whole
    // The length is given because the last byte is zero, where a plain literal would end. Five
    // bytes over the former 25 also show that no tail of the first file is left.
    EXPECT_EQ(read(folder / "ca.pem"), std::string("\x30\x82\x01\xff\x00", 5));
    EXPECT_EQ(filesUnderBase(), 1u);
}

TEST_F(SyslogCertificate, RefusedUploadsWriteNothing) {
    struct Case {
        const char* what;
        std::string name, content;
    };
    // The names are tried with valid Base64, so the name alone can be the reason for the refusal;
    // the last case turns this round.
    const Case cases[] = {
        {"an empty name before an empty content", "", ""},
        {"an empty content", "ca.pem", ""},
        {"an absolute name", "/etc/x", "QUJD"},
        {"a parent folder", "../x", "QUJD"},
        {"a subfolder", "a/b", "QUJD"},
        {"a backslash", "a\\b", "QUJD"},
        {"the folder itself", ".", "QUJD"},
        {"its parent", "..", "QUJD"},
        {"content that is not Base64", "ca.pem", "not base64!"},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = upload(c.name, c.content);
        EXPECT_EQ(answer.result, 1) << c.what;
        EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{1, ""})) << c.what;
    }
    // Name and content are good here; the user is the one thing that differs from an accepted
    // upload.
    EXPECT_EQ(upload("ca.pem", "QUJD", kAlice).result, 1);
    EXPECT_EQ(filesUnderBase(), 0u);
    // "../x" seen from certificates/Syslog would be certificates/x. Unlike the count, this would
    // notice a folder of that name too.
    EXPECT_FALSE(fs::exists(base / "certificates" / "x"));
}

// A message layer that cannot start and a request that does not decode
// answer code 1 without a text, after their lines, and write nothing.
TEST_F(SyslogCertificate, AFailedMessageLayerOrDecodeAnswersOneWithoutText) {
    const std::string validText = requestText("ca.pem", "QUJD");
    const struct {
        const char* road;
        bool failInitialize;
        std::string request;
        const char* line;
    } cases[] = {
        {"message layer", true, validText, "App::UpdateSyslogCACertReq::Initialize() failed."},
        {"decode", false, "<not-xml", "App::UpdateSyslogCACertReq::unserialize() failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        EvLogCapture log;
        Envelope env;
        // The switch is static, so it is on just for the call and off again before the answer is
        // read as App::GenericResp.
        FkMessageTestHooks::failInitialize(c.failInitialize);
        const XmlAnswer answer = callXmlText("UpdateSyslogCACertificate", c.request, env);
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{1, ""}));
        // The comparison above sees an empty text; this one wants the attribute's name gone from
        // the answer as well.
        EXPECT_EQ(answer.xml.find("errorMessage"), std::string::npos) << answer.xml;
        const std::vector<EvLogLine> lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const EvLogLine& line) { return line.level == 1 && line.text == c.line; }));
    }
    EXPECT_EQ(filesUnderBase(), 0u);
}

// An answer that cannot be encoded is a failure: 1 with an empty text, after
// the encoder's line and without the answer's.
TEST_F(SyslogCertificate, AnAnswerThatCannotBeEncodedReturnsOne) {
    // Encoded first, since serialize is the very step made to fail below.
    const std::string text = requestText("ca.pem", "QUJD");
    EvLogCapture log;
    Envelope env;
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer answer = callXmlText("UpdateSyslogCACertificate", text, env);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.xml, "");
    EXPECT_TRUE(log.contains("returned from response::serialize."));
    EXPECT_FALSE(log.contains("outXML."));
}

TEST_F(SyslogCertificate, AMissingFolderOrBaseDirectoryAnswersOne) {
    fs::remove_all(folder);
    EXPECT_EQ(upload("ca.pem", "QUJD").result, 1);
    // This file is never written, so no base directory can be read from it.
    KZPlatformInfo::setSettingsFile(tempDir().file("none.ini"));
    EXPECT_EQ(upload("ca.pem", "QUJD").result, 1);
    EXPECT_EQ(filesUnderBase(), 0u);
    // A base directory named empty is none: no path is made of it.
    std::ofstream(tempDir().file("empty.ini")) << "[Base]\ndBASEHOME = \n";
    KZPlatformInfo::setSettingsFile(tempDir().file("empty.ini"));
    // Opened after the two earlier uploads, so the absent "cannot be written" speaks of the last
    // upload alone.
    const EvLogCapture log;
    EXPECT_EQ(upload("ca.pem", "QUJD").result, 1);
    EXPECT_TRUE(log.contains("The base directory (Base, dBASEHOME) cannot be read."));
    EXPECT_FALSE(log.contains("cannot be written"));
}

}  // namespace syslog_certificate_test
