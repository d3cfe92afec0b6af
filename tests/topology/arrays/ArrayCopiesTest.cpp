// The copies between the storage-array records and their messages, through
// the messages' XML as the requests bring them.

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "topology/arrays/ArrayCopies.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace array_copies_test {

namespace R = EVGui::MMSMSetArrayDetailsReqFields;
namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;

// The message through its XML, as a request arrives.
template <class Message>
Message throughXml(const Message& message) {
    // The checks here are EXPECT and not ASSERT because the function returns a value, and a fatal
    // assertion needs a void function. After a failure the caller therefore goes on with whatever
    // was decoded.
    std::string xml;
    EXPECT_EQ(message.serialize(xml), 0);
    Message decoded;
    EXPECT_EQ(decoded.unserialize(xml), 0) << xml;
    return decoded;
}

// Fills the fields that travel in the message with values that a careless copy would damage:
// negative numbers, numbers wider than 32 bits, markup characters and nested lists. A field added
// to the message should get a distinctive value here too, or the round trip cannot notice its
// loss.
ArrayClientDetails fullEntry() {
    ArrayClientDetails entry;
    entry.copyId = 7;
    entry.appId = -2;
    entry.clientId = 41;
    entry.assocType = 5;
    entry.arrayAdd = true;
    entry.forceAdd = true;
    entry.flags = 1;
    ArrayInfo& info = entry.arrayInfo;
    info.vendor = {3, "Hitachi NAS"};
    // The ampersand, angle brackets and quotes have to be escaped in the XML and restored on
    // reading.
    info.array = {12, "hnas & <one> \"a\""};
    info.client = {41, "not written"};
    info.controlHost = "hnas.example";
    info.userPassword = {"admin", "secret"};
    info.enabled = false;
    info.optionNumber = -5;
    info.optionText = "text";
    // This is 4294967280, above the largest signed 32-bit number, so a copy through a signed
    // 32-bit field would change it.
    info.arrayType = 0xFFFFFFF0u;
    info.description = "first array";
    info.optionValue = 9;
    // The value 1099511627776 needs more than 32 bits and would become 0 if it were cut to them.
    info.flags = int64_t{1} << 40;
    info.security.securityValue = 4;
    info.security.userGroups = {{5, "operators"}, {6, "auditors"}};
    info.aliases = {{1, "10.0.0.1"}, {2, "hnas.example"}};
    info.uniqueIdentifier = "uuid-12";
    info.credential = {8, "array login"};
    info.region = {3, "north"};
    SnapConfig config;
    config.config = {0, "Metro server"};
    config.masterConfigId = 185;
    config.value = "metro.example";
    config.valueList = {{1, "a"}, {2, "b"}};
    config.userPassword = {"u", "p"};
    config.enabled = false;
    config.commonOption = true;
    config.flags = 3;
    config.modified = true;
    config.longValue = -9;
    entry.snapConfigs.configs = {config};
    entry.arrayDG = {"group", true, false, true, 6};
    entry.hostDG = {11, true, false, true, 2};
    // One controller has an option and the other has none, so both a filled and an empty nested
    // list are carried.
    entry.arrayControllers = {{4, {51, "node-a"}, {{{0, "Pruning"}, true}}}, {5, {52, "node-b"}, {}}};
    return entry;
}

// What a record written and read back into a fresh record keeps.
ArrayClientDetails expectedBack(ArrayClientDetails entry) {
    // The id does not travel: reading a single request numbers the record 1, whatever the sender's
    // record held. The client is sent by its id, but the reader does not put it in the record, so
    // a fresh record keeps an empty client.
    entry.id = 1;
    entry.arrayInfo.client = ArrayMgrId();
    return entry;
}

// Writes both records to messages and compares the XML, which covers the nested lists without a
// comparison of every field. The casts are needed because the copy functions take pointers to
// non-const records; the records are only read here.
void expectSame(const ArrayClientDetails& a, const ArrayClientDetails& b) {
    ArrayMessageOf<ArrayClientDetails>::type left, right;
    copyFromStructToXML(left, const_cast<ArrayClientDetails*>(&a));
    copyFromStructToXML(right, const_cast<ArrayClientDetails*>(&b));
    EXPECT_EQ(left.getSerializedXMLString(), right.getSerializedXMLString());
    // These three are compared on the records themselves, so a difference in them is caught even
    // where the two XML texts agree.
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.arrayInfo.client.id, b.arrayInfo.client.id);
    EXPECT_EQ(a.arrayInfo.userPassword.password, b.arrayInfo.userPassword.password);
}

TEST(ArrayCopies, AFullRecordComesBackWithoutItsRecordOnlyFields) {
    ArrayClientDetails entry = fullEntry();
    // From here to the NAS client type, fields that belong to the record alone get values other
    // than their defaults. Finding the defaults in the record read back then proves that none of
    // them was sent.
    entry.id = 9;
    entry.createNASClient = false;
    entry.arrayInfo.duplicateStatus = 4;
    entry.arrayInfo.credentialAssocId = 3;
    entry.arrayInfo.conflictingArrays = {{1, "x"}};
    entry.arrayInfo.nasClientType = 2;
    EVGui::MMSMSetArrayDetailsReq request;
    EXPECT_EQ(copyFromStructToXML(request, &entry), 0);
    // The client goes out by its id only; the password as a plain protected text.
    const FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
    EXPECT_EQ(const_cast<FkMessageBase&>(info).getObjectAccessor(true, I::client)->getint64(N::id), 41);
    EXPECT_FALSE(const_cast<FkMessageBase&>(info).getObjectAccessor(true, I::client)->isSet(N::name));
    const FkProtectedText& password = const_cast<FkMessageBase&>(info)
                                          .getObjectAccessor(true, I::userPassword)
                                          ->getpstringobjectByRef(Common::UserPasswordFields::password);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(password, (FkProtectedText{"secret", 1}));

    EVGui::MMSMSetArrayDetailsReq decoded = throughXml(request);
    ArrayClientDetails back;
    EXPECT_EQ(copyFromXMLToStruct(back, &decoded), 0);
    expectSame(back, expectedBack(fullEntry()));
    // A fresh record starts with this flag set. The sender had cleared it, so true here means that
    // the value stayed behind.
    EXPECT_TRUE(back.createNASClient);
    EXPECT_EQ(back.arrayInfo.duplicateStatus, 0);
    EXPECT_EQ(back.arrayInfo.credentialAssocId, 0);
    EXPECT_TRUE(back.arrayInfo.conflictingArrays.empty());
    EXPECT_EQ(back.arrayInfo.nasClientType, 0u);
    // The values below are checked one by one because expectSame sends both records through the
    // same writer. A field which that writer dropped would be absent from both texts and pass
    // unnoticed.
    EXPECT_EQ(back.arrayInfo.security.userGroups.size(), 2u);
    EXPECT_EQ(back.arrayInfo.security.userGroups[1].userGroupName, "auditors");
    EXPECT_EQ(back.arrayInfo.arrayType, 0xFFFFFFF0u);
    EXPECT_EQ(back.arrayInfo.flags, int64_t{1} << 40);
    // Stops the test before the first controller is indexed in a list that came back short.
    ASSERT_EQ(back.arrayControllers.size(), 2u);
    EXPECT_EQ(back.arrayControllers[0].options[0].option.name, "Pruning");
}

// The first function fills an empty request and the second checks the record after the request has
// gone through XML and been read.
struct RequestCase {
    const char* name;
    std::function<void(EVGui::MMSMSetArrayDetailsReq&)> shape;
    std::function<void(const ArrayClientDetails&)> expect;
};

TEST(ArrayCopies, SetRequestEdgeCases) {
    const RequestCase cases[] = {
        {"a request without 5#5 is an edit, one without 7#10 a disabled array",
         [](EVGui::MMSMSetArrayDetailsReq& request) {
             request.getObjectAccessor(true, R::arrayInfo)->getObjectAccessor(true, I::array)->setstring(N::name, "a");
         },
         [](const ArrayClientDetails& entry) {
             // The record started as an add, so false shows that the missing field was applied as
             // "no" and did not leave the earlier value in place.
             EXPECT_FALSE(entry.arrayAdd);
             EXPECT_FALSE(entry.arrayInfo.enabled);
             EXPECT_FALSE(entry.arrayInfo.passwordChanged);
             // The record had id 5 before the read, so 1 is the number given by the reader.
             EXPECT_EQ(entry.id, 1);
         }},
        {"an edit whose login carries a password changes it whatever 6#9 says",
         [](EVGui::MMSMSetArrayDetailsReq& request) {
             FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
             // The flag explicitly says that the password is unchanged. Since the add flag is
             // absent, the request is an edit, and the password in its login outweighs this 0.
             info.setint64(I::passwordChanged, 0);
             info.getObjectAccessor(true, I::userPassword)
                 ->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"new", 1});
         },
         [](const ArrayClientDetails& entry) { EXPECT_TRUE(entry.arrayInfo.passwordChanged); }},
        {"an add keeps 6#9 as sent",
         [](EVGui::MMSMSetArrayDetailsReq& request) {
             // The same login and the same 0 as in the case above, but now in an add, where the
             // flag is taken as it stands and the password is stored all the same.
             request.setint64(R::arrayAdd, 1);
             FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
             info.setint64(I::passwordChanged, 0);
             info.getObjectAccessor(true, I::userPassword)
                 ->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"new", 1});
         },
         [](const ArrayClientDetails& entry) {
             EXPECT_TRUE(entry.arrayAdd);
             EXPECT_FALSE(entry.arrayInfo.passwordChanged);
             EXPECT_EQ(entry.arrayInfo.userPassword.password, "new");
         }},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EVGui::MMSMSetArrayDetailsReq request;
        c.shape(request);
        EVGui::MMSMSetArrayDetailsReq decoded = throughXml(request);
        // Reading into a filled record instead of an empty one shows which earlier values a sparse
        // request replaces.
        ArrayClientDetails entry = fullEntry();
        entry.id = 5;
        copyFromXMLToStruct(entry, &decoded);
        c.expect(entry);
    }
}

TEST(ArrayCopies, EmptyNamesLeaveTheOtherSideAsItWas) {
    // Reading: an empty IdName name keeps the record's name, its id is taken.
    EVGui::IdName idName;
    idName.setint64(N::id, 4);
    ArrayMgrId pair{1, "kept"};
    copyFromXMLToStruct(pair, &idName);
    EXPECT_EQ(pair.id, 4u);
    EXPECT_EQ(pair.name, "kept");
    // Writing: an empty record name leaves the message's name.
    idName.setstring(N::name, "in message");
    ArrayMgrId unnamed{2, ""};
    copyFromStructToXML(idName, &unnamed);
    EXPECT_EQ(idName.getint64(N::id), 2);
    EXPECT_EQ(idName.getstring(N::name), "in message");
    // Other texts are written also when empty.
    EVGui::MMSMArrayInfo info;
    info.setstring(I::description, "old");
    ArrayInfo blank;
    copyFromStructToXML(info, &blank);
    // Being set and being empty are checked apart: the old description has to be overwritten with
    // an empty text, not removed from the message.
    EXPECT_TRUE(info.isSet(I::description));
    EXPECT_EQ(info.getstring(I::description), "");
    // Null sources change nothing.
    EXPECT_EQ(copyFromXMLToStruct(pair, static_cast<EVGui::IdName*>(nullptr)), 0);
    // The cast gives the null pointer a type, without which the compiler could not choose among
    // the copy functions.
    EXPECT_EQ(copyFromStructToXML(idName, static_cast<ArrayMgrId*>(nullptr)), 0);
    EXPECT_EQ(pair.name, "kept");
}

// The lengths follow from how often each side appends. The message holds two aliases after two
// writes but a single group, since the groups are replaced on writing. Reading appends to the
// record in both cases.
TEST(ArrayCopies, ListsAppendExceptTheUserGroups) {
    ArrayInfo info;
    info.aliases = {{1, "old alias"}};
    info.security.userGroups = {{1, "old group"}};
    EVGui::MMSMArrayInfo message;
    ArrayInfo written;
    written.aliases = {{2, "new alias"}};
    written.security.userGroups = {{2, "new group"}};
    copyFromStructToXML(message, &written);
    copyFromStructToXML(message, &written);  // a second write appends aliases, replaces the groups
    EVGui::MMSMArrayInfo decoded = throughXml(message);
    copyFromXMLToStruct(info, &decoded);
    // One alias was in the record and two came from the message, which makes three.
    ASSERT_EQ(info.aliases.size(), 3u);
    EXPECT_EQ(info.aliases[0].name, "old alias");
    EXPECT_EQ(info.aliases[2].name, "new alias");
    ASSERT_EQ(info.security.userGroups.size(), 2u);  // the old one stays in the record
    EXPECT_EQ(info.security.userGroups[1].userGroupName, "new group");
}

// Builds a vServer whose ids and names all follow from its type code: code 5 gives vServer 75
// "vs5", client 85 and the alias 10.1.0.5. The client's name goes into its own field and not into
// the client object, as the record is expected to take it from there.
App::vServer vServer(int typeCode, const std::string& arrayName, const std::string& clientName) {
    namespace V = App::vServerFields;
    App::vServer server;
    App::IdName self, client;
    self.setint64(App::IdNameFields::id, 70 + typeCode);
    self.setstring(App::IdNameFields::name, "vs" + std::to_string(typeCode));
    client.setint64(App::IdNameFields::id, 80 + typeCode);
    server.setObjectAccessor(V::vServer, self);
    server.setObjectAccessor(V::client, client);
    server.setint64(V::typeCode, typeCode);
    // An empty array name is left out of the message altogether. The reader then falls back on the
    // vServer's own name, so code 2 yields the array "vs2".
    if (!arrayName.empty()) server.setstring(V::arrayName, arrayName);
    server.setstring(V::clientName, clientName);
    Common::ArrayInterface alias;
    alias.setint64(Common::ArrayInterfaceFields::type, 1);
    alias.setstring(Common::ArrayInterfaceFields::name, "10.1.0." + std::to_string(typeCode));
    server.setlistobject(V::aliases, std::vector<Common::ArrayInterface>{alias});
    return server;
}

TEST(ArrayCopies, AddAllRequestAndResponse) {
    App::AddAllVServerReq request;
    App::IdName cluster;
    cluster.setint64(App::IdNameFields::id, 9);
    cluster.setstring(App::IdNameFields::name, "cluster");
    request.setObjectAccessor(App::AddAllVServerReqFields::cluster, cluster);
    request.setlistobject(App::AddAllVServerReqFields::vServers,
                          std::vector<App::vServer>{vServer(1, "named", "c1"), vServer(2, "", "c2"),
                                                    vServer(0, "", "c0"), vServer(5, "", "c5")});
    App::AddAllVServerReq decoded = throughXml(request);
    // The list already has one element, which must stay in front: the four vServers follow it at
    // indexes 1 to 4.
    std::vector<ArrayClientDetails> entries(1);
    copyFromXMLToStruct(entries, &decoded);
    ASSERT_EQ(entries.size(), 5u);
    // The ids count the vServers of the request from 1. The element already in the list does not
    // shift them, so the entry at index 1 has id 1.
    struct Expected {
        int32_t id;
        uint32_t arrayType, nasClientType;
        const char* arrayName;
        const char* clientName;
    };
    const Expected expected[] = {
        {1, 4, 1, "named", "c1"}, {2, 0, 0, "vs2", "c2"}, {3, 0, 0, "vs0", "c0"}, {4, 32, 4, "vs5", "c5"}};
    for (size_t i = 0; i < 4; ++i) {
        const ArrayClientDetails& entry = entries[i + 1];
        SCOPED_TRACE(entry.arrayInfo.array.name);
        EXPECT_EQ(entry.id, expected[i].id);
        EXPECT_EQ(entry.arrayInfo.arrayType, expected[i].arrayType);
        EXPECT_EQ(entry.arrayInfo.nasClientType, expected[i].nasClientType);
        EXPECT_EQ(entry.arrayInfo.array.name, expected[i].arrayName);
        EXPECT_EQ(entry.arrayInfo.vendor.name, "NetApp");
        EXPECT_EQ(entry.arrayInfo.clusterClient.name, "cluster");
        EXPECT_EQ(entry.arrayInfo.client.name, expected[i].clientName);
        // The client id leads back to the type code: client 85 gives 5, hence vServer 75 named
        // "vs5".
        const uint32_t typeCode = entry.arrayInfo.client.id - 80;  // vServer(n): client 80 + n, vServer 70 + n
        EXPECT_EQ(entry.arrayInfo.vServer.id, 70 + typeCode);
        EXPECT_EQ(entry.arrayInfo.vServer.name, "vs" + std::to_string(typeCode));
        // Neither the add flag nor the association type is in the message; the reader sets both
        // for every vServer.
        EXPECT_TRUE(entry.arrayAdd);
        EXPECT_EQ(entry.assocType, 3u);
        ASSERT_EQ(entry.arrayInfo.aliases.size(), 1u);
    }

    // The response: the last entry's cluster, one vServer per entry.
    entries.erase(entries.begin());
    // Removing the first element moved the others down, so index 1 is now "vs2". Its status of 7
    // is answered as 1, while the untouched entry before it is answered as 0.
    entries[1].arrayInfo.vServerStatus = 7;
    // The other entries still name "cluster", so a different name in the last one reveals which
    // entry supplies the response's cluster.
    entries[3].arrayInfo.clusterClient = {10, "last cluster"};
    App::AddAllVServerResp response;
    copyFromStructToXML(response, &entries);
    App::AddAllVServerResp answered = throughXml(response);
    EXPECT_EQ(
        answered.getObjectAccessor(true, App::AddAllVServerRespFields::cluster)->getstring(App::IdNameFields::name),
        "last cluster");
    auto* servers = answered.getlistobject<App::vServer>(App::AddAllVServerRespFields::vServers, false);
    ASSERT_NE(servers, nullptr);
    ASSERT_EQ(servers->size(), 4u);
    EXPECT_EQ((*servers)[0].getint64(App::vServerFields::status), 0);
    EXPECT_EQ((*servers)[1].getint64(App::vServerFields::status), 1);

    // Without entries there is no cluster to take and the field stays unset, but the vServer list
    // is still written, as an empty list.
    App::AddAllVServerResp empty;
    std::vector<ArrayClientDetails> none;
    copyFromStructToXML(empty, &none);
    EXPECT_FALSE(empty.isSet(App::AddAllVServerRespFields::cluster));
    ASSERT_NE(empty.getlistobject<App::vServer>(App::AddAllVServerRespFields::vServers, false), nullptr);
    EXPECT_TRUE(empty.getlistobject<App::vServer>(App::AddAllVServerRespFields::vServers, false)->empty());
}

// Each vServer type code gives its array type bits and NAS client type; any
// other code gives none.
TEST(ArrayCopies, EachVServerTypeCodeGivesItsTypes) {
    // The codes with types of their own each give a single bit, from 4 for code 1 up to 32 for
    // code 5. Codes 6 and -1 lie just outside the handled range on either side and have to yield
    // zeros instead of an error.
    const struct {
        int code;
        uint32_t arrayType, nasClientType;
    } cases[] = {{0, 0, 0}, {1, 4, 1}, {2, 0, 0}, {3, 8, 2}, {4, 16, 3}, {5, 32, 4}, {6, 0, 0}, {-1, 0, 0}};
    // All codes travel in one request, so a type left over from the preceding vServer would show
    // up in the next entry.
    std::vector<App::vServer> servers;
    for (const auto& c : cases) servers.push_back(vServer(c.code, "", "c"));
    App::AddAllVServerReq request;
    request.setlistobject(App::AddAllVServerReqFields::vServers, servers);
    App::AddAllVServerReq decoded = throughXml(request);
    std::vector<ArrayClientDetails> entries;
    copyFromXMLToStruct(entries, &decoded);
    // The loop below runs over the entries but also indexes the table, so the two lengths must
    // agree before it starts.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].code);
        EXPECT_EQ(entries[i].arrayInfo.arrayType, cases[i].arrayType);
        EXPECT_EQ(entries[i].arrayInfo.nasClientType, cases[i].nasClientType);
    }
}

}  // namespace array_copies_test
