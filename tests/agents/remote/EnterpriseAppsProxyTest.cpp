/*
 * Sends onMsgEnterpriseAppsReqResp requests to the application and checks how they are forwarded
 * to a clone proxy, what is answered and what is logged. The fixture seeds the proxies, writes a
 * settings file that maps one proxy's host to a loopback peer, and builds the nested request text.
 * A test scripts the peer for two message types, the library attach and the request itself, writes
 * the settings with the peer's port, and then makes the call. The request text is kept so that it
 * can be compared with what the peer received, and log capture starts before the call.
 */
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace enterprise_apps_proxy_test {

// The proxy's receive limit of 600 s is 3 s here.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.005", 1);

// The response case also uses kRequest as a reply type, to show that a reply carrying the
// request's own type is refused.
constexpr uint32_t kRequest = 16272, kResponse = 16273;

// Clone proxies "clone1" (release 16) and "old" (release 15), and the setting
// naming "clone1"; the proxy's library on a loopback peer.
class EnterpriseAppsProxyTest : public DatabaseInstanceFixture {
protected:
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        // The ids and names return in the expected texts, for example "srcClientId=[20]" and
        // "[clone1.lan*clone1*0*0]", so a change here has to be made there as well.
        seedClient(20, "clone1").host("clone1.lan").release(16);
        // Release 15 is the case that is not forwarded: it answers 1 and nothing reaches the peer,
        // while 16 and 17 are served.
        seedClient(21, "old").host("old.lan").release(15);
        seedClient(22, "clone2").host("clone2.lan").release(17);
    }
    // The local settings: the host name of `proxy` only, so a session to
    // another proxy fails, and the setting when given.
    void settings(const ClientPeer& library, const std::string& proxy, const std::string& setting) {
        // The file is written anew for each call, because every peer listens on a port of its own.
        const std::string file = tempDir().file("platform.ini");
        std::ofstream out(file);
        out << "[Base]\nsHostName = server\n[ClientMachines]\n";
        if (!proxy.empty()) out << proxy << ".lan = 127.0.0.1:" << library.port() << "\n";
        // Without this section the handler finds no default proxy, and a request that names none
        // is answered with 1.
        if (!setting.empty()) out << "[Morvane]\nCloneTabProxy = " << setting << "\n";
        // Closing flushes the text to disk before the path is handed over; otherwise a reader
        // could meet an incomplete file.
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    // A request whose layout record names `proxy` (none when empty).
    static std::string request(const std::string& proxy) {
        Jov::OraEBSReqResp inner;
        // The layout record is created even when no proxy is named, so the empty case tests a
        // layout without cloneProxy rather than a request without layout.
        auto* layout = inner.getObjectAccessor<Jov::Record504>(true, Jov::OraEBSReqRespFields::layout);
        if (!proxy.empty())
            layout->getObjectAccessor<KzEntities::ClientEntity>(true, Jov::Record504Fields::cloneProxy)
                ->setstring(KzEntities::ClientEntityFields::clientName, proxy);
        std::string innerXml, xml;
        EXPECT_EQ(inner.serialize(innerXml, true), 0);
        Jov::EnterpriseAppsReqResp outer;
        // The inner message travels as a string attribute of the outer one, so its markup is
        // escaped when the outer message is serialised.
        outer.setstring(Jov::EnterpriseAppsReqRespFields::message, innerXml);
        EXPECT_EQ(outer.serialize(xml, true), 0);
        return xml;
    }
};

// The request goes to the proxy it names, else the setting's, unchanged; the
// reply's text is the answer. No proxy to use answers 1 and a failed
// exchange 0, both with an empty text. Read whole, with the debug line the
// road logs.
TEST_F(EnterpriseAppsProxyTest, RequestsGoToTheProxyAndItsReplyIsTheAnswer) {
    // This text has 44 characters; with the zero byte that ends a reply it makes the 45 bytes
    // named in the case of the oversized header.
    const std::string answerXml = "<Jov_EnterpriseAppsReqResp message=\"done\" />";
    const std::string answered = R"(answer: xml, result 0
<Jov_EnterpriseAppsReqResp message="done" />
rows: none
records: none
)";
    const std::string notForwarded = R"(answer: xml, result 1
rows: none
records: none
)";
    // The leading line break ends the specific error line that a case puts in front of it, so the
    // two parts join into two log lines.
    const std::string failedRead = R"(
error EvAppMgr::onMsgEnterpriseAppsReqResp: ReadResponseFromKzsession failed. Error code [1]
)";
    // A failed exchange still answers result 0 with no XML; the trailing "log:" line is there for
    // the error lines that the cases append.
    const std::string emptyAnswer = "answer: xml, result 0\nrows: none\nrecords: none\nlog:\n";
    struct Case {
        const char* what;
        std::string proxy, setting;
        std::vector<PeerReply> replies;  // to the request
        // An attachStatus of 0 accepts the attach. The 3 of the refused case comes back in the
        // logged error as 0x80070003.
        uint32_t attachStatus, user;
        std::string host;  // the proxy sent to; empty: nothing sent
        // A part of a log line to look for in the capture, apart from the outcome text; empty
        // skips the check.
        std::string logLine;
        std::string outcome;
    } cases[] = {
        {"named proxy over the setting",
         "clone2",
         "clone1",
         {ClientPeer::single(kResponse, answerXml + '\0')},
         0,
         kAdmin,
         "clone2",
         "ReadResponseFromKzsession succeeded",
         answered},
        {"the setting's proxy",
         "",
         "clone1",
         {ClientPeer::single(kResponse, answerXml + '\0')},
         0,
         kAdmin,
         "clone1",
         "ReadResponseFromKzsession succeeded",
         answered},
        {"no proxy at all", "", "", {}, 0, kAdmin, "", "Registry key Morvane/CloneTabProxy is not set", notForwarded},
        {"an unknown proxy",
         "nobody",
         "",
         {},
         0,
         kAdmin,
         "",
         "Unable to get client ID for client name [nobody]",
         notForwarded},
        {"release 15", "old", "", {}, 0, kAdmin, "", "", notForwarded},
        {"no right on the proxy",
         "clone1",
         "",
         {},
         0,
         11,
         "",
         "",
         notForwarded + "log:\nerror EvAppMgr::onMsgEnterpriseAppsReqResp: User [bob] does not have the right to "
                        "[Browse] on [Client [20]]\n"},
        {"a refused response type",
         "clone1",
         "",
         {ClientPeer::single(kRequest, answerXml + '\0')},
         0,
         kAdmin,
         "clone1",
         "",
         emptyAnswer + "error ReadResponseFromKzsession: Received unknown responseType: [16272]" + failedRead},
        {"the attach refused",
         "clone1",
         "",
         {},
         3,
         kAdmin,
         "",
         "",
         emptyAnswer + "error EvAppMgr::onMsgEnterpriseAppsReqResp: attach failed with Error [0x80070003 the machine "
                       "'clone1.lan*clone1*0*0' refused the attach: refused [Attach_RemoteDLL at CKzNetwork:110]] "
                       "srcClientId=[20]\n"},
        {"no reply within the limit",
         "clone1",
         "",
         {},
         0,
         kAdmin,
         "clone1",
         "",
         emptyAnswer + "error ReadResponseFromKzsession: ulMessageType = [0], dataWasReceived = [0]" + failedRead},
        {"the session breaks",
         "clone1",
         "",
         {ClientPeer::hangUp()},
         0,
         kAdmin,
         "clone1",
         "",
         emptyAnswer +
             "error ReadResponseFromKzsession: receiveMessage failed with Error [0x80072746 the client "
             "machine closed the session [ReceiveXDRMessage at CKzNetwork:110]]" +
             failedRead},
        {"a message header of the request's type",
         "clone1",
         "",
         {ClientPeer::raw(kResponse, ClientPeer::be32(kRequest) +
                                         ClientPeer::be32(static_cast<uint32_t>(answerXml.size() + 1)) + answerXml +
                                         '\0')},
         0,
         kAdmin,
         "clone1",
         "",
         emptyAnswer +
             "error ReadResponseFromKzsession: h->type[16272] != responseType[16273]\n"
             "error ReadResponseFromKzsession: netEncodeDecode failed for h->type [16272]" +
             failedRead},
        {"a message header announcing more than came",
         "clone1",
         "",
         {ClientPeer::raw(kResponse, ClientPeer::be32(kResponse) + ClientPeer::be32(4096) + answerXml + '\0')},
         0,
         kAdmin,
         "clone1",
         "",
         emptyAnswer + "error ReadResponseFromKzsession: h->size [4096] is more than the [45] bytes received" +
             failedRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientPeer library;
        // The attach has its own reply type and carries the status, followed by a reason text when
        // the status is not 0.
        library.on(static_cast<uint32_t>(CKzNetwork::kAttachLibraryType),
                   {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kAttachLibraryReplyType),
                                       ClientPeer::be32(c.attachStatus) + (c.attachStatus ? "refused" : ""))});
        // An empty list leaves the request unanswered, so the receive runs to its limit of 600 s *
        // 0.005 = 3 s.
        library.on(kRequest, c.replies);
        // The host entry goes to the named proxy before the setting's. With "clone2" named over
        // "clone1" just clone2.lan has an address, so the case can succeed only through the right
        // proxy.
        settings(library, c.proxy.empty() ? c.setting : c.proxy, c.setting);
        const std::string sent = request(c.proxy);
        Envelope env;
        env->userId = c.user;
        EvLogCapture log;
        // The snapshot is taken right before the call, so the seeding does not show up among the
        // changed rows.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXmlText("onMsgEnterpriseAppsReqResp", sent, env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // The peer also receives attach messages, so the forwarded requests are picked out by
        // type. In the refused attach this list is empty although the peer was contacted.
        std::vector<std::string> requests;
        for (const PeerMessage& message : library.received())
            if (message.messageType == kRequest) requests.push_back(message.payload);
        if (c.host.empty()) {
            EXPECT_TRUE(requests.empty());
        } else {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0], sent) << "the text exactly as received";
            bool toHost = false;
            // This looks for the attach that names the library; which host was used is settled by
            // the single entry in the settings file.
            for (const PeerMessage& message : library.received())
                toHost = toHost || (message.messageType == CKzNetwork::kAttachLibraryType &&
                                    message.payload.find("sLNEVMGRCLIB") != std::string::npos);
            EXPECT_TRUE(toHost);
        }
        if (!c.logLine.empty()) {
            EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
        }
    }
}

// The proxy gets the request as it came, the log only the log forms of the
// outer and inner messages (a reply's inner text that is no message by its
// size): a password in the inner text never reaches it. Its lines whole.
TEST_F(EnterpriseAppsProxyTest, TheLogShowsNoPasswordOfTheInnerText) {
    Jov::OraEBSReqResp inner;
    inner.getObjectAccessor<Jov::Record504>(true, Jov::OraEBSReqRespFields::layout)
        ->getObjectAccessor<KzEntities::ClientEntity>(true, Jov::Record504Fields::cloneProxy)
        ->setstring(KzEntities::ClientEntityFields::clientName, "clone1");
    std::string innerXml, sent;
    ASSERT_EQ(inner.serialize(innerXml, true), 0);
    // The password goes into the serialised text itself, at its first space, as one more
    // attribute. The proxy must still receive it, while the log form expected below shows
    // clientName and not this attribute.
    const size_t rootEnd = innerXml.find(' ');
    ASSERT_NE(rootEnd, std::string::npos) << innerXml;
    innerXml.insert(rootEnd, " appsPassword=\"s3cret\"");
    Jov::EnterpriseAppsReqResp outer;
    outer.setstring(Jov::EnterpriseAppsReqRespFields::message, innerXml);
    ASSERT_EQ(outer.serialize(sent, true), 0);
    // The message attribute is plain text of 19 bytes, not XML, so the log is expected to give its
    // size in place of its content.
    const std::string reply = "<Jov_EnterpriseAppsReqResp message=\"appsPassword=s3cret\" />";
    ClientPeer library;
    library.on(static_cast<uint32_t>(CKzNetwork::kAttachLibraryType),
               {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kAttachLibraryReplyType), ClientPeer::be32(0))});
    // The reply has 59 characters and a closing zero byte, which gives the size 60 in the decoded
    // header below.
    library.on(kRequest, {ClientPeer::single(kResponse, reply + '\0')});
    settings(library, "clone1", "");
    Envelope env;
    env->userId = kAdmin;
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("onMsgEnterpriseAppsReqResp", sent, env);
    EXPECT_EQ(answer.xml, reply);
    // The string stays empty when no request arrived, and the comparison with the sent text then
    // fails.
    std::string request;
    for (const PeerMessage& message : library.received())
        if (message.messageType == kRequest) request = message.payload;
    EXPECT_EQ(request, sent);
    std::vector<std::string> lines;
    // Lines tagged FkMessage are left out, so the list holds the handler's and the reader's own
    // lines, in order.
    for (const EvLogLine& line : log.lines())
        if (line.tag != "FkMessage") lines.push_back(line.tag + ": " + line.text);
    // The values before decoding are the big-endian header words read in little-endian order. Type
    // 16273 is 0x3f91, seen as 0x913f0000 or -1858142208 when signed; size 60 is 0x3c, seen as
    // 0x3c000000 or 1006632960.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "EvAppMgr::onMsgEnterpriseAppsReqResp: trying to attach to remote host [clone1.lan*clone1*0*0]",
                  "EvAppMgr::onMsgEnterpriseAppsReqResp: attached to remote host [clone1.lan*clone1*0*0] "
                  "srcClientId=[20]",
                  "EvAppMgr::onMsgEnterpriseAppsReqResp: Request XML [<Jov_EnterpriseAppsReqResp "
                  "message=\"&lt;Jov_OraEBSReqResp&gt;&lt;layout&gt;&lt;cloneProxy clientName=&quot;clone1&quot; "
                  "/&gt;&lt;/layout&gt;&lt;/Jov_OraEBSReqResp&gt;\" />]",
                  "EvAppMgr::onMsgEnterpriseAppsReqResp: Receiving response...",
                  "ReadResponseFromKzsession: responseType = [16273], dataWasReceived = [1]",
                  "ReadResponseFromKzsession: Before decode. h->type=[-1858142208], h->size=[1006632960]",
                  "ReadResponseFromKzsession: After decode. h->type=[16273], h->size=[60]",
                  "ReadResponseFromKzsession: XML Response: [<Jov_EnterpriseAppsReqResp message=\"(19 bytes, not "
                  "a message)\" />]",
                  "EvAppMgr::onMsgEnterpriseAppsReqResp: ReadResponseFromKzsession succeeded",
              }))
        << "the outer and inner log forms, no password";
    // This asks the capture itself and not the filtered list, so the FkMessage lines are covered
    // as well.
    EXPECT_FALSE(log.contains("s3cret"));
}

}  // namespace enterprise_apps_proxy_test
