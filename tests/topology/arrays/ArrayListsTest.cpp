// The array-management lists through the router of the host's table, on a
// seeded server database: each list's document, the refusals, a request
// that does not decode and a type id of no list.

#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace array_lists_test {

constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";

template <class Request>
Request arrayRequest(const FkField& field, long long arrayId) {
    Request request;
    request.setint64(field, arrayId);
    return request;
}

class ArrayLists : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        // User 7 manages array 12 alone.
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
            "(153, 12, 7, 1125899906842624)");  // Array Management (permission 50)
        seedClient(5, "db1");
        seedClient(6, "web1");
        seedClient(20, "node1");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, subclientName) VALUES (50, 5, 81, 'logs'), "
            "(51, 6, 33, 'default')");
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, "
            "SMHostPassword, SMHostFlags, Flags, SMHostDescription, UniqueIdentifier, ClientId) VALUES "
            "(12, 'NetApp', 'filer & one', 'filer.example', 'admin', 'SEALED', 4, 64, 'first', 'uuid-12', 41), "
            "(13, 'Huawei', 'other', 'other.example', '', '3', 0, 0, '', '', 0)");
        sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (12, '10.0.0.1', 1)");
        sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (12, 20, 1)");
        sql("INSERT INTO SMVolume (ControlHostId, VolumeName, StoragePool, DataStore, ClientId, AppTypeId, "
            "SubclientId) VALUES (12, '/vol/a', 'aggr1', 'ds1', 5, 81, 50), (12, '/vol/b', 'aggr1', '', 6, 33, 51), "
            "(12, '/vol/c', 'aggr2', 'ds1', 5, 81, 0), (13, '/vol/x', 'pool', 'ds9', 6, 33, 51)");
    }

    static XmlAnswer route(const FkMessageBase& request, unsigned long typeId, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgArrayManagementReq", request, envelope, {typeId});
    }
    // The list of type `typeId` that a request naming array `arrayId` in `field` asks for.
    template <class Request>
    static XmlAnswer arrayList(const FkField& field, long long arrayId, unsigned long typeId, uint32_t user = 1) {
        return route(arrayRequest<Request>(field, arrayId), typeId, user);
    }
    // Lists of array 12 that the tables ask for.
    static XmlAnswer storagePools() {
        return arrayList<EVGui::GetArrayStoragePoolsReq>(EVGui::GetArrayStoragePoolsReqFields::arrayId, 12, 0x0D95699F);
    }
    static XmlAnswer applications() {
        return arrayList<EVGui::GetArrayApplicationsReq>(EVGui::GetArrayApplicationsReqFields::arrayId, 12, 0x0D592138);
    }
    static XmlAnswer dataStores() {
        return arrayList<EVGui::GetArrayDataStoresReq>(EVGui::GetArrayDataStoresReqFields::arrayId, 12, 0x0D011EFF);
    }
    static XmlAnswer brankels() {
        return arrayList<EVGui::GetArrayBrankelsReq>(EVGui::GetArrayBrankelsReqFields::arrayId, 12, 0x0D2647CF);
    }
};

// A list's call and the document it answers after the declaration.
struct ListCase {
    const char* what;
    std::function<XmlAnswer()> call;
    std::string document;
};

EVGui::GetArrayClientVolumesReq clientVolumes(long long arrayId, long long clientId) {
    auto request =
        arrayRequest<EVGui::GetArrayClientVolumesReq>(EVGui::GetArrayClientVolumesReqFields::arrayId, arrayId);
    if (clientId)
        request.getObjectAccessor(true, EVGui::GetArrayClientVolumesReqFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, clientId);
    return request;
}

EVGui::GetArrayVolumesReq volumes(long long type, long long id) {
    EVGui::GetArrayVolumesReq request;
    request.setint64(EVGui::GetArrayVolumesReqFields::entityType, type);
    request.setint64(EVGui::GetArrayVolumesReqFields::entityId, id);
    request.setint64(EVGui::GetArrayVolumesReqFields::flag, 5);
    return request;
}

EVGui::GetArrayClientsReq clientsOfType(long long arrayId, long long appType) {
    auto request = arrayRequest<EVGui::GetArrayClientsReq>(EVGui::GetArrayClientsReqFields::arrayId, arrayId);
    request.getObjectAccessor(true, EVGui::GetArrayClientsReqFields::agentType)
        ->setint64(KzEntities::AgentTypeEntityFields::appTypeId, appType);
    return request;
}

TEST_F(ArrayLists, EachListThroughTheRouter) {
    const ListCase cases[] = {
        {"storage pools", storagePools,
         "<SMArrayStoragePools arrayId=\"12\"><StoragePool name=\"aggr1\" volumes=\"2\"/>"
         "<StoragePool name=\"aggr2\" volumes=\"1\"/></SMArrayStoragePools>"},
        {"volumes of an array", [] { return route(volumes(153, 13), 0x0D22D268); },
         "<SMArrayVolumes entityType=\"153\" entityId=\"13\"><Volume id=\"4\" name=\"/vol/x\" storagePool=\"pool\" "
         "dataStore=\"ds9\" clientId=\"6\" appTypeId=\"33\" subclientId=\"51\"/></SMArrayVolumes>"},
        {"volumes of another entity type", [] { return route(volumes(3, 12), 0x0D22D268); },
         "<SMArrayVolumes entityType=\"3\" entityId=\"12\"/>"},
        {"applications", applications,
         "<SMArrayApplications arrayId=\"12\"><Application subclientId=\"50\" subclientName=\"logs\" clientId=\"5\" "
         "clientName=\"db1\" appTypeId=\"81\"/><Application subclientId=\"51\" subclientName=\"default\" "
         "clientId=\"6\" clientName=\"web1\" appTypeId=\"33\"/></SMArrayApplications>"},
        {"data stores", dataStores,
         "<SMArrayDataStores arrayId=\"12\"><DataStore name=\"ds1\" volumes=\"2\"/></SMArrayDataStores>"},
        {"Brankels", brankels,
         "<SMArrayBrankels arrayId=\"12\"><Brankel clientId=\"20\" clientName=\"node1\" options=\"1\"/>"
         "</SMArrayBrankels>"},
        {"clients of an agent type", [] { return route(clientsOfType(12, 33), 0x0D631E99); },
         "<SMArrayClients arrayId=\"12\"><Client id=\"6\" name=\"web1\"/></SMArrayClients>"},
        {"clients without the agent type entity",
         [] { return arrayList<EVGui::GetArrayClientsReq>(EVGui::GetArrayClientsReqFields::arrayId, 12, 0x0D631E99); },
         "<SMArrayClients arrayId=\"12\"><Client id=\"5\" name=\"db1\"/><Client id=\"6\" name=\"web1\"/>"
         "</SMArrayClients>"},
        {"client volumes", [] { return route(clientVolumes(12, 5), 0x0DA2FA53); },
         "<SMArrayClientVolumes arrayId=\"12\" clientId=\"5\"><Volume id=\"1\" name=\"/vol/a\" storagePool=\"aggr1\" "
         "dataStore=\"ds1\" clientId=\"5\" appTypeId=\"81\" subclientId=\"50\"/><Volume id=\"3\" name=\"/vol/c\" "
         "storagePool=\"aggr2\" dataStore=\"ds1\" clientId=\"5\" appTypeId=\"81\" subclientId=\"0\"/>"
         "</SMArrayClientVolumes>"},
        {"client volumes without the client entity", [] { return route(clientVolumes(12, 0), 0x0DA2FA53); },
         "<SMArrayClientVolumes arrayId=\"12\" clientId=\"0\"/>"},
        {"details",
         [] {
             return arrayList<EVGui::GetArrayDetailsReq>(EVGui::GetArrayDetailsReqFields::arrayId, 12, 0x0DE8901F, 7);
         },
         "<SMArrayDetails><Array id=\"12\" vendor=\"NetApp\" name=\"filer &amp; one\" controlHost=\"filer.example\" "
         "userName=\"admin\" arrayType=\"4\" flags=\"64\" description=\"first\" uniqueIdentifier=\"uuid-12\" "
         "clientId=\"41\"><Alias type=\"1\" name=\"10.0.0.1\"/><Brankel clientId=\"20\" clientName=\"node1\" "
         "options=\"1\"/></Array></SMArrayDetails>"},
        {"details of an entry not stored",
         [] { return arrayList<EVGui::GetArrayDetailsReq>(EVGui::GetArrayDetailsReqFields::arrayId, 99, 0x0DE8901F); },
         "<SMArrayDetails/>"},
    };
    for (const ListCase& c : cases) {
        XmlAnswer answer = c.call();
        EXPECT_EQ(answer.result, 0) << c.what;
        EXPECT_EQ(answer.xml, kDeclaration + c.document) << c.what;
        EXPECT_EQ(answer.xml.find("SEALED"), std::string::npos) << c.what;
    }
}

// Stored texts that XML cannot hold (control characters, bytes that are not
// UTF-8, U+FFFF) are listed with U+FFFD in their place, in well-formed
// answers of every row; a character XML holds stays as it is.
TEST_F(ArrayLists, StoredTextsXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("UPDATE APP_Client SET name = ?1 WHERE id = 5", {std::string("db\0011\xC3(")});
    sql("UPDATE APP_Client SET name = ?1 WHERE id = 20", {std::string("node\x1B\xE4\xB8\xAD")});
    sql("UPDATE APP_Application SET subclientName = ?1 WHERE id = 50", {std::string("lo\xEF\xBF\xBFgs")});
    sql("UPDATE SMVolume SET VolumeName = ?1, StoragePool = ?2, DataStore = ?3 WHERE rowid = 1",
        {std::string("/vol/a\x02"), std::string("aggr\3771"), std::string("ds\x7F\x1F")});
    sql("UPDATE SMControlHost SET SMArrayId = ?1, SMHostDescription = ?2 WHERE ControlHostId = 12",
        {std::string("filer & \x01one\xED\xA0\x80"), std::string("first\tline")});
    sql("UPDATE SMArrayAlias SET AliasName = ?1 WHERE ControlHostId = 12", {std::string("10.0.0.1\x0B")});
    const ListCase cases[] = {
        {"storage pools", storagePools,
         "<SMArrayStoragePools arrayId=\"12\"><StoragePool name=\"aggr1\" volumes=\"1\"/>"
         "<StoragePool name=\"aggr2\" volumes=\"1\"/><StoragePool name=\"aggr" +
             r + "1\" volumes=\"1\"/></SMArrayStoragePools>"},
        {"applications", applications,
         "<SMArrayApplications arrayId=\"12\"><Application subclientId=\"50\" subclientName=\"lo" + r +
             "gs\" clientId=\"5\" clientName=\"db" + r + "1" + r +
             "(\" appTypeId=\"81\"/><Application subclientId=\"51\" subclientName=\"default\" clientId=\"6\" "
             "clientName=\"web1\" appTypeId=\"33\"/></SMArrayApplications>"},
        {"data stores", dataStores,
         "<SMArrayDataStores arrayId=\"12\"><DataStore name=\"ds1\" volumes=\"1\"/><DataStore name=\"ds\x7F" + r +
             "\" volumes=\"1\"/></SMArrayDataStores>"},
        {"Brankels", brankels,
         "<SMArrayBrankels arrayId=\"12\"><Brankel clientId=\"20\" clientName=\"node" + r +
             "\xE4\xB8\xAD\" options=\"1\"/></SMArrayBrankels>"},
        {"clients", [] { return route(clientsOfType(12, 81), 0x0D631E99); },
         "<SMArrayClients arrayId=\"12\"><Client id=\"5\" name=\"db" + r + "1" + r + "(\"/></SMArrayClients>"},
        {"client volumes", [] { return route(clientVolumes(12, 5), 0x0DA2FA53); },
         "<SMArrayClientVolumes arrayId=\"12\" clientId=\"5\"><Volume id=\"1\" name=\"/vol/a" + r +
             "\" storagePool=\"aggr" + r + "1\" dataStore=\"ds\x7F" + r +
             "\" clientId=\"5\" appTypeId=\"81\" subclientId=\"50\"/><Volume id=\"3\" name=\"/vol/c\" "
             "storagePool=\"aggr2\" dataStore=\"ds1\" clientId=\"5\" appTypeId=\"81\" subclientId=\"0\"/>"
             "</SMArrayClientVolumes>"},
        {"details",
         [] {
             return arrayList<EVGui::GetArrayDetailsReq>(EVGui::GetArrayDetailsReqFields::arrayId, 12, 0x0DE8901F, 7);
         },
         "<SMArrayDetails><Array id=\"12\" vendor=\"NetApp\" name=\"filer &amp; " + r + "one" + r + r + r +
             "\" controlHost=\"filer.example\" userName=\"admin\" arrayType=\"4\" flags=\"64\" "
             "description=\"first&#09;line\" uniqueIdentifier=\"uuid-12\" clientId=\"41\"><Alias type=\"1\" "
             "name=\"10.0.0.1" +
             r + "\"/><Brankel clientId=\"20\" clientName=\"node" + r +
             "\xE4\xB8\xAD\" options=\"1\"/></Array></SMArrayDetails>"},
    };
    for (const ListCase& c : cases) {
        XmlAnswer answer = c.call();
        EXPECT_EQ(answer.result, 0) << c.what;
        EXPECT_EQ(answer.xml, kDeclaration + c.document) << c.what;
        EXPECT_EQ(xmlFault(answer.xml), "") << c.what << ": " << answer.xml;
    }
}

TEST_F(ArrayLists, AHandlerAnswersItsCode) {
    Envelope envelope;
    envelope->userId = 7;
    struct Case {
        const char* what;
        const char* handler;
        long long arrayId;
        long code;
    } cases[] = {
        {"allowed", "onMsgGetArrayStoragePoolsReq", 12, 0},
        {"refused", "onMsgGetArrayStoragePoolsReq", 13, 0xA0001},
        {"the volume list is checked too", "onMsgGetArrayVolumesReq", 13, 0xA0001},
    };
    for (const Case& c : cases) {
        EVGui::GetArrayVolumesReq volumeRequest = volumes(153, c.arrayId);
        auto poolRequest =
            arrayRequest<EVGui::GetArrayStoragePoolsReq>(EVGui::GetArrayStoragePoolsReqFields::arrayId, c.arrayId);
        const FkMessageBase& request = std::string(c.handler) == "onMsgGetArrayVolumesReq"
                                           ? static_cast<const FkMessageBase&>(volumeRequest)
                                           : poolRequest;
        XmlAnswer answer = callXml(c.handler, request, envelope);
        EXPECT_EQ(answer.result, c.code) << c.what;
        if (c.code != 0) {
            auto [code, text] = answer.failureAs<EVGui::GenericResp>();
            EXPECT_EQ(code, c.code) << c.what;
            EXPECT_NE(text.find("Array Management"), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST_F(ArrayLists, FailuresAnswerTheGenericResponseAndTheRouterReturnsZero) {
    EvEvent event;
    char undecodable[1024] = {};
    event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, undecodable, sizeof undecodable, 0);
    Envelope envelope;
    envelope->userId = 7;
    EvLogCapture log;
    // A refusal: the security text under 0xA0001, and the procedure never runs.
    XmlAnswer refused =
        route(arrayRequest<EVGui::GetArrayBrankelsReq>(EVGui::GetArrayBrankelsReqFields::arrayId, 13), 0x0D2647CF, 7);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.failureAs<EVGui::GenericResp>().first, 0xA0001);
    EXPECT_TRUE(log.contains("Failed security check. Error: ["));

    // A request that does not decode: code 1 with the localized text.
    XmlAnswer broken =
        callXmlText("onMsgArrayManagementReq", "<EVGui_GetArrayDetailsReq arrayId=\"-4\"/>", envelope, {0x0DE8901F});
    EXPECT_EQ(broken.result, 0);
    EXPECT_EQ(broken.failureAs<EVGui::GenericResp>(), GenericFailure(1, undecodable));
    EXPECT_TRUE(log.contains("Error [")) << "the decode line";

    // A type id of no list: nothing answered, the text left as it came.
    const std::string text = "<EVGui_GetArrayDetailsReq arrayId=\"12\"/>";
    XmlAnswer unknown = callXmlText("onMsgArrayManagementReq", text, envelope, {0x0D000001});
    EXPECT_EQ(unknown.result, 0);
    EXPECT_EQ(unknown.xml, text);
    EXPECT_TRUE(log.contains("Unknown Array Management message 218103809=0xD000001"));
}

// The volumes cannot be read as the statement starts, or fail as they are
// read after the list's element was begun: the failure, never a part of it.
TEST_F(ArrayLists, AFailedProcedureAnswersTheListsText) {
    const struct {
        const char* what;
        long long failingFrom;  // the rowid of the volume that fails
    } cases[] = {{"no volume table", FailingRead::kNoTable}, {"the second volume", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingRead broken("SMVolume", c.failingFrom);
        EvLogCapture log;
        XmlAnswer answer = route(clientsOfType(12, 0), 0x0D631E99);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(),
                  GenericFailure(1, "Error returned getting Array Client details"));
        EXPECT_TRUE(log.contains("SMGetArrayClientsProc returned error[-1]."));
    }
}

// Three hundred clients with volumes on arrays 12 and 13 of two agent types,
// some with several volumes, names with characters the document escapes: the
// clients of array 12, of every type and of one, answer what they answered
// when the list was built from rows read whole (their digests).
TEST_F(ArrayLists, ASeededClientListAnswersAsBefore) {
    const char* const marks[] = {"", " & <co>", " \"q\"", "\t\u00e9"};
    for (int n = 0; n < 300; ++n) {
        const int client = 100 + (n * 7) % 300;
        seedClient(client, "client" + std::to_string(n) + marks[n % 4]);
        for (int volume = 0; volume <= n % 3; ++volume)
            sql("INSERT INTO SMVolume (ControlHostId, VolumeName, ClientId, AppTypeId) VALUES (?1, ?2, ?3, ?4)",
                {n % 5 ? 12 : 13, "/vol/" + std::to_string(n) + "/" + std::to_string(volume), client,
                 (n + volume) % 2 ? 81 : 33});
    }
    const struct {
        long long appType;
        const char* digest;
    } cases[] = {{0, "d54164c9a7997f59971022f5acda7aa0102932e62cafa2a483b07989b5b2c6ab"},
                 {81, "5b83fa4502944b7ae9f15cb1a7e78711e2055c51fa03b0479121d57b4b7fde7f"}};
    for (const auto& c : cases) {
        const XmlAnswer answer = route(clientsOfType(12, c.appType), 0x0D631E99);
        EXPECT_NE(answer.xml.find("<Client id=\"1"), std::string::npos) << c.appType;
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.appType;
    }
}

}  // namespace array_lists_test
