/*
 * Exercises the provider list and the provider check through HandleUMDSMsg, and the check's legacy
 * form through onMsgGetUMDSProvider, against rows seeded in a test database. SetUp stores two
 * sessions, four users and four providers, and the tests add rows of their own where they need
 * them. A list request goes through handle(), which ties the request's envelope to the fixture's
 * console, so that passwords sealed in the reply can be opened again by the test. List requests
 * run on the open session and checks on the closed one. The failure tests rename the provider
 * table for one call and rename it back before they look at the answer.
 */
#include "catalogue/items/Security.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/settings/KZGlobalParam.h"
#include "security/EvAppUMDS.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace umds_provider_list_test {

// The type travels beside the XML, not in it: handle() passes it as an extra argument, so both
// requests share the one entry point HandleUMDSMsg.
constexpr unsigned long kProviderList = 0x0D00060F, kProviderCheck = 0x0D000622;
// These must match the literal ids in SetUp. Both sessions are seeded for user 1; the cases for
// other users change just the user in the envelope.
constexpr uint32_t kOpenSession = 7, kClosedSession = 8;
// Users: 1 the administrator, 10 of company 100, 11 of no company, 12 disabled.
// Providers: 100 the company Acme (type 5), 101 a directory Acme owns,
// 102 a directory no company owns, 103 a disabled directory.
constexpr uint32_t kAcmeUser = 10, kPlainUser = 11, kDisabledUser = 12;

class UmdsProviderList : public ServerDbTest {
protected:
    // The base set-up comes first, because the seeds and the INSERT below write to the database it
    // prepares.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "ann", "ann").company(100);
        seedUser(11, "bob", "bob");
        seedUser(12, "cid", "cid").disabled().company(100);
        // The three directories store the same marker text as their password, so one search of a
        // reply covers them together. Their hosts, logins and ports differ, so a test that reads
        // the wrong row fails. Ownership is what the restricted view turns on: 101 names company
        // 100, while 102 and 103 have owner 0.
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, dnsRoot, "
            "ownerCompany, port) VALUES "
            "(100, 'Acme', '', '', '', 5, 1, '', 0, 0), "
            "(101, 'ACMEDIR', 'dc.acme.test', 'acme\\binder', 'stored-secret', 2, 1, 'acme.test', 100, 389), "
            "(102, 'CORP', 'dc.corp.test', 'corp\\binder', 'stored-secret', 2, 1, 'corp.test', 0, 636), "
            "(103, 'OLD', 'dc.old.test', 'old\\binder', 'stored-secret', 2, 0, 'old.test', 0, 0)");
    }

    // The console is attached before the call, so that console.open() can later read what the
    // handler sealed for this envelope.
    XmlAnswer handle(const FkMessageBase& request, unsigned long type, uint32_t user, uint32_t session) {
        Envelope envelope;
        envelope.console(user, session);
        console.attach(envelope);
        return callXmlText("HandleUMDSMsg", request.getSerializedXMLString(true), envelope, {type});
    }

    // A providerId of 0 asks for the whole list. A reply that does not decode fails the EXPECT but
    // does not stop the test, and a reply without a list becomes an empty vector. The providers
    // are returned by value because the pointer leads into the local reply, which ends with this
    // method.
    std::vector<App::UMDSProvider> listed(uint32_t user, long long providerId = 0) {
        EVGui::UMDSProviderListReq request;
        request.setint64(EVGui::UMDSProviderListReqFields::providerId, providerId);
        const XmlAnswer answer = handle(request, kProviderList, user, kOpenSession);
        EVGui::UMDSProviderListResp reply;
        EXPECT_EQ(reply.unserialize(answer.xml), 0) << answer.xml;
        auto* providers = reply.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false);
        return providers ? *providers : std::vector<App::UMDSProvider>();
    }

    // The accessor is called with false, so a missing short name may come back as null. That gives
    // 0, which is no seeded provider's id, and the comparison of ids then fails instead of the
    // test crashing.
    static long long idOf(App::UMDSProvider& provider) {
        auto* name = provider.getObjectAccessor<App::UMDSProviderShortName>(false, App::UMDSProviderFields::shortName);
        return name ? name->getint64(App::UMDSProviderShortNameFields::providerId) : 0;
    }

    // The order of the reply is kept, so comparing with an expected vector checks the order of the
    // providers as well as the choice: {100, 101} does not match a reply that holds 101 first.
    std::vector<long long> listedIds(uint32_t user, long long providerId = 0) {
        std::vector<long long> ids;
        for (App::UMDSProvider& provider : listed(user, providerId)) ids.push_back(idOf(provider));
        return ids;
    }

    // One console serves the whole test: handle() attaches it to the envelope of a request, and
    // the seeded list test opens the seals of the reply with it.
    SealedConsole console;
};

// Who sees which providers, with the restricted view off and on.
TEST_F(UmdsProviderList, TheListHoldsTheProvidersTheUserMaySee) {
    // In the restricted view, user 10 of company 100 gets the company's own row 100 and row 101,
    // whose ownerCompany is 100. User 11 has no company and gets 102 and 103, whose ownerCompany
    // is 0. The administrator gets all four even with the view on. Provider 103 is disabled and is
    // still listed, whereas a disabled user gets an empty list.
    struct Case {
        const char* name;
        bool restricted;
        uint32_t user;
        long long providerId;
        std::vector<long long> ids;
    } cases[] = {
        {"the administrator", true, 1, 0, {100, 101, 102, 103}},
        {"a user, no restricted view", false, kAcmeUser, 0, {100, 101, 102, 103}},
        {"a company's user, restricted", true, kAcmeUser, 0, {100, 101}},
        {"a user of no company, restricted", true, kPlainUser, 0, {102, 103}},
        {"a disabled user", false, kDisabledUser, 0, {}},
        {"one provider named", false, 1, 102, {102}},
        {"a provider out of the restricted view", true, kAcmeUser, 102, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is written for both values, so a case does not inherit the view of the one
        // before it. A failed write stops the test, since the case would then run under the wrong
        // view.
        ASSERT_EQ(KZGlobalParam().set("RestrictedViewEnabled", c.restricted), 0);
        EXPECT_EQ(listedIds(c.user, c.providerId), c.ids);
    }
}

// The login moves to 6#15 and no password leaves in plain form: 9#24 is
// empty and 10#28 holds only what was sealed for the session.
TEST_F(UmdsProviderList, NoLoginOrPasswordLeavesInPlainForm) {
    std::vector<App::UMDSProvider> providers = listed(1, 101);
    // This has to stop the test on a mismatch, because the next line takes element 0.
    ASSERT_EQ(providers.size(), 1u);
    App::UMDSProvider& provider = providers[0];
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::login), "");
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::userName), "acme\\binder");
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::listedPassword), "");
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::hostName), "dc.acme.test");
    EXPECT_EQ(provider.getint64(App::UMDSProviderFields::port), 389);
    EXPECT_EQ(provider.getint64(App::UMDSProviderFields::serviceType), 2);

    EVGui::UMDSProviderListReq request;
    const XmlAnswer answer = handle(request, kProviderList, 1, kOpenSession);
    // The search runs over the raw reply to a request for the whole list, not over decoded fields,
    // so the marker would be found in whatever field or attribute it turned up.
    EXPECT_EQ(answer.xml.find("stored-secret"), std::string::npos);
}

// An internal caller (no envelope, no transaction) gets the list with
// nothing sealed: 10#28 stays empty and no plain value is put back.
TEST_F(UmdsProviderList, AnInternalCallListsWithoutSealing) {
    EVGui::UMDSProviderListReq request;
    request.setint64(EVGui::UMDSProviderListReqFields::providerId, 102);
    std::string xml = request.getSerializedXMLString(true);
    // The string is both input and output: it holds the request before the call and the reply
    // after it, which is why the same variable is decoded next.
    ASSERT_EQ(EvAppUMDS().HandleUMDSMsg(nullptr, 2, 0, 1, kProviderList, xml), 0);
    EVGui::UMDSProviderListResp reply;
    ASSERT_EQ(reply.unserialize(xml), 0) << xml;
    auto* providers = reply.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false);
    // Both halves are needed before front(): the list may be absent, and front() on an empty
    // vector is undefined.
    ASSERT_TRUE(providers && providers->size() == 1u) << xml;
    App::UMDSProvider& provider = providers->front();
    EXPECT_EQ(idOf(provider), 102);
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::userName), "corp\\binder");
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::login), "");
    EXPECT_EQ(provider.getstring(App::UMDSProviderFields::listedPassword), "");
    EXPECT_EQ(provider.getbstring(App::UMDSProviderFields::sealedPassword), "");
}

// A request that does not decode, or a list that cannot be read, gets the
// dispatcher's generic failure.
TEST_F(UmdsProviderList, AnUndecodableListIsTheDispatchersFailure) {
    Envelope envelope;
    envelope.console(1, kOpenSession);
    // The tag is left unclosed, so the text is not well-formed XML and fails before any provider
    // is read.
    XmlAnswer answer = callXmlText("HandleUMDSMsg", "<EVGui_UMDSProviderListReq", envelope, {kProviderList});
    EXPECT_EQ(answer.failure().first, kXmlDispatchFailed);

    sql("ALTER TABLE UMDSProviders RENAME TO UMDSProvidersGone");
    answer = handle(EVGui::UMDSProviderListReq(), kProviderList, 1, kOpenSession);
    // The table gets its name back before the answer is judged, because the next block reads it
    // again and must fail for its own reason, not for a missing table.
    sql("ALTER TABLE UMDSProvidersGone RENAME TO UMDSProviders");
    EXPECT_EQ(answer.failure().first, kXmlDispatchFailed);

    // Rows that fail as they are read: the same failure, no provider answered.
    {
        // The fault lasts as long as this object, hence the inner scope. It is set on 102, and the
        // list runs in order of id, so 101 comes before the failing row. The search for ACMEDIR
        // below shows that rows read ahead of the failure are not answered as a partial list.
        FailingRead broken("UMDSProviders", 102);
        answer = handle(EVGui::UMDSProviderListReq(), kProviderList, 1, kOpenSession);
    }
    EXPECT_EQ(answer.failure().first, kXmlDispatchFailed);
    EXPECT_EQ(answer.xml.find("ACMEDIR"), std::string::npos) << answer.xml;
}

// Three hundred directories: names that need escaping, some owned by Acme,
// some without a host, login or password, one with none of its texts
// stored. Every provider gets a seal; the reply, with each sealed password
// opened, is the one the list answered when the batch's text was decoded
// and each password sealed alone (its digest), for the administrator and
// for Acme's user in the restricted view.
TEST_F(UmdsProviderList, ASeededListSealsEveryPasswordForTheSession) {
    // The remainders mix the special cases. Id 210 divides by 5, 7 and 3, so it has no host, login
    // or password; it stays enabled, has owner 0 and port 389. Id 204 divides by 17, 4 and 3, so
    // its name carries markup characters, Acme owns it and it has no password. The digests below
    // depend on these formulas, so a change to one of them changes both digests.
    for (int id = 200; id < 500; ++id)
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, dnsRoot, "
            "ownerCompany, port) VALUES (?1, ?2, ?3, ?4, ?5, 2, ?6, ?7, ?8, ?9)",
            {id, "DIR" + std::to_string(id) + (id % 17 == 0 ? " <R&D \"x\">" : ""),
             id % 5 == 0 ? std::string() : "dc" + std::to_string(id) + ".test",
             id % 7 == 0 ? std::string() : "dom\\bind" + std::to_string(id),
             id % 3 == 0 ? std::string() : "secret-" + std::to_string(id), id % 11 == 0 ? 0 : 1,
             "root" + std::to_string(id) + ".test", id % 4 == 0 ? 100 : 0, 389 + id % 3});
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (500, 'BARE', 2, 1)");
    ASSERT_EQ(KZGlobalParam().set("RestrictedViewEnabled", true), 0);
    struct Case {
        uint32_t user;
        const char* digest;
    } cases[] = {{1, "68f9c335ffb61356bdac26b67c8c8bde567b677f054bd156d669a390226b1b85"},
                 {kAcmeUser, "eb57b2e21db01e276d509b55bcc0615e65b0bbcec6b5728f4c9eb1dac6c231b7"}};
    // By the rule of the first test, the administrator's list holds 305 providers (4 seeded, 300
    // from the loop and the bare one), and Acme's user gets 77: 100, 101 and the 75 loop ids that
    // divide by 4.
    for (const Case& c : cases) {
        const XmlAnswer answer = handle(EVGui::UMDSProviderListReq(), kProviderList, c.user, kOpenSession);
        EVGui::UMDSProviderListResp reply;
        ASSERT_EQ(reply.unserialize(answer.xml), 0) << answer.xml;
        auto* providers = reply.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false);
        ASSERT_NE(providers, nullptr);
        size_t sealed = 0;
        // Each seal is replaced by the text it opens to, because sealed bytes are made afresh for
        // a reply and could not be compared with a fixed digest. The seals are counted before
        // that, and the count must equal the number of providers: a provider without a stored
        // password has a seal too.
        for (App::UMDSProvider& provider : *providers) {
            const std::string seal = provider.getbstring(App::UMDSProviderFields::sealedPassword);
            sealed += seal.empty() ? 0 : 1;
            provider.setbstring(App::UMDSProviderFields::sealedPassword, console.open(seal));
        }
        EXPECT_EQ(sealed, providers->size()) << "user " << c.user;
        // The reply is encoded again after the seals were opened. The flags shape the text that is
        // hashed, so they belong to the expected digests as much as the rows do.
        EncodingFlags flags;
        flags.value1 = 5;
        std::string opened;
        ASSERT_EQ(XMLEncoder(flags).serialize(reply, opened, false), 0);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(opened)), c.digest)
            << "user " << c.user << ": " << providers->size() << " providers, " << sealed << " sealed";
    }
}

// An id of 0 or an empty name stands for "not given", which lets one helper ask by id, by name or
// by both. The accessor is called with true, so the reference is created in the new request and
// can be used at once.
EVGui::UMDSProviderCheckReq checkOf(long long id, const std::string& name) {
    EVGui::UMDSProviderCheckReq request;
    auto* reference =
        request.getObjectAccessor<EVGui::UMDSProviderReference>(true, EVGui::UMDSProviderCheckReqFields::provider);
    reference->setint64(EVGui::UMDSProviderReferenceFields::providerId, id);
    reference->setstring(EVGui::UMDSProviderReferenceFields::providerName, name);
    return request;
}

// Inverts the bits of each byte and keeps the length: 'c' (0x63) becomes 0x9C. Applying it twice
// gives the text back. The cast to unsigned char keeps the arithmetic off negative char values,
// and the outer cast drops the upper bits that ~ sets in the promoted int.
std::string complemented(const std::string& text) {
    std::string encoded(text);
    for (char& byte : encoded) byte = static_cast<char>(~static_cast<unsigned char>(byte));
    return encoded;
}

// The check answers on a closed session, by id or by name, with the DNS
// root only in its encoded form; an unknown or disabled provider gets the
// body's generic response as it came.
TEST_F(UmdsProviderList, TheCheckAnswersTheLoginPage) {
    struct Case {
        const char* name;
        long long id;
        std::string providerName;
        // A foundId of 0 marks a case that expects no provider; the loop then checks the generic
        // response and skips the decoding. The name "acmedir" finds ACMEDIR, so the lookup ignores
        // case. With id 101 and the name CORP, which is provider 102, the answer is 101.
        long long foundId;
        std::string foundName, dnsRoot;
    } cases[] = {
        {"by id", 102, "", 102, "CORP", "corp.test"},
        {"by name", 0, "acmedir", 101, "ACMEDIR", "acme.test"},
        {"the id before the name", 101, "CORP", 101, "ACMEDIR", "acme.test"},
        {"a disabled provider", 103, "", 0, "", ""},
        {"no such provider", 0, "NOWHERE", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = handle(checkOf(c.id, c.providerName), kProviderCheck, 1, kClosedSession);
        // The call itself succeeds even when no provider is found; the failure code 2 is carried
        // in the body of the answer.
        EXPECT_EQ(answer.result, 0);
        if (c.foundId == 0) {
            EXPECT_EQ(answer.failure().first, 2);
            continue;
        }
        EVGui::UMDSProviderCheckResp reply;
        ASSERT_EQ(reply.unserialize(answer.xml), 0) << answer.xml;
        EXPECT_EQ(reply.getint64(EVGui::UMDSProviderCheckRespFields::providerId), c.foundId);
        EXPECT_EQ(reply.getint64(EVGui::UMDSProviderCheckRespFields::serviceType), 2);
        EXPECT_EQ(reply.getstring(EVGui::UMDSProviderCheckRespFields::providerName), c.foundName);
        EXPECT_EQ(reply.getstring(EVGui::UMDSProviderCheckRespFields::domainText), "");
        EXPECT_EQ(reply.getbstring(EVGui::UMDSProviderCheckRespFields::encodedDomainText), complemented(c.dnsRoot));
    }
}

// The legacy reply in decoded form. The zero defaults are what a test sees if the record was too
// short to read.
struct LegacyCheck {
    int32_t providerId = 0, serviceType = 0;
    std::string name, text;
};

// The record is two 32-bit integers in the machine's own byte order, followed by the name: bytes 0
// to 3 are the id, 4 to 7 the service type, and the rest the name without a length field. The
// encoded DNS root comes in an item of its own. The size is tested twice because EXPECT lets the
// function go on, and ASSERT cannot be used in a function that returns a value.
LegacyCheck legacyCheck(const RequestItems& items) {
    const LegacyAnswer answer = callLegacyItems("onMsgGetUMDSProvider", items, 0, kClosedSession);
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.reply.ended());
    LegacyCheck check;
    const std::string& record = answer.reply.item(itemId(Item::DirectoryProviderCheck)).data;
    EXPECT_GE(record.size(), 8u);
    if (record.size() < 8) return check;
    std::memcpy(&check.providerId, record.data(), 4);
    std::memcpy(&check.serviceType, record.data() + 4, 4);
    check.name = record.substr(8);
    check.text = answer.reply.item(itemId(Item::DirectoryProviderText)).data;
    return check;
}

// The legacy check: the same bytes as the XML answer's 4#7, zeros without a
// provider, a foreign item logged and the reply still sent.
TEST_F(UmdsProviderList, TheLegacyCheckAnswersReply1156) {
    const XmlAnswer xml = handle(checkOf(0, "CORP"), kProviderCheck, 1, kClosedSession);
    EVGui::UMDSProviderCheckResp reply;
    ASSERT_EQ(reply.unserialize(xml.xml), 0);

    // The capture has to exist before the call, since it is the call that logs the foreign item.
    EvLogCapture log;
    RequestItems items;
    items.text(itemId(Item::DirectoryProviderText), "CORP").u32(4711, 1);
    const LegacyCheck found = legacyCheck(items);
    EXPECT_EQ(found.providerId, 102);
    EXPECT_EQ(found.serviceType, 2);
    EXPECT_EQ(found.name, "CORP");
    EXPECT_EQ(found.text, reply.getbstring(EVGui::UMDSProviderCheckRespFields::encodedDomainText));
    EXPECT_TRUE(log.contains("Has received an unprocessed element type [4711]"));

    // An empty request names no provider, yet the reply still carries a record of at least eight
    // bytes, as legacyCheck() requires.
    const LegacyCheck none = legacyCheck(RequestItems());
    EXPECT_EQ(none.providerId, 0);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.text, "");
}

// A provider name longer than the reply's area is cut to 2,039 bytes.
TEST_F(UmdsProviderList, ALongNameIsCutInTheRecord) {
    // The row goes in by SQL with the full 2,100 bytes, and the request carries the same 2,100, so
    // the lookup works on the whole name. Just the copy in the record is shortened, by 61 bytes.
    const std::string name(2100, 'n');
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (104, ?1, 2, 1)", {name});
    RequestItems items;
    items.text(itemId(Item::DirectoryProviderText), name);
    const LegacyCheck found = legacyCheck(items);
    EXPECT_EQ(found.providerId, 104);
    EXPECT_EQ(found.name, name.substr(0, 2039));
}

// A database failure after the reply was begun answers a failure status with
// the database's text and returns the batch's result.
TEST_F(UmdsProviderList, ALegacyCheckThatCannotReadAnswersAFailure) {
    sql("ALTER TABLE UMDSProviders RENAME TO UMDSProvidersGone");
    RequestItems items;
    items.text(itemId(Item::DirectoryProviderText), "CORP");
    const LegacyAnswer answer = callLegacyItems("onMsgGetUMDSProvider", items, 0, kClosedSession);
    sql("ALTER TABLE UMDSProvidersGone RENAME TO UMDSProviders");
    // Unlike a provider that is not found, a failed read makes the handler return something other
    // than 0.
    EXPECT_NE(answer.result, 0);
    ASSERT_TRUE(answer.reply.hasStatus());
    // The table's name in the status text shows that the database's own message was passed on,
    // since the missing table is what it complains about.
    EXPECT_NE(answer.reply.statusText().find("UMDSProviders"), std::string::npos) << answer.reply.statusText();
}

}  // namespace umds_provider_list_test
