/*
 * Sends add, modify, delete and check-only requests for providers to HandleUMDSMsg and examines
 * the answer, the changed rows and the audits. SetUp seeds one directory and one company, and
 * settings() writes a settings file that leads the handlers to a scripted directory and, when
 * asked, to a scripted local service. A test builds its provider with provider(), sends it with
 * operate(), and then compares a whole outcome text or queries the rows. An outcome text is the
 * difference between two row snapshots plus the records made meanwhile, so records are cleared and
 * the first snapshot is taken before the request goes out.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/UmdsConnectionValidation.h"
#include "tests/support/AdminAndClerkFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace umds_provider_operations_test {

namespace P = App::UMDSProviderFields;
namespace Name = App::UMDSProviderShortNameFields;
namespace Prompt = EVGui::UMDSProviderOpsRespFields;

constexpr unsigned long kProviderOperation = 0x0D00061D;
// These are the values of the request's operationType. The last one runs the same validation as a
// save but leaves the stored row as it was.
constexpr long kAdd = 1, kDelete = 2, kModify = 3, kCheckOnly = 50;
// The service type decides the path of an add: type 2 is stopped by the directory's prompts, type
// 3 is saved without them, and type 5, a company, is saved without a host or login.
constexpr int kActiveDirectory = 2, kLdap = 3, kCompany = 5;

// What the directory peer reports about itself. The NetBIOS name equals the name of provider 4 and
// the DNS root is among the published hosts, so a modify of that provider meets neither of those
// two prompts. The further host does raise a prompt, unless the request sets skipAlternateHosts.
DirectoryContent corp() {
    DirectoryContent content;
    content.netBiosName = "CORP";
    content.dnsRoot = "corp.example.com";
    content.alternateHosts = {"dc2.corp.example.com"};
    content.users = {{"admin", "Admin", "", "{11111111-aaaa}", "admin@corp.example.com", "CN=admin"}};
    return content;
}

// Providers: 4 the directory CORP on dc1 (login admin, password "secret"
// stored), 100 the company Acme. Session 7 is the administrator's (user 1), 9
// that of user 9, who holds no right; the local
// communications service answers when `withSync` published it.
class UmdsProviderOperations : public AdminAndClerkFixture {
protected:
    // The rows are inserted after the base set-up has prepared the database. The local service is
    // given its reply here for every test, but settings(false) leaves it out of the settings file,
    // so a synchronisation finds it just where a test calls settings(true).
    void SetUp() override {
        AdminAndClerkFixture::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, flags) "
            "VALUES (4, 'CORP', 'dc1.corp.example.com', 'admin', ?1, 2, 1, 0), (100, 'Acme', '', '', '', 5, 1, 0)",
            {stored("secret")});
        settings(false);
        localService.on(CKzNetwork::kAttachPortType,
                        {ClientPeer::single(CKzNetwork::kAttachPortReplyType,
                                            ClientPeer::be32(0) + ClientPeer::be32(1) + ClientPeer::be32(0))});
    }

    // The directory's hosts, the central server's own names and, with
    // `withSync`, its local communications service.
    void settings(bool withSync) {
        // publish() is handed the file first and the stream then appends, so the directory's
        // entries stay in place. The entry for cs.lan must be written ahead of [Base], or it would
        // belong to that section. Its name equals sHostName below, which is how the central
        // server's name leads to the local service's port. The name root.unknown is passed apart
        // from the reachable hosts; the prompt test uses it as a DNS root that cannot be reached.
        const std::string file = tempDir().file("platform.ini");
        directory.publish({"dc1.corp.example.com", "corp.example.com", "CORP"}, file, {"root.unknown"});
        std::ofstream out(file, std::ios::app);
        if (withSync) out << "cs.lan = 127.0.0.1:" << localService.port() << "\n";
        out << "[Base]\nsHostName = cs.lan\nsClientName = cs\n[Rarazize]\nbAlternateHostsCheck = 1\n";
        // Closing writes out the buffered lines before the platform is pointed at the file.
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }

    // Returns a password in the encrypted form the server stores. encrypt() reports success with a
    // value other than 0. The buffer is filled with zeros and returned as a C string, so the
    // result ends at the first zero byte and not after 4,104 bytes.
    static std::string stored(const std::string& password) {
        std::vector<char> form(4104, 0);
        unsigned long capacity = form.size();
        EXPECT_NE(KZPassword().encrypt(password.c_str(), form.data(), &capacity), 0);
        return form.data();
    }

    // Builds a provider with the id, name and type that the tests here supply; id 0 goes with an
    // add, where the row has no id yet. The change runs last, so it can add fields or replace the
    // ones set before it. Without one, the empty std::function tests false and is not called.
    static App::UMDSProvider provider(long long id, const std::string& name, int serviceType,
                                      const std::function<void(App::UMDSProvider&)>& change = {}) {
        App::UMDSProvider p;
        auto* shortName = p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName);
        shortName->setint64(Name::providerId, id);
        shortName->setstring(Name::providerName, name);
        p.setint64(P::serviceType, serviceType);
        if (change) change(p);
        return p;
    }

    // The user and the session go together: the defaults are the administrator and his session 7,
    // and a caller that passes another user must pass that user's session as well.
    XmlAnswer operate(long operation, const App::UMDSProvider& p, uint32_t user = 1, uint32_t session = 7) {
        EVGui::UMDSProviderOpsReq request;
        request.setint64(EVGui::UMDSProviderOpsReqFields::operationType, operation);
        request.setObjectAccessor(EVGui::UMDSProviderOpsReqFields::provider, p);
        Envelope envelope;
        envelope.console(user, session);
        return callXmlText("HandleUMDSMsg", request.getSerializedXMLString(true), envelope, {kProviderOperation});
    }

    // Expected messages are looked up by their id, so the tests do not repeat the catalogue's
    // wording.
    static std::string catalogue(unsigned long id) { return EvEvent().evPrintf(id); }
    // Counts parameter rows, not operations, and covers the whole database, so a test that uses it
    // relies on its own requests being the sole source of that message.
    static long long audits(unsigned long messageId) {
        return number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1",
                      {static_cast<long long>(messageId)});
    }
    // Joins six columns so that one comparison covers them. A company added by user 1 reads
    // "||5||0|1": no host, no login, type 5, no DNS root, status 0, owner 1. A name without a row
    // gives an empty text, which the tests use to show that nothing was stored.
    static std::string providerRow(const std::string& name) {
        return queryText(
            "SELECT hostName || '|' || login || '|' || serviceType || '|' || dnsRoot || '|' || "
            "dnsRootStatus || '|' || ownerId FROM UMDSProviders WHERE domainName = ?1",
            {name});
    }

    DirectoryPeer directory{corp()};
    ClientPeer localService;
};

// A type-2 add stops at each prompt until the console accepts it (#37, #38,
// #36); then it is saved, audited and the directory synchronised.
TEST_F(UmdsProviderOperations, AnActiveDirectoryAddPassesItsPrompts) {
    // SetUp left the local service out of the settings. The last step synchronises the directory,
    // so the service has to be reachable here.
    settings(true);
    DirectoryContent content = corp();
    // Both values are chosen to provoke a prompt: CORPNB differs from the provider's name CORP2,
    // and root.unknown cannot be reached. The further host in corp() provokes the third.
    content.netBiosName = "CORPNB";
    content.dnsRoot = "root.unknown";
    directory.set(content);
    struct Step {
        const char* name;
        // The consent that leads past the prompt of the previous step, so the first step has none.
        std::function<void(App::UMDSProvider&)> accepted;
        int prompt;  // the field the answer fills, 0 for the save
        const char* outcome;
    };
    std::vector<std::function<void(App::UMDSProvider&)>> accepted;
    // The order of the steps is the order in which the handler asks: further hosts, DNS root,
    // NetBIOS name, then the save. Swapping two entries would send a consent before its prompt was
    // shown.
    const Step steps[] = {
        {"alternate hosts", {}, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_UMDSProviderOpsResp prompt="The directory has further hosts: choose the host to connect to.">
  <alternateHosts>dc2.corp.example.com</alternateHosts>
</EVGui_UMDSProviderOpsResp>
rows: none
records: none
)"},
        {"DNS root", [](App::UMDSProvider& p) { p.setint64(P::skipAlternateHosts, 1); }, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_UMDSProviderOpsResp dnsRootPrompt="The DNS root of the directory could not be reached." />
rows: none
records: none
)"},
        {"NetBIOS name", [](App::UMDSProvider& p) { p.setint64(P::acceptDnsRoot, 1); }, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_UMDSProviderOpsResp prompt="The NetBIOS name [CORPNB] of the directory differs from the configured name [CORP2]." netBiosName="CORPNB" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSProviderOpsReq: NetBios name of AD doesn't match with the CORP2 configured value
)"},
        {"saved", [](App::UMDSProvider& p) { p.setint64(P::acceptNetBiosName, 1); }, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ UMDSProviders id=101 domainName=CORP2 hostName=dc1.corp.example.com description= login=admin password=<sealed#1> trustedHostUser= trustedHostPW= flags=0 enabled=1 serviceType=2 modified=<time> dnsRoot=root.unknown dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=1 ownerCompany=0
records:
audit operation=0x540000E3 userId=1 text=Directory provider operation
  messageId=0x550001AE text=Directory provider [CORP2] added
log:
error EvAppUMDS::returnGenericResp: Error [0] []
error EvAppUMDS::handle_UMDSProviderOpsReq: Provider [CORP2] is saved.
)"},
    };
    for (const Step& step : steps) {
        // Consents pile up, because the handler gets a fresh provider with each request and this
        // test sends the earlier answers again. The third request, for example, carries
        // skipAlternateHosts and acceptDnsRoot; without the first it would stop at the further
        // hosts once more.
        if (step.accepted) accepted.push_back(step.accepted);
        // Clearing the records and taking the snapshot inside the loop confines the outcome text
        // to one step, so a prompt can be shown to have changed no row and audited nothing.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = operate(kAdd, provider(0, "CORP2", kActiveDirectory, [&](App::UMDSProvider& p) {
                                             p.setstring(P::hostName, "dc1.corp.example.com");
                                             p.setstring(P::login, "admin");
                                             p.setpstringobject(P::password, {stored("secret")});
                                             for (const auto& accept : accepted) accept(p);
                                         }));
        EXPECT_EQ(answer.result, 0) << step.name;
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  step.outcome);
        if (step.prompt != 0) {
            EVGui::UMDSProviderOpsResp prompt = answer.decode<EVGui::UMDSProviderOpsResp>();
            // These three lines read as "if this step expects the field, it must be set"; for the
            // other two prompts the first half is true and nothing is tested.
            EXPECT_TRUE(step.prompt != 3 || prompt.isSet(Prompt::alternateHosts)) << step.name << answer.xml;
            EXPECT_TRUE(step.prompt != 4 || prompt.isSet(Prompt::dnsRootPrompt)) << step.name << answer.xml;
            EXPECT_TRUE(step.prompt != 2 || prompt.isSet(Prompt::netBiosName)) << step.name << answer.xml;
            EXPECT_EQ(providerRow("CORP2"), "") << step.name;
            continue;
        }
        EXPECT_EQ(answer.failure().first, 0) << answer.xml;
        // The DNS root is saved although it could not be reached, since the console accepted it,
        // and its status is 0. In the modify test below, where the root is reached, the status is
        // 1.
        EXPECT_EQ(providerRow("CORP2"), "dc1.corp.example.com|admin|2|root.unknown|0|1");
        EXPECT_NE(queryText("SELECT password FROM UMDSProviders WHERE domainName = 'CORP2'"), "secret");
        EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"540000E3 user 1 entity 0:0",
                                                              "  550001AE 0 0 Directory provider [CORP2] added"}));
        // The messages at the local service are the sign that the synchronisation was requested;
        // the outcome text shows the saved row and the audit but not this traffic.
        EXPECT_EQ(localService.receivedAtLeast(2).size(), 2u);
    }
}

// A modify without login, host or password takes the stored login and
// password and the stored name as host, for the validation and the save; a
// check saves nothing; an unknown id reads no row.
TEST_F(UmdsProviderOperations, AModifyAndACheckTakeTheStoredRow) {
    // Leaves out host, login and password on purpose, so that they have to come from the stored
    // row. Skipping the further hosts keeps the request from ending at that prompt.
    const auto bare = [](App::UMDSProvider& p) { p.setint64(P::skipAlternateHosts, 1); };
    forgetRecords();
    RowSnapshot before = RowSnapshot::take();
    // The host changes from dc1.corp.example.com to CORP, the provider's name, and the validation
    // succeeds because CORP is one of the hosts that settings() publishes. The old and the new row
    // show the same <sealed#1>, so the stored password was kept. The DNS root goes from empty to
    // corp.example.com, with status 1.
    XmlAnswer answer = operate(kModify, provider(4, "CORP", kActiveDirectory, bare));
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
- UMDSProviders id=4 domainName=CORP hostName=dc1.corp.example.com description= login=admin password=<sealed#1> trustedHostUser= trustedHostPW= flags=0 enabled=1 serviceType=2 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=4 domainName=CORP hostName=CORP description= login=admin password=<sealed#1> trustedHostUser= trustedHostPW= flags=0 enabled=1 serviceType=2 modified=<time> dnsRoot=corp.example.com dnsRootStatus=1 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records:
audit operation=0x540000E3 userId=1 text=Directory provider operation
  messageId=0x550006DC text=Directory provider [CORP] modified
  text1=<App_UMDSProvider hostName="dc1.corp.example.com" login="" userName="admin" listedPassword="" sealedPassword="" flags="0" serviceType="2" dnsRoot="" dnsRootStatus="0" useSecureLdap="0" port="0" createdBy="0"><shortName providerId="4" providerName="CORP" /></App_UMDSProvider> text2=<App_UMDSProvider hostName="CORP" login="" userName="admin" listedPassword="" sealedPassword="" flags="0" serviceType="2" dnsRoot="corp.example.com" dnsRootStatus="1" useSecureLdap="0" port="0" createdBy="0"><shortName providerId="4" providerName="CORP" /></App_UMDSProvider> text=0x00000000
log:
error UMDSEncryptString: Failed to EncryptData for username
error EvAppUMDS::returnGenericResp: Error [0] []
error EvAppUMDS::handle_UMDSProviderOpsReq: Provider [CORP] is saved.
error UMDSEncryptString: Failed to EncryptData for username
)");
    EXPECT_EQ(answer.failure().first, 0) << answer.xml;
    EXPECT_EQ(providerRow("CORP"), "CORP|admin|2|corp.example.com|1|0");
    // The differences of the listed properties: the DNS root and its status.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "540000E3 user 1 entity 0:0", "  550006DC 0 0 Directory provider [CORP] modified",
                  "  0 0 0 [<App_UMDSProvider hostName=\"dc1.corp.example.com\" login=\"\" userName=\"admin\" "
                  "listedPassword=\"\" sealedPassword=\"\" flags=\"0\" serviceType=\"2\" dnsRoot=\"\" "
                  "dnsRootStatus=\"0\" useSecureLdap=\"0\" port=\"0\" createdBy=\"0\"><shortName providerId=\"4\" "
                  "providerName=\"CORP\" /></App_UMDSProvider>|<App_UMDSProvider hostName=\"CORP\" login=\"\" "
                  "userName=\"admin\" listedPassword=\"\" sealedPassword=\"\" flags=\"0\" serviceType=\"2\" "
                  "dnsRoot=\"corp.example.com\" dnsRootStatus=\"1\" useSecureLdap=\"0\" port=\"0\" createdBy=\"0\">"
                  "<shortName providerId=\"4\" providerName=\"CORP\" /></App_UMDSProvider>] 0x00000000"}));

    // The same modify again changes nothing, so it audits nothing; no audit
    // holds the password the list seals afresh for every reply.
    const long long params = number("SELECT COUNT(*) FROM EvGuiAuditParams");
    // The row already holds what this request leads to, including the host CORP, so the count of
    // audit parameters taken just before must stay as it is.
    answer = operate(kModify, provider(4, "CORP", kActiveDirectory, bare));
    EXPECT_EQ(answer.failure().first, 0) << answer.xml;
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams"), params);
    // Counts the audits that carry a sealedPassword attribute and show no empty one. The three
    // texts are joined first, because the provider before and after the change stands in different
    // columns.
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE (text1 || text2 || text) LIKE "
                     "'%sealedPassword=\"%' AND (text1 || text2 || text) NOT LIKE '%sealedPassword=\"\"%'"),
              0);

    // The marker differs from the root the directory reports. A check that saved would replace it
    // with corp.example.com, as the modify above did, so finding "kept" afterwards shows that the
    // row was not written.
    sql("UPDATE UMDSProviders SET dnsRoot = 'kept' WHERE id = 4");
    answer = operate(kCheckOnly, provider(4, "CORP", kActiveDirectory, bare));
    EXPECT_EQ(answer.failure().first, 0);
    EXPECT_EQ(answer.failure().second, "");
    EXPECT_EQ(queryText("SELECT dnsRoot FROM UMDSProviders WHERE id = 4"), "kept");

    // An id beyond 32 bits is not the stored row of its low bits.
    for (long long missing : {44LL, 4 + (1LL << 32)}) {
        // The second id is 4294967300, whose low 32 bits are 4. Cut to 32 bits it would select
        // CORP's row and the modify would succeed; 44 is the plain case of an id without a row.
        SCOPED_TRACE(missing);
        answer = operate(kModify, provider(missing, "CORP", kActiveDirectory, bare));
        EXPECT_EQ(answer.failure().first, 100);
        EXPECT_EQ(answer.failure().second, catalogue(Msg::EntryNotReadOrCreated));
    }
}

// The answers of the save: a name another provider has (2601), a company's
// delete that marks it first, then the staged deletion's own delete (bit 2)
// that removes it without an audit.
TEST_F(UmdsProviderOperations, TheSaveAnswersAndACompanyIsMarkedBeforeItGoes) {
    // The seeded company is called Acme, so the clash shows that names are compared without regard
    // to case.
    XmlAnswer answer = operate(kAdd, provider(0, "acme", kCompany));
    EXPECT_EQ(answer.failure().first, 2601);
    EXPECT_EQ(answer.failure().second, catalogue(Msg::ProviderNameExists));

    answer = operate(kAdd, provider(0, "Globex", kCompany));
    EXPECT_EQ(answer.failure().first, 0) << answer.xml;
    // The owner is 1, the user who sent the add, although the request named none.
    EXPECT_EQ(providerRow("Globex"), "||5||0|1");

    forgetRecords();
    RowSnapshot before = RowSnapshot::take();
    // The request carries no flags, and the row stays: flags go from 0 to 2 and enabled from 1 to
    // 0, with no audit. The answer is a success, so a caller cannot tell from it that the row is
    // still there.
    answer = operate(kDelete, provider(100, "Acme", kCompany));
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
- UMDSProviders id=100 domainName=Acme hostName= description= login= password= trustedHostUser= trustedHostPW= flags=0 enabled=1 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=100 domainName=Acme hostName= description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records: none
log:
error EvAppUMDS::markCompanyForDelete: Company [100] is marked for deletion.
error EvAppUMDS::returnGenericResp: Error [0] []
)");
    EXPECT_EQ(answer.failure().first, 0) << answer.xml;
    EXPECT_EQ(number("SELECT flags FROM UMDSProviders WHERE id = 100"), 2);
    EXPECT_EQ(number("SELECT enabled FROM UMDSProviders WHERE id = 100"), 0);

    forgetRecords();
    before = RowSnapshot::take();
    // The same delete, now with flags 2 in the request, removes the marked row. The bit in the
    // request makes the difference between marking and removing.
    answer = operate(kDelete, provider(100, "Acme", kCompany, [](App::UMDSProvider& p) { p.setint64(P::flags, 2); }));
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
- UMDSProviders id=100 domainName=Acme hostName= description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records: none
log:
error EvAppUMDS::returnGenericResp: Error [0] []
error EvAppUMDS::handle_UMDSProviderOpsReq: Provider [Acme] is saved.
)");
    EXPECT_EQ(answer.failure().first, 0) << answer.xml;
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSProviders WHERE id = 100"), 0);
    // The audit is missing for this staged removal in particular; the plain delete of a directory
    // in the next test does write one.
    EXPECT_EQ(audits(Msg::DirectoryProviderDeleted), 0);
}

// A delete takes the users the provider had before off its additional
// settings; when they cannot be taken off, the provider stays deleted (the
// save is not undone) and the delete is answered as a failure, unaudited.
TEST_F(UmdsProviderOperations, ADeleteWhoseSettingsStayIsAFailure) {
    const struct {
        const char* what;
        const char* refused;  // the trigger's event, or none
        std::pair<long, std::string> answer;
        // The tables the delete is expected to change, apart from the audit tables, which the loop
        // filters out. Where the users' rows are refused, UMDSProviders alone remains: the
        // provider is gone, but its additional setting and its users are still stored.
        std::vector<std::string> tables;
        std::vector<std::string> users;  // left with CORP's settings
        std::vector<std::string> audits;
    } cases[] = {
        {"the users taken off",
         nullptr,
         {0, ""},
         {"KzEntityRegistryKeys", "KzProviderRegistryUsers", "UMDSProviders"},
         {},
         {"540000E3 user 1 entity 0:0", "  550001AF 0 0 Directory provider [CORP] deleted"}},
        {"the users' rows refused",
         "DELETE ON main.KzProviderRegistryUsers",
         {3, catalogue(Msg::ProviderAdditionalSettingsNotSaved)},
         {"UMDSProviders"},
         {"20", "22"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows are built anew for each case, because the delete of the first case removes the
        // provider, its users and its setting.
        sql("DELETE FROM UMDSProviders WHERE id = 4");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, serviceType, enabled, flags) VALUES (4, "
            "'CORP', 'dc1.corp.example.com', 'admin', 2, 1, 0)");
        sql("DELETE FROM KzProviderRegistryUsers");
        sql("INSERT INTO KzProviderRegistryUsers (providerId, userId) VALUES (4, 20), (4, 22)");
        sql("DELETE FROM KzEntityRegistryKeys");
        sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, value) VALUES (61, 4, 'Base', "
            "'nOld', '1')");
        // The trigger makes the database refuse one kind of write. RAISE(ABORT) fails the
        // statement that fired it and undoes that statement alone, so changes made earlier can
        // stand. That is what lets the provider's own deletion survive the refusal.
        if (c.refused)
            sql(std::string("CREATE TEMP TRIGGER refused BEFORE ") + c.refused +
                " BEGIN SELECT RAISE(ABORT, 'write refused'); END");
        forgetRecords();
        XmlAnswer answer;
        // The request runs inside changesBy(), so that the changes it reports are those of the
        // delete and not of the rows prepared above. The answer is filled through the captured
        // reference.
        const RowChanges changes = changesBy([&] { answer = operate(kDelete, provider(4, "CORP", kActiveDirectory)); });
        // Dropped right after the call: left in place, it would also refuse the DELETE on
        // KzProviderRegistryUsers with which a following case starts.
        if (c.refused) sql("DROP TRIGGER temp.refused");
        EXPECT_EQ(answer.failure(), c.answer) << answer.xml;
        std::vector<std::string> tables;
        // rfind with position 0 tests whether the name starts with "Ev". This drops tables such as
        // EvGuiAuditParams, whose content is compared through recordedAudits() instead.
        for (const std::string& table : changes.tables())
            if (table.rfind("Ev", 0) != 0) tables.push_back(table);
        EXPECT_EQ(tables, c.tables) << changes.describe();
        EXPECT_EQ(providerRow("CORP"), "");
        EXPECT_EQ(column("SELECT userId FROM KzProviderRegistryUsers WHERE providerId = 4 ORDER BY userId"), c.users);
        EXPECT_EQ(recordedAudits(), c.audits);
    }
}

// An add with its firewall proxy enabled lists at least one proxy client,
// or it is refused and stores nothing.
TEST_F(UmdsProviderOperations, AnEnabledProxyNeedsAProxyClient) {
    const struct {
        // Also used as the name of the provider, so each case has a row of its own to look for and
        // does not meet the name check.
        const char* name;
        int enabled;
        bool withInformation;
        std::vector<std::string> clients;
        long code;
    } cases[] = {
        {"Enabled-None", 1, false, {}, kUmdsOperationFailed},
        {"Enabled-Empty", 1, true, {}, kUmdsOperationFailed},
        {"Enabled-One", 1, true, {"proxy1"}, 0},
        {"Disabled-None", 0, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = operate(
            kAdd, provider(0, c.name, kCompany, [&](App::UMDSProvider& p) {
                auto* firewall = p.getObjectAccessor<App::FirewallTPPM>(true, P::firewall);
                firewall->setint64(App::FirewallTPPMFields::enabled, c.enabled);
                // Returning here leaves the proxy information out of the request altogether, which
                // is a different request from one with an empty list of clients. Both are refused
                // while the proxy is enabled.
                if (!c.withInformation) return;
                std::vector<KzEntities::GenericEntity> clients;
                for (const std::string& name : c.clients) {
                    clients.emplace_back();
                    clients.back().setstring(KzEntities::GenericEntityFields::clientName, name);
                }
                firewall->getObjectAccessor<App::FirewallTPPMProxyInformation>(true, App::FirewallTPPMFields::proxyInfo)
                    ->setlistobject(App::FirewallTPPMProxyInformationFields::clients, clients);
            }));
        EXPECT_EQ(answer.failure().first, c.code) << answer.xml;
        // The message is the one for a directory that cannot be reached through its proxy; a
        // successful add has an empty text.
        EXPECT_EQ(answer.failure().second, c.code ? catalogue(Msg::DirectoryNotReachedThroughProxy) : "");
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSProviders WHERE domainName = ?1", {std::string(c.name)}),
                  c.code ? 0 : 1);
    }
}

// The provider's name is held to its column on an add and a modify: one
// byte over is answered by the save and stores nothing.
TEST_F(UmdsProviderOperations, ANameIsHeldToItsColumn) {
    // The limit is 510 bytes, so these two lie on either side of it. The names in the table differ
    // from one another, which keeps the count by name from finding a row of another case. The
    // longest, 70,000 bytes, is also more than a 16-bit length can hold.
    const std::string fits(510, 'n'), over(511, 'n');
    const struct {
        const char* what;
        long operation;
        long long id;
        std::string name;
        long code;
    } cases[] = {
        {"an add of a name that just fits", kAdd, 0, fits, 0},
        {"an add of a name one byte over", kAdd, 0, std::string(511, 'o'), 8152},
        {"a modify to a name one byte over", kModify, 100, over, 8152},
        {"a modify to a far longer name", kModify, 100, std::string(70000, 'm'), 8152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long long before = number("SELECT COUNT(*) FROM UMDSProviders");
        const XmlAnswer answer = operate(c.operation, provider(c.id, c.name, kCompany));
        EXPECT_EQ(answer.failure().first, c.code) << answer.xml;
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSProviders WHERE domainName = ?1", {c.name}), c.code ? 0 : 1);
        // The number of rows grows by one just for an add that succeeds. The condition reads: with
        // an error code, or for anything but an add, nothing is added. A name cut to fit and
        // stored would pass the count by name but not this one.
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSProviders"), before + (c.code || c.operation != kAdd ? 0 : 1));
    }
    // Two modifies aimed at this row with names that are too long, so its old name shows that they
    // changed nothing.
    EXPECT_EQ(queryText("SELECT domainName FROM UMDSProviders WHERE id = 100"), "Acme");
}

// A user without Administrative Management changes no provider, in either
// rights model.
TEST_F(UmdsProviderOperations, AUserWithoutTheRightIsRefused) {
    for (const char* model : {"0", "1"}) {
        // The old value is deleted before the insert, so that one row holds the setting in both
        // rounds.
        sql("DELETE FROM QZGlobalParam WHERE name = 'Use New Security Model'");
        sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Use New Security Model', ?1, 0, 0)",
            {model});
        // The same add succeeds for the administrator in other tests, so what is refused here is
        // the user, not the provider. User 9 is sent with session 9, which is his own.
        const XmlAnswer answer = operate(kAdd, provider(0, "Globex", kCompany), 9, 9);
        EXPECT_EQ(answer.failure().first, kXmlRightsRefused) << model;
        EXPECT_EQ(providerRow("Globex"), "") << model;
    }
}

// A type-3 add whose sync request reaches no local service is the
// dispatcher's failure, with the provider and its audit stored.
TEST_F(UmdsProviderOperations, ASyncThatFailsLeavesTheProviderSaved) {
    // The local service is not in the settings here, because SetUp called settings(false) and this
    // test does not change that. The directory itself is reachable and offers a further host, yet
    // the type-3 add is not stopped by a prompt although the request does not skip it.
    const XmlAnswer answer = operate(kAdd, provider(0, "LDAP1", kLdap, [](App::UMDSProvider& p) {
                                         p.setstring(P::hostName, "dc1.corp.example.com");
                                         p.setstring(P::login, "admin");
                                         p.setpstringobject(P::password, {stored("secret")});
                                     }));
    EXPECT_EQ(answer.failure().first, kXmlDispatchFailed) << answer.xml;
    // The provider is stored with an empty DNS root and status 0, unlike a type-2 provider, for
    // which the root is filled in. A console that sees the failure and sends the add again would
    // use a name that is already stored.
    EXPECT_EQ(providerRow("LDAP1"), "dc1.corp.example.com|admin|3||0|1");
    EXPECT_EQ(audits(Msg::DirectoryProviderAdded), 1);
}

// A company's add with each of its reads denied in turn, on a copy of the
// world each: the session's read (1) and the rights' (3) refuse it, the
// save's (4) is answered "could not be read or created"; none keeps a row.
// The read of the security model (2) falls back to the old model: the add.
TEST_F(UmdsProviderOperations, EachReadOfACompanysAddDenied) {
    WorldCopies world;
    // The request is kept in a lambda because it is run five times, once undisturbed and once for
    // each of the four reads, and the runs must differ in nothing but the read that is denied.
    const auto add = [&] {
        const XmlAnswer answer = operate(kAdd, provider(0, "Globex", kCompany));
        return xmlAnswerText(answer.result, answer.xml);
    };
    // Run 0 denies nothing. It gives the outcome to compare with and the number of reads, which
    // bounds the table below.
    const DeniedRun whole = world.run(0, add);
    // The new id is 101, one above the highest seeded id, in each run that stores a row, since a
    // run starts from a copy and not from what the last one left.
    const std::string added = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ UMDSProviders id=101 domainName=Globex hostName= description= login= password= trustedHostUser= trustedHostPW= flags=0 enabled=1 serviceType=5 modified=<time> dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=1 ownerCompany=0
records:
audit operation=0x540000E3 userId=1 text=Directory provider operation
  messageId=0x550001AE text=Directory provider [Globex] added
)";
    EXPECT_EQ(whole.outcome, added);
    // The keys are the positions of the reads in the order the handler makes them. For read 1 the
    // result is -1 and the text is still the request, so no answer was written. For reads 3 and 4
    // the call returns 0 and the refusal is in the body.
    const std::map<int, std::string> expected = byRead({
        {{1}, R"(answer: xml, result -1
<EVGui_UMDSProviderOpsReq operationType="1">
  <provider serviceType="5">
    <shortName providerId="0" providerName="Globex" />
  </provider>
</EVGui_UMDSProviderOpsReq>
rows: none
records: none
)"},
        {{2}, added},
        {{3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720901" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" f3_6="0" f4_7="" />
rows: none
records: none
)"},
        {{4}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="The requested entry could not be read or created." f3_6="0" f4_7="" />
rows: none
records: none
)"},
    });
    // Ties the table to the handler: if a change adds or removes a read, the positions shift and
    // the expected texts no longer belong to them, so the test stops here instead of reporting
    // misleading differences.
    ASSERT_EQ(whole.reads, static_cast<int>(expected.size()));
    for (const auto& [nth, text] : expected) EXPECT_EQ(world.run(nth, add).outcome, text) << nth;
}

}  // namespace umds_provider_operations_test
