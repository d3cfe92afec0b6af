// The clients of new array entries on a seeded server database: pseudo
// clients for the arrays without a NAS side, client 1 for the arrays that
// get no NAS client, and a chosen client brought in line with its array.

#include "catalogue/messages/Common.h"
#include "platform/db/DBtran.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "topology/arrays/ArrayClientPreparation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace array_client_preparation_test {

// Clients: 30 a NAS client (operating system 19) without a NAS type, 31 a
// Windows client (operating system 3).
class ArrayClientPreparation : public ServerDbTest {
protected:
    // The base SetUp runs first, so the two rows go into a database that is ready. The cases below
    // lean on both ids and on the name "nas", which one of them reuses as an array name to provoke
    // a clash.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(30, "nas").host("nas.lan").os(19);
        seedClient(31, "win").host("win.lan").os(3);
    }

    // Client 0 stands for an entry without a chosen client. The host name follows from the array
    // name, so "hw" gives "hw.lan". Vendor and array carry id 0, which leaves their names as the
    // only way to tell the entries apart. The NAS client type of 2 is what the property checks
    // later read back as "2".
    static ArrayClientDetails entry(const std::string& vendor, const std::string& name, uint32_t client = 0,
                                    bool added = true) {
        ArrayClientDetails details;
        details.arrayAdd = added;
        details.arrayInfo.vendor = {0, vendor};
        details.arrayInfo.array = {0, name};
        details.arrayInfo.controlHost = name + ".lan";
        details.arrayInfo.client = {client, ""};
        details.arrayInfo.nasClientType = 2;
        return details;
    }

    // Gives an empty text both when the client has no current row for the property and when the
    // stored value is empty, so a comparison with "" does not tell these two apart.
    static std::string property(long long client, const std::string& name) {
        auto found =
            rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
                 {client, name});
        return found.empty() ? "" : found[0][0].asText();
    }
};

TEST_F(ArrayClientPreparation, EachVendorsClient) {
    struct Case {
        const char* name;
        ArrayClientDetails entry;
        bool createNasClient;
        long code;
        // Runs while the case's transaction is still open and gets the entry after the call,
        // because the preparation writes the client it settled on back into the entry.
        std::function<void(const ArrayClientDetails&)> check;
    };
    const Case cases[] = {
        {"a 3PAR array gets a pseudo client of its name, quote and all", entry("HPE 3PAR StoreServ", "o'3par"), true, 0,
         [](const ArrayClientDetails& e) {
             auto client = rows("SELECT id, specialClientFlags, net_hostname FROM APP_Client WHERE name = 'o''3par'");
             // The assertion leaves only this lambda, but it has to come before the rows are
             // indexed.
             ASSERT_EQ(client.size(), 1u);
             EXPECT_EQ(e.arrayInfo.client.id, client[0][0].asInt64());
             EXPECT_EQ(client[0][1].asInt64(), 3);
             // The client's host name is the array name itself and not the entry's control host,
             // which would be "o'3par.lan".
             EXPECT_EQ(client[0][2].asText(), "o'3par");
         }},
        {"an XIV array whose name a client holds", entry("IBM XIV", "nas"), true, -1,
         [](const ArrayClientDetails& e) { EXPECT_EQ(e.arrayInfo.client.id, 0u); }},
        {"a Huawei array that cannot report its NAS side", entry("Huawei", "hw"), false, 0,
         [](const ArrayClientDetails& e) {
             EXPECT_EQ(e.arrayInfo.client.id, 1u);
             EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'hw'"), 0);
         }},
        {"a LUN-only Unity array", entry("Dell EMC Unity", "APM001"), false, 0,
         [](const ArrayClientDetails& e) { EXPECT_EQ(e.arrayInfo.client.id, 1u); }},
        {"a Unity array with a NAS side gets a NAS client", entry("Dell EMC Unity", "nas1"), true, 0,
         [](const ArrayClientDetails& e) {
             // The database assigns the id of the new client, so it is looked up by name instead
             // of being written down here.
             EXPECT_EQ(e.arrayInfo.client.id, number("SELECT id FROM APP_Client WHERE name = 'nas1'"));
         }},
        {"a VNX entry of client 1 is left alone", entry("Dell EMC VNX / Celerra", "vnx", 1), true, 0,
         [](const ArrayClientDetails& e) { EXPECT_EQ(e.arrayInfo.client.id, 1u); }},
        {"a chosen NAS client takes the NetApp settings", entry("NetApp", "filer", 30), true, 0,
         [](const ArrayClientDetails&) {
             // Client 30 was seeded with operating system 19, so 16 shows that the call replaced
             // it.
             EXPECT_EQ(number("SELECT simOperatingSystemId FROM APP_Client WHERE id = 30"), 16);
             EXPECT_EQ(property(30, "NAS Client Type"), "2");
             EXPECT_EQ(property(30, "NAS OS Type"), "2");
             // Property values are stored as text in decimal, so the mask is expected as
             // "142606539".
             EXPECT_EQ(property(30, "NAS Capabilities"), std::to_string(0x88000CB));
             EXPECT_EQ(property(30, "Client App Type"), "5");
             EXPECT_EQ(property(30, "NAS Client Version"), "9.12");
         }},
        {"a chosen client that is no NAS client keeps its operating system", entry("NetApp", "filer", 31), true, 0,
         [](const ArrayClientDetails&) {
             EXPECT_EQ(number("SELECT simOperatingSystemId FROM APP_Client WHERE id = 31"), 3);
             EXPECT_EQ(property(31, "NAS Client Type"), "2");
             EXPECT_EQ(property(31, "NAS OS Type"), "");
         }},
        {"a chosen NAS client of a vendor without a NAS type gets its operating system only",
         entry("IBM XIV", "xiv9", 30), true, 0,
         [](const ArrayClientDetails&) {
             EXPECT_EQ(number("SELECT simOperatingSystemId FROM APP_Client WHERE id = 30"), 0);
             EXPECT_EQ(property(30, "NAS Client Type"), "2");
             EXPECT_EQ(property(30, "NAS OS Type"), "");
             EXPECT_EQ(property(30, "NAS Capabilities"), "");
         }},
        {"a NAS client whose name its column cannot hold", entry("NetApp", std::string(511, 'f')), true,
         Msg::ArrayNotConfiguredCheck,
         [](const ArrayClientDetails& e) {
             // The count looks for long names in general instead of the exact 511 letters, so a
             // shortened name of more than 500 letters would be noticed too.
             EXPECT_EQ(e.arrayInfo.client.id, 0u);
             EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE length(name) > 500"), 0);
         }},
        {"a chosen client that does not exist", entry("NetApp", "filer", 77), true, Msg::GUIMSG_DBERROR,
         [](const ArrayClientDetails&) {}},
        {"an edited entry is left alone", entry("IBM XIV", "xiv", 0, false), true, 0,
         [](const ArrayClientDetails& e) {
             EXPECT_EQ(e.arrayInfo.client.id, 0u);
             EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'xiv'"), 0);
         }},
    };
    // The cases share one seeded database. Rolling back after each check returns client 30 to
    // operating system 19 and frees the names, so that no case depends on the ones before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preparation changes the entries it is given, so it works on a copy of the constant
        // case.
        std::vector<ArrayClientDetails> entries{c.entry};
        entries[0].createNASClient = c.createNasClient;
        std::string version = "9.12", text;
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        EXPECT_EQ(prepareArrayClients(entries, version, text, 1, &tran, 0, false), c.code) << text;
        // The check has to precede the rollback, which takes away the rows it reads.
        c.check(entries[0]);
        tran.rollbackTran();
    }
}

// The new client is written through the caller's transaction, so undoing that transaction must
// undo the client as well.
TEST_F(ArrayClientPreparation, APseudoClientGoesWithTheRequest) {
    std::vector<ArrayClientDetails> entries{entry("HPE EVA", "eva")};
    std::string version, text;
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        ASSERT_EQ(prepareArrayClients(entries, version, text, 1, &tran, 0, false), 0) << text;
        tran.rollbackTran();
    }
    // Counted after the transaction object is gone, so the result is what the database really
    // kept.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'eva'"), 0);
}

}  // namespace array_client_preparation_test
