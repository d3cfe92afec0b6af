// The merge of another Halvorn's central-server client capture into this
// database: the Halvorn and client rows it adds or finds, the platform rows,
// the registration property, and the refusals that write nothing.

#include "Db/Proc/HJMMergeOstrandClient.h"
#include "tests/db/SeededDb.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <string>
#include <vector>

namespace halvorn_merge_test {

struct Merged {
    int status = 0;
    int code = 0;
    std::string text;
    int clientId = 0;
};

// The capture of cs2 (Halvorn GUID `guid`, client GUID C2) with two platform rows.
std::string capture(const std::string& guid = "5E3A0C6B-0000-4000-8000-00000000CC02",
                    const std::string& host = "cs2.lan") {
    return "<OstrandClientData><APP_Client><row id=\"2\" name=\"cs2\" net_hostname=\"" + host +
           "\" client_password=\"1stored\" releaseId=\"16\" origHJId=\"0\" GUID=\"C2\" displayName=\"Central "
           "two\"/></APP_Client><APP_Halvorn><row id=\"2\" number=\"7\" clientId=\"2\" parentId=\"1\" "
           "aliasName=\"far halvorn\" userPassword=\"3remote\" oqGUID=\"" +
           guid +
           "\" type=\"0\"/></APP_Halvorn><APP_Platform><row clientId=\"2\" platformType=\"1\" install_dir=\"/opt/a\"/>"
           "<row clientId=\"2\" platformType=\"3\" install_dir=\"/opt/c\"/></APP_Platform></OstrandClientData>";
}

// This Halvorn (2, GUID AB) and its central server's client 2.
class HalvornMergeTest : public SeededDb {
protected:
    void SetUp() override {
        SeededDb::SetUp();
        seedClient(2, "cs1").host("cs1.lan").guid("C1");
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
    }
    static Merged merge(const std::string& document, int kind) {
        HJMMergeOstrandClient procedure(nullptr);
        procedure.setValues(document.c_str(), kind);
        Merged out;
        out.status = getOneRow(&procedure, false, -1, 0);
        const HJMMergeOstrandClient_t* row = procedure.getDataPtr();
        out.code = row->errCode;
        out.text = row->errString;
        out.clientId = row->newClientId;
        return out;
    }
};

TEST_F(HalvornMergeTest, ANewHalvornGetsItsRowsAndItsRegistrationProperty) {
    struct Case {
        int kind;
        int property;
    };
    for (const Case& c : std::vector<Case>{{3, 27}, {9, 27}, {17, 33}}) {
        sql("DELETE FROM APP_Client WHERE id > 2");
        sql("DELETE FROM APP_Halvorn WHERE id > 2");
        sql("DELETE FROM GRC_HalvornProp");
        const Merged merged = merge(capture(), c.kind);
        ASSERT_EQ(merged.status, 0);
        ASSERT_EQ(merged.code, 0) << merged.text;
        ASSERT_GT(merged.clientId, 2);
        const std::vector<DbRow> halvorn =
            rows("SELECT id, clientId, type, oqGUID, aliasName, number, userPassword FROM APP_Halvorn WHERE id > 2");
        ASSERT_EQ(halvorn.size(), 1u);
        EXPECT_EQ(halvorn[0][1].asInt64(), merged.clientId);
        EXPECT_EQ(halvorn[0][2].asInt64(), 1);
        EXPECT_EQ(halvorn[0][3].asText(), "5E3A0C6B-0000-4000-8000-00000000CC02");
        EXPECT_EQ(halvorn[0][4].asText(), "far halvorn");
        EXPECT_EQ(halvorn[0][5].asInt64(), 7);
        EXPECT_EQ(halvorn[0][6].asText(), "") << "the remote user's password stays there";
        const std::vector<DbRow> client = rows(
            "SELECT id, name, net_hostname, origHJId, GUID, releaseId FROM "
            "APP_Client WHERE id = " +
            std::to_string(merged.clientId));
        ASSERT_EQ(client.size(), 1u);
        EXPECT_EQ(client[0][1].asText(), "cs2");
        EXPECT_EQ(client[0][2].asText(), "cs2.lan");
        EXPECT_EQ(client[0][3].asInt64(), halvorn[0][0].asInt64());
        EXPECT_EQ(client[0][4].asText(), "C2");
        EXPECT_EQ(client[0][5].asInt64(), 16);
        EXPECT_EQ(rows("SELECT platformType FROM APP_Platform WHERE clientId = " + std::to_string(merged.clientId) +
                       " ORDER BY platformType")
                      .size(),
                  2u);
        const std::vector<DbRow> property = rows("SELECT halvornId, propId, longVal FROM GRC_HalvornProp");
        ASSERT_EQ(property.size(), 1u);
        EXPECT_EQ(property[0][0].asInt64(), halvorn[0][0].asInt64());
        EXPECT_EQ(property[0][1].asInt64(), c.property);
        EXPECT_EQ(property[0][2].asInt64(), 1);
    }
}

TEST_F(HalvornMergeTest, ASecondMergeFindsTheHalvornAndItsClient) {
    const Merged first = merge(capture(), 3);
    ASSERT_EQ(first.code, 0);
    const Merged second = merge(capture("5e3a0c6b-0000-4000-8000-00000000cc02", "cs2-renamed.lan"), 3);
    ASSERT_EQ(second.code, 0) << second.text;
    EXPECT_EQ(second.clientId, first.clientId);
    EXPECT_EQ(rows("SELECT id FROM APP_Halvorn WHERE id > 2").size(), 1u);
    EXPECT_EQ(rows("SELECT net_hostname FROM APP_Client WHERE id > 2")[0][0].asText(), "cs2-renamed.lan");
    EXPECT_EQ(rows("SELECT clientId FROM APP_Platform WHERE clientId > 2").size(), 2u);
}

TEST_F(HalvornMergeTest, ThisHalvornsOwnCaptureMapsToClientTwoAndOthersAreRefused) {
    struct Case {
        const char* name;
        std::string document;
        int code;
        int clientId;
    };
    for (const Case& c : std::vector<Case>{
             {"own", capture("ab"), 0, 2},
             {"empty", "", -1, 0},
             {"not XML", "<OstrandClientData>", -1, 0},
             {"no Halvorn", "<OstrandClientData><APP_Client><row name=\"x\"/></APP_Client></OstrandClientData>", -1, 0},
         }) {
        const RowSnapshot before = RowSnapshot::take();
        const Merged merged = merge(c.document, 3);
        EXPECT_EQ(merged.status, 0) << c.name;
        EXPECT_EQ(merged.code, c.code) << c.name;
        EXPECT_EQ(merged.clientId, c.clientId) << c.name;
        EXPECT_EQ(c.code == 0, merged.text.empty()) << c.name;
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty()) << c.name;
    }
}

}  // namespace halvorn_merge_test
