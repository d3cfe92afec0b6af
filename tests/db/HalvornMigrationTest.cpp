// The capture of a central server's client as an OstrandClientData document,
// on seeded client, Halvorn and platform rows.

#include "Db/Cursor/HJMCaptureOstrandClient.h"
#include "platform/msg/XmlText.h"
#include "tests/db/SeededDb.h"
#include "tests/support/WellFormedXml.h"

#include <pugixml.hpp>

#include <string>

namespace halvorn_migration_test {

struct Captured {
    int status = 0;
    int code = 0;
    std::string text;
    bool hasDocument = false;
    std::string xml;
    pugi::xml_document document;
};

class HalvornCapture : public SeededDb {
protected:
    void SetUp() override {
        SeededDb::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname, client_password, releaseId, origHJId, GUID, displayName) "
            "VALUES "
            "(2, 'cs', 'cs.example', '1f00', 16, 0, 'C0FFEE', 'Central'), "
            "(5, 'far', 'far.example', '2f00', 15, 4, '', 'Far <&> \"one\"')");
        sql("INSERT INTO APP_Halvorn (id, number, clientId, aliasName, userName, userPassword, oqGUID) VALUES "
            "(2, 1, 2, 'home', 'admin', 'stored-secret', 'AB'), (4, 9, 5, 'far halvorn', '', '', 'CD')");
        sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES "
            "(2, 1, '/opt/a'), (2, 2, '/opt/media'), (2, 3, '/opt/c')");
    }

    static void capture(int client, const char* name, const char* host, int release, const char* guid,
                        const char* offlineName, Captured* out) {
        HJMCaptureOstrandClient batch(nullptr);
        batch.setValues(client, name, host, release, guid, offlineName);
        out->status = getOneRow(&batch, false, -1, 0);
        const HJMCaptureOstrandClient_t* row = batch.getDataPtr();
        out->code = row->errCode;
        out->text = row->errString;
        out->hasDocument = row->OstrandClientXml != nullptr;
        if (out->hasDocument) {
            out->xml = row->OstrandClientXml;
            EXPECT_TRUE(out->document.load_string(row->OstrandClientXml)) << row->OstrandClientXml;
        }
    }

    static pugi::xml_node rowOf(const Captured& c, const char* table, int index = 0) {
        pugi::xml_node row = c.document.child("OstrandClientData").child(table).child("row");
        while (row && index-- > 0) row = row.next_sibling("row");
        return row;
    }
};

TEST_F(HalvornCapture, AMissingClientIsReportedWithoutDocument) {
    Captured c;
    capture(7, "", "", -1, "", "", &c);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c.code, -1);
    EXPECT_EQ(c.text, "No Client exists with id = 7 in App_Client");
    EXPECT_FALSE(c.hasDocument);
}

TEST_F(HalvornCapture, TheServersOwnClientCarriesItsStoredValues) {
    Captured c;
    capture(2, "", "", -1, "", "", &c);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(c.text, "No Error");
    ASSERT_TRUE(c.hasDocument);
    pugi::xml_node root = c.document.child("OstrandClientData");
    EXPECT_STREQ(root.first_child().name(), "APP_Client");
    EXPECT_STREQ(root.last_child().name(), "APP_Platform");
    pugi::xml_node client = rowOf(c, "APP_Client");
    EXPECT_STREQ(client.attribute("name").value(), "cs");
    EXPECT_STREQ(client.attribute("net_hostname").value(), "cs.example");
    EXPECT_STREQ(client.attribute("releaseId").value(), "16");
    EXPECT_STREQ(client.first_attribute().name(), "id");
    EXPECT_STREQ(client.last_attribute().name(), "displayName");
    // origHJId 0: the Halvorn row 2.
    EXPECT_STREQ(rowOf(c, "APP_Halvorn").attribute("aliasName").value(), "home");
    EXPECT_STREQ(rowOf(c, "APP_Halvorn").attribute("userPassword").value(), "stored-secret");
    EXPECT_STREQ(rowOf(c, "APP_Platform", 0).attribute("install_dir").value(), "/opt/a");
    EXPECT_STREQ(rowOf(c, "APP_Platform", 1).attribute("platformType").value(), "3");
    EXPECT_FALSE(rowOf(c, "APP_Platform", 2));
}

TEST_F(HalvornCapture, NewNamesAndReleaseReplaceOnlyTheirAttributes) {
    Captured c;
    capture(2, "renamed", "", 15, "", "", &c);
    ASSERT_TRUE(c.hasDocument);
    pugi::xml_node client = rowOf(c, "APP_Client");
    EXPECT_STREQ(client.attribute("name").value(), "renamed");
    EXPECT_STREQ(client.attribute("net_hostname").value(), "cs.example");
    EXPECT_STREQ(client.attribute("releaseId").value(), "15");

    Captured far;
    capture(5, "", "far2.example", -1, "", "", &far);
    ASSERT_TRUE(far.hasDocument);
    EXPECT_STREQ(rowOf(far, "APP_Client").attribute("net_hostname").value(), "far2.example");
    EXPECT_STREQ(rowOf(far, "APP_Client").attribute("displayName").value(), "Far <&> \"one\"");
    EXPECT_STREQ(rowOf(far, "APP_Halvorn").attribute("aliasName").value(), "far halvorn");
    // No platform rows: no APP_Platform element.
    EXPECT_FALSE(far.document.child("OstrandClientData").child("APP_Platform"));
}

// Names stored with what XML 1.0 cannot hold are captured without their
// control characters (the database's normalising of texts for XML) and with
// U+FFFD for U+FFFF and bytes that are not UTF-8: the capture is
// well-formed, and a merge reads it.
TEST_F(HalvornCapture, NamesXmlCannotHoldAreCapturedAsXmlHoldsThem) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("UPDATE APP_Client SET displayName = ?1, net_hostname = ?2 WHERE id = 5",
        {std::string("Far\x01one\xEF\xBF\xBF"), std::string("far\xC3(.example\x1B")});
    sql("UPDATE APP_Halvorn SET aliasName = ?1 WHERE id = 4", {std::string("far\tHalvorn\x02")});
    Captured c;
    capture(5, "", "", -1, "", "", &c);
    ASSERT_TRUE(c.hasDocument);
    EXPECT_EQ(xmlFault(c.xml), "") << c.xml;
    EXPECT_TRUE(holdsXmlCharacters(c.xml)) << c.xml;
    EXPECT_EQ(rowOf(c, "APP_Client").attribute("displayName").value(), "Farone" + r);
    EXPECT_EQ(rowOf(c, "APP_Client").attribute("net_hostname").value(), "far" + r + "(.example");
    EXPECT_EQ(rowOf(c, "APP_Halvorn").attribute("aliasName").value(), std::string("far\tHalvorn"));
}

TEST_F(HalvornCapture, AnOfflineHalvornIsMadeUpFromItsGuidAndName) {
    Captured c;
    capture(0, "", "", -1, "{6f9619ff-8b86-d011-b42d-00c04fc964ff}", "Remote HJ", &c);
    ASSERT_EQ(c.code, 0) << c.text;
    ASSERT_TRUE(c.hasDocument);
    pugi::xml_node client = rowOf(c, "APP_Client");
    EXPECT_FALSE(rowOf(c, "APP_Client", 1));
    EXPECT_STREQ(client.attribute("id").value(), "2");
    EXPECT_STREQ(client.attribute("name").value(), "Remote HJ");
    EXPECT_STREQ(client.attribute("oqHostName").value(), "Remote HJ");
    EXPECT_STREQ(client.attribute("simOperatingSystemId").value(), "210");
    EXPECT_STREQ(client.attribute("releaseId").value(), "16");
    EXPECT_STREQ(client.attribute("clientDescription").value(), "Offline registered Halvorn");
    EXPECT_STREQ(client.attribute("client_password").value(), "a51c07d9e2b6f4380d1e9ca72b5f608e1");
    EXPECT_STREQ(client.attribute("GUID").value(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_GT(client.attribute("modified").as_llong(), 1700000000);
    pugi::xml_node halvorn = rowOf(c, "APP_Halvorn");
    EXPECT_STREQ(halvorn.attribute("number").value(), "-1");
    EXPECT_STREQ(halvorn.attribute("parentId").value(), "1");
    EXPECT_STREQ(halvorn.attribute("type").value(), "1");
    EXPECT_STREQ(halvorn.attribute("userPassword").value(), "");
    EXPECT_STREQ(halvorn.attribute("oqGUID").value(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_FALSE(c.document.child("OstrandClientData").child("APP_Platform"));
}

// The offline name is cut at 1024 characters, never inside one.
TEST_F(HalvornCapture, TheOfflineNameIsCutAtACharacter) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    };
    const std::string cjk = "\xE4\xB8\xAD";
    const struct {
        std::string given, kept;
    } cases[] = {
        {repeated(cjk, 400), repeated(cjk, 400)},
        {repeated(cjk, 1100), repeated(cjk, 1024)},
        {repeated("n", 1030), repeated("n", 1024)},
    };
    for (const auto& c : cases) {
        Captured captured;
        capture(0, "", "", -1, "6f9619ff-8b86-d011-b42d-00c04fc964ff", c.given.c_str(), &captured);
        ASSERT_TRUE(captured.hasDocument) << captured.text;
        EXPECT_EQ(std::string(rowOf(captured, "APP_Client").attribute("name").value()), c.kept) << c.given.size();
    }
}

TEST_F(HalvornCapture, TheOfflinePasswordComesFromItsSetting) {
    sql("UPDATE QZGlobalParam SET value = 'b62d' WHERE name = 'OfflineHalvornClientPassword'");
    Captured c;
    capture(0, "", "", -1, "6f9619ff-8b86-d011-b42d-00c04fc964ff", "HJ", &c);
    ASSERT_TRUE(c.hasDocument);
    EXPECT_STREQ(rowOf(c, "APP_Client").attribute("client_password").value(), "b62d");
    sql("DELETE FROM QZGlobalParam WHERE name = 'OfflineHalvornClientPassword'");
    Captured missing;
    capture(0, "", "", -1, "6f9619ff-8b86-d011-b42d-00c04fc964ff", "HJ", &missing);
    EXPECT_EQ(missing.code, -1);
    EXPECT_FALSE(missing.hasDocument);
}

TEST_F(HalvornCapture, ABadGuidGivesTheConversionErrorAndNoDocument) {
    for (const char* guid :
         {"", "not-a-guid", "6f9619ff-8b86-d011-b42d-00c04fc964fz", "6f9619ff8b86d011b42d00c04fc964ff"}) {
        Captured c;
        capture(0, "", "", -1, guid, "HJ", &c);
        ASSERT_EQ(c.status, 0) << guid;
        EXPECT_EQ(c.code, 8169) << guid;
        EXPECT_EQ(c.text, "Conversion failed when converting from a character string to uniqueidentifier.");
        EXPECT_FALSE(c.hasDocument);
    }
}

}  // namespace halvorn_migration_test
