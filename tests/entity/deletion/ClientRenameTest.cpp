/*
 * Drives client property requests that rename client alpha and compares the full text of what
 * comes back: the answer, the changed rows, the audit and alert records and, in one test, the log.
 * The fixture seeds the rows a rename touches and sends both the old and the new host name to one
 * scripted peer, so a push to the client machine stays inside the process. Three tests share the
 * same request builder. One denies each read in turn, one runs the renames that are refused or not
 * pushed, and one fails each write in turn. Each test walks a table of cases, and the peer's
 * script has to be in place before a request is sent, because the answer to the push decides
 * whether the names are kept. The expected texts depend on row ids and on the order of reads and
 * writes, so a change in either shows up as a mismatch.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "entity/deletion/ClientRename.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/entity/setting/WritesFailingSweep.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace client_rename_test {

// A client id, then a new name of that client.
std::string renamed(uint32_t client, const std::string& name) {
    // The pointer and length form of the constructor is needed because the id contains zero bytes:
    // client 5 is 05 00 00 00 on a little-endian machine, and a constructor that stops at a zero
    // would cut it short. The id goes in host byte order, unlike the big-endian id in the message
    // the peer receives.
    std::string value(reinterpret_cast<const char*>(&client), sizeof client);
    // The terminator is appended as a character of its own, so size() counts it and it travels
    // with the item. For client 5 and gamma the value is 4 + 5 + 1 = 10 bytes, for server2.lan 4 +
    // 11 + 1 = 16.
    return value + name + '\0';
}

// Alpha (5), its machine a scripted peer under its current and its new host
// name, with an archive pipeline, a library host and a virtual machine (6)
// on it, and beta's web-search client using it as its web server.
class ClientRenameTest : public SubclientEditFixture {
protected:
    // Runs before each test on a new fixture object, so the rows and the settings file are built
    // again each time. The peer is a member and already exists here, which is why its port can be
    // written into the settings.
    void SetUp() override {
        // The base class goes first because the statements below build on its world: the UPDATE of
        // client 5 would match no row, and raise no error, if alpha were not there yet.
        SubclientEditFixture::SetUp();
        // The name given here also turns up in the message expected by the first read case,
        // between the new client name and server2.lan.
        seedClient(2, "server");
        sql("UPDATE APP_Client SET oqHostName = 'server.lan' WHERE id = 5");
        // Holds the same host name as alpha's client row, so a completed rename has a second place
        // to follow: the expected rows replace alpha.lan by gamma.lan here too. In the write sweep
        // this row and the DataPipeInterface property come after the client row, so a failure at
        // that stage leaves them out.
        sql("INSERT INTO archPipeLine (clientId, hostName) VALUES (5, 'alpha.lan')");
        // Among the expected texts this row changes in one case alone, the client with status 4
        // that is renamed without being contacted. In the other successful renames it is not
        // listed, which means it keeps alpha.lan, so the row guards both outcomes.
        sql("INSERT INTO MMLibraryHostInfo (LibraryId, ClientId, nethostname) VALUES (1, 5, 'alpha.lan')");
        // Ties clients 5 and 6 together. When server2.lan is pushed, beta's row is expected to
        // take the new oqHostName as well although the request names only alpha; when the same
        // name is set in the records alone, beta's row stays out of the changes.
        sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (5, 6)");
        // The value is alpha's id as text, stored under client 6, and the two literals join into
        // one attribute name. This row takes id 1 in the property table, so the properties a
        // rename adds are expected from id 2 on; another property seeded here would shift those
        // ids in the expected texts.
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (6, 'WebSearchClient "
            "Web Server Client', '5', 0)");
        // The path is kept in a variable because it is used twice, to write the file and to make
        // it the current settings file.
        const std::string settings = tempDir().file("platform.ini");
        // Both host names lead to the same loopback port. The new one is needed because the push
        // goes out under it: the log of a refused push names the client as gamma.lan, not
        // alpha.lan. The stream is a temporary, so it is flushed and closed at the end of this
        // statement and the file is complete before the next one names it.
        std::ofstream(settings) << "[ClientMachines]\nalpha.lan = 127.0.0.1:" << peer.port()
                                << "\ngamma.lan = 127.0.0.1:" << peer.port() << "\n";
        // The call is static, so it sets state that outlives the fixture object. TearDown has to
        // replace it, or a later test in the same process would still be pointed at this test's
        // peer.
        KZPlatformInfo::setSettingsFile(settings);
    }
    // Undoes SetUp in the opposite order: first the settings file this class installed, then the
    // base class.
    void TearDown() override {
        // Done before the base class tears down, so the path in this test's temporary directory is
        // no longer the current settings file by then.
        KZPlatformInfo::setSettingsFile("");
        // The base class comes last because the step above belongs to the layer built on top of
        // it.
        SubclientEditFixture::TearDown();
    }

    // Alpha's client property request with the rename items `items` name.
    static RequestItems renaming(const std::vector<std::pair<ItemId, std::string>>& names) {
        // Two 32-bit words in host order, 8 bytes in all, with the client id as the second. sizeof
        // takes the whole array here, because header is an array and not a pointer.
        const uint32_t header[2] = {2, kClient};
        // The request is built up in a local object and handed back by value, so each case owns
        // its items and can send them again for every run of a sweep.
        RequestItems items;
        // The kind of request and the client it is for go in ahead of the names. Each name item
        // below repeats the client id, so the header and the items have to agree on kClient.
        items.u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
            .add(itemId(Item::ClientHeader), header, sizeof header);
        // The items go in just as the caller lists them, and a vector keeps that order and would
        // keep duplicates. The order does not carry over to every result: with pushed names the
        // host name is recorded first, 0x5500022B before 0x5500022A, although the requests list
        // the client name first, while the names in the records alone are recorded as listed.
        for (const auto& [item, name] : names) {
            // Held in a named variable so that the pointer passed on the next line stays valid for
            // the whole call; item and value are made anew for each name.
            const std::string value = renamed(kClient, name);
            // The length is passed explicitly because the value has zero bytes inside it, from the
            // id at the front, and ends in one. The cast only narrows size_t to the 32-bit length,
            // and the names here are a few bytes long.
            items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
        }
        // Callers may extend the result before storing it. The second read case does so and chains
        // one more item, WebServerForWebclient, behind the two names.
        return items;
    }

    // Plays the client machine for both host names. It lives as long as the fixture object, so
    // within one test the messages it has received pile up over all the cases, and a test that
    // looks at them has to remember how many there were before its own.
    ClientPeer peer;
};

// Each rename with each of its reads denied in turn, each run on the world
// as it was (the client machine taking the names each time): a read the
// rename needs that fails answers a failure and keeps nothing.
TEST_F(ClientRenameTest, EachReadFailingInTurn) {
    // The message type of the push. The peer is scripted for this type, and its reply carries the
    // next number, type + 1.
    const uint32_t type = KZRemoteClientUpdate::kUpdateNames;
    // The size of the table follows from its entries, and each entry fills the fields in the order
    // declared here, so moving a field means moving it in each entry.
    const struct {
        // Appended to both expectations in the loop below, since this test sets no trace and the
        // texts of the cases look much alike.
        const char* what;
        // Sent unchanged for each run of the sweep. The second case is the one with the extra item
        // web.lan: only there are the two registry keys of client 6 expected, although the first
        // case pushes the same host and client name.
        RequestItems items;
        // Keyed by the number of the denied read, with 0 for the run in which none is denied.
        // Entry 0 is the full text and the others hold only the differences from it, where a line
        // such as (25 more) stands for further lines left out. byRead lets several reads share one
        // text: {6, 13} in the first case gives both keys the same difference. The keys run
        // without a gap up to 21, 29 and 10 in the three cases, so a read added to the rename
        // changes the map.
        std::map<int, std::string> expected;
        // Written as escaped text in a raw string, so \x00 is four visible characters and not a
        // zero byte. In the first case the message is the id 5 in big-endian, then six
        // zero-terminated texts: the new host name, the old and the new client name, server,
        // server2.lan and one empty text. The second case pushes no server host name and leaves
        // the last three empty.
        std::string told;  // what the whole run told the client machine, if anything
    } cases[] = {
        {"every name pushed to the client",
         renaming({{Item::PushedClientName, "gamma"},
                   {Item::PushedNetHostName, "gamma.lan"},
                   {Item::PushedRarazizeHostName, "server2.lan"}}),
         byRead(
             {{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
)"},
              {{1}, R"(- answer: legacy, result 0
- (25 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The client properties could not be set.
+ rows: none
+ records: none
)"},
              {{2}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
)"},
              {{3, 7, 8, 9, 10, 11, 14, 16, 17}, R"()"},
              {{4}, R"(- answer: legacy, result 0
- (25 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The client cannot be renamed while its jobs are running, or the job manager could not tell.
+ rows: none
+ records: none
)"},
              {{5}, R"(- answer: legacy, result 0
- (9 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
- (14 more)
+ alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{6, 13}, R"(- answer: legacy, result 0
- (25 more)
+ answer: legacy, result 1
+ status code 14 request 0x29: 
+ rows: none
+ records: none
)"},
              {{12}, R"(- answer: legacy, result 0
- (25 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
)"},
              {{15},
               R"(- - APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- + APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
)"},
              {{18}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 14 request 0x29: 
- + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- (18 more)
+ records: none
)"},
              {{19, 20, 21},
               R"(- + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
)"}}),
         R"(\x00\x00\x00\x05gamma.lan\x00alpha\x00gamma\x00server\x00server2.lan\x00\x00)"},
        {"the name and host pushed, beta's web-search client following",
         renaming({{Item::PushedClientName, "gamma"}, {Item::PushedNetHostName, "gamma.lan"}})
             .text(itemId(Item::WebServerForWebclient), "web.lan"),
         byRead(
             {{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
+ KzEntityRegistryKeys id=1 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=nVDv9EONMJNAKLUFKOCCIQ valueType=REG_DWORD value=gamma.lan protectedValue= comment= modified=<time>
+ KzEntityRegistryKeys id=2 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=sZQr8WEBSERVERMACHINENAME valueType=REG_DWORD value=gamma protectedValue= comment= modified=<time>
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000F01 text=Additional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]
audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000F01 text=Additional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=2 text=Qr8WebSearchClient
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=2 text=nVDv9EONMJNAKLUFKOCCIQ
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=2 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=Qr8WebSearchClient
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=sZQr8WEBSERVERMACHINENAME
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=4 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=4 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=5 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=5 text=gamma
)"},
              {{1, 8, 9}, R"(- answer: legacy, result 0
- (40 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The client properties could not be set.
+ rows: none
+ records: none
)"},
              {{2}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
)"},
              {{3, 12, 13, 14, 15, 16, 21}, R"()"},
              {{4, 5},
               R"(- + APP_ClientProp id=2 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
- (3 more)
+ + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (5 more)
-   messageId=0x53000376 text=0x53000376 (, web.lan)
- alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
- (17 more)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
+   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
+   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
+   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=2
+   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=alpha
+   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=gamma
)"},
              {{6}, R"(- answer: legacy, result 0
- (40 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
)"},
              {{7}, R"(- answer: legacy, result 0
- (10 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (28 more)
+ alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=1 comments=Permission denied for [Set Webserver For Webclient]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Set Webserver For Webclient
+   eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=1 comments=Permission denied for [Set Webserver For Webclient]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Set Webserver For Webclient
+   eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{10}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The client cannot be renamed while its jobs are running, or the job manager could not tell.
- - APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- (1 more)
- + APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- (4 more)
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (5 more)
-   messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
- (2 more)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
-   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
- (13 more)
)"},
              {{11, 18}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 14 request 0x29: 
- - APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- (1 more)
- + APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- (4 more)
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (5 more)
-   messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
- (2 more)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
-   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
- (13 more)
)"},
              {{17}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ no reply
- - APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- (1 more)
- + APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- (4 more)
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (5 more)
-   messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
- (2 more)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
-   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
- (13 more)
)"},
              {{19, 20},
               R"(- + KzEntityRegistryKeys id=2 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=sZQr8WEBSERVERMACHINENAME valueType=REG_DWORD value=gamma protectedValue= comment= modified=<time>
+ + KzEntityRegistryKeys id=2 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=sZQr8WEBSERVERMACHINENAME valueType=REG_DWORD value=alpha protectedValue= comment= modified=<time>
-   messageId=0x55000F01 text=Additional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]
+   messageId=0x55000F01 text=Additional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [alpha]
- alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [alpha]\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
-   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=gamma
+   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=alpha
)"},
              {{22},
               R"(- + KzEntityRegistryKeys id=1 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=nVDv9EONMJNAKLUFKOCCIQ valueType=REG_DWORD value=gamma.lan protectedValue= comment= modified=<time>
- (1 more)
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (5 more)
- alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)
-   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
- (13 more)
+   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=2
+   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=alpha.lan
+   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=gamma.lan
+   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=3
+   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=3 text=alpha
+   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=3 text=gamma
)"},
              {{23, 24, 25}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 14 request 0x29: 
- + APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- (4 more)
- audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
- (5 more)
-   messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
- (2 more)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
-   eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
- (13 more)
)"},
              {{26}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 14 request 0x29: 
- + APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- - archPipeLine id=1 clientId=5 hostName=alpha.lan
- (1 more)
-   messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
- (2 more)
+ alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]
-   eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=4
- (5 more)
)"},
              {{27, 28, 29},
               R"(- + APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
)"}}),
         R"(\x00\x00\x00\x05gamma.lan\x00alpha\x00gamma\x00\x00\x00\x00)"},
        {"every name in the records alone",
         renaming({{Item::RecordedClientName, "gamma"},
                   {Item::RecordedNetHostName, "gamma.lan"},
                   {Item::RecordedRarazizeHostName, "server2.lan"}}),
         byRead(
             {{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CC (alpha, gamma)\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
)"},
              {{1, 5}, R"(- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The client properties could not be set.
+ rows: none
+ records: none
)"},
              {{2}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
)"},
              {{3, 6, 7}, R"()"},
              {{4}, R"(- answer: legacy, result 0
- (7 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
- (14 more)
+ alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{8, 9, 10},
               R"(- + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
)"}}),
         ""},
    };
    // The cases share one peer, so each has to be told apart from the ones before it by message
    // count.
    for (const auto& c : cases) {
        // The peer does not start afresh between cases, so this count doubles as the index of the
        // first message the coming sweep causes. If two messages had arrived earlier, the case's
        // own first one would be number 2, counted from 0.
        const size_t before = peer.received().size();
        // Runs the request again and again, one denied read at a time, and returns one text for
        // each run under the number of the read. The lambda captures by reference, which holds
        // because the sweep is over before c or peer goes out of scope.
        const std::map<int, std::string> outcomes = deletionReadsDeniedInTurn([&] {
            // The script is set inside the lambda, so each run finds one answer ready whether or
            // not the run before it got as far as the push. A body of 0 means that the machine
            // takes the names.
            peer.on(type, {ClientPeer::single(type + 1, ClientPeer::be32(0))});
            // Only the answer is returned. The rows and records in the expected texts are added by
            // the sweep, which compares the world before and after each run.
            return send(c.items);
        });
        // Compares the whole map at once, so a read too many or too few fails just as a changed
        // text does. In the second case, denying read 10 answers a failure and drops the new names
        // and registry keys, while the web.lan property is not among the differences and so stays;
        // such partial results are part of what is pinned down here. An expectation and not an
        // assertion, so the remaining cases still run.
        EXPECT_EQ(outcomes, c.expected) << c.what;
        // Taken after the sweep into a vector of its own, so the size test and the indexing below
        // look at the same list.
        const std::vector<PeerMessage> received = peer.received();
        // The size test guards the index: in the case that renames in the records alone nothing is
        // pushed, received[before] would lie past the end, and the empty text is compared instead.
        // When there is a message, only the first one of the sweep is compared, so later runs may
        // push again without affecting this check.
        EXPECT_EQ(received.size() > before ? escapedBytes(received[before].payload) : "", c.told) << c.what;
    }
}

// The renames that stop before the records change or that the client
// machine does not take, and those with nothing to push, each whole: a name
// or host name another client holds, or the client's own name pushed again,
// is refused; a running job of the client stops the rename; a machine that
// refuses or fails the push keeps every name; a client that may not be
// contacted is renamed in the records alone; a job manager out of reach
// stops it as a running job does.
enum class Jobs { None, Running, OutOfReach };
// Unlike the two sweeps, each case here is a single run. A case prepares the client's status, the
// job tables and the peer, takes a snapshot, sends the request, compares, and then removes what it
// prepared.
TEST_F(ClientRenameTest, RenamesRefusedOrNotPushed) {
    // A compile-time constant, so the lambda below can use it with an empty capture list; an
    // ordinary variable would have to be captured.
    constexpr uint32_t type = KZRemoteClientUpdate::kUpdateNames;
    // Builds the peer's reply: type + 1 with one 32-bit big-endian number as its body. For 7 the
    // body is 00 00 00 07.
    const auto answers = [](uint32_t value) { return ClientPeer::single(type + 1, ClientPeer::be32(value)); };
    // Shared by the three cases in which all names are sent: the machine that refuses, the machine
    // that fails the push and the client that may not be contacted. Each case stores its own copy.
    // Since the items are the same, the differing outcomes come from the peer's answer and the
    // client's status alone.
    const RequestItems all = renaming({{Item::PushedClientName, "gamma"},
                                       {Item::PushedNetHostName, "gamma.lan"},
                                       {Item::PushedRarazizeHostName, "server2.lan"}});
    // The cases run in the order listed, and the last one has to stay last: it is the only one
    // that changes rows, and the loop does not put the names back. A case added behind it would
    // find client 5 called gamma, with gamma.lan as its host name.
    const struct {
        // Becomes the trace of the case, so it shows up with any failure inside the loop body.
        const char* what;
        // A case about a clash sends a single name, so only that name can be the reason for the
        // refusal. The host name case sends BETA.lan while beta's row holds beta.lan, so it also
        // pins down that the comparison ignores case.
        RequestItems items;
        // 0 takes the names. 0x400015B and 7 both end in status code 14 and the same log line but
        // differ in the text: the first reads that the client refused the new name, the second
        // that the name could not be pushed. Cases that stop before the push carry 0 as well, so
        // an unexpected push would be accepted and show up as changed rows.
        uint32_t told;  // the client machine's answer
        // Written to alpha's row before the run. The value is 4 in the case of the client that may
        // not be contacted and 0 in the others; with 4 the names are changed in the records, and
        // the expected rows show status=4 both before and after.
        int clientStatus;
        // Running and OutOfReach lead to the same answer to the caller; only the log lines tell
        // them apart, so the log is part of the expected text.
        Jobs jobs;
        // The full text of the run, in the order answer, rows, records and then the log, which
        // appears only where something was logged. The two failed pushes expect no changed rows
        // although the host name is written before the push, as the write sweep below shows, so
        // they also check that it is put back.
        const char* outcome;
    } cases[] = {
        {"the job manager out of reach", renaming({{Item::PushedClientName, "gamma"}}), 0, 0, Jobs::OutOfReach,
         R"(answer: legacy, result 1
status code 0 request 0x29: The client cannot be renamed while its jobs are running, or the job manager could not tell.
rows: none
records: none
log:
error JobManager: no such table: JMJobInfo
error EvAppMgr::onMsgSetClientProperties: Unable to init with JM in order to determine if jobs are running for client.
)"},
        {"a job of the client runs", renaming({{Item::PushedClientName, "gamma"}}), 0, 0, Jobs::Running,
         R"(answer: legacy, result 1
status code 0 request 0x29: The client cannot be renamed while its jobs are running, or the job manager could not tell.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: JM indicates jobs are running for client [5].
)"},
        {"a name another client holds", renaming({{Item::PushedClientName, "beta"}}), 0, 0, Jobs::None,
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
)"},
        {"a host name another client holds", renaming({{Item::PushedNetHostName, "BETA.lan"}}), 0, 0, Jobs::None,
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
)"},
        {"the client's own name", renaming({{Item::PushedClientName, "alpha"}}), 0, 0, Jobs::None,
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
)"},
        {"the current server host name", renaming({{Item::PushedRarazizeHostName, "server.lan"}}), 0, 0, Jobs::None,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a machine that refuses the names", all, 0x400015B, 0, Jobs::None, R"(answer: legacy, result 1
status code 14 request 0x29: The client refused the new name.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Client [gamma.lan] refused its new names
)"},
        {"a machine that fails the push", all, 7, 0, Jobs::None, R"(answer: legacy, result 1
status code 14 request 0x29: The new name could not be pushed to the client.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Client [gamma.lan] refused its new names
)"},
        {"a client that may not be contacted", all, 0, 4, Jobs::None, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=4 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=4 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=alpha.lan
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=gamma.lan
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CC (alpha, gamma)\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CC (alpha, gamma); 0x530000CB (alpha.lan, gamma.lan); 0x530000CD (server.lan, server2.lan)]
)"},
    };
    // Nothing here resets the whole database between cases, so each pass has to clear the jobs and
    // the status it set.
    for (const auto& c : cases) {
        // Names the case in the message of any expectation that fails in this pass, which matters
        // because the clash cases share the same expected text.
        SCOPED_TRACE(c.what);
        // Written on each pass, also when the value is 0, so a case does not depend on the one
        // before it. It comes before the snapshot, so the change is not counted as one the rename
        // made.
        sql("UPDATE APP_Client SET status = ?1 WHERE id = 5", {c.clientStatus});
        // Optional because the failing read is in force as long as the object exists and only one
        // case wants it. Being local to the loop body, it cannot reach into the next case.
        std::optional<FailingRead> outOfReach;
        // Built in place, and from here on reads of JMJobInfo fail as if the table did not exist.
        // That is where the log line about no such table comes from, and the rename has to treat
        // it like a running job because it cannot tell that there is none.
        if (c.jobs == Jobs::OutOfReach) outOfReach.emplace("JMJobInfo", FailingRead::kNoTable);
        // Leaves the real job tables readable and puts one job into them, so this case goes
        // through the lookup that works, in contrast to the one above.
        if (c.jobs == Jobs::Running) {
            // The job number is only a label shared with the row below. Both rows are in place
            // before the snapshot, so they do not appear among the changes.
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
            // Ties job 70 to alpha through an application and not through a client id. The lowest
            // application id of client 5 is looked up, so the test does not depend on a fixed
            // number. The aggregate yields one row even when nothing matches, so without an
            // application of client 5 the appId would be null and the job would no longer lead to
            // alpha.
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) SELECT 70, 2, min(id) FROM APP_Application WHERE "
                "clientId = 5");
        }
        // Scripted for each case, even those that should stop earlier, so that no case runs on the
        // script left by the one before.
        peer.on(type, {answers(c.told)});
        // Taken after all the preparation and right before the request, so the difference holds
        // only what the request did.
        const RowSnapshot before = RowSnapshot::take();
        // The result and the reply are kept, because the text is put together only after the
        // failing read has been lifted.
        const LegacyAnswer answer = send(c.items);
        // Has to come before the second snapshot and the deletes below, which should not run while
        // reads of JMJobInfo fail. In the cases that set no failing read the optional is empty and
        // this does nothing.
        outOfReach.reset();
        // The second snapshot is taken inside this expression, before the clean-up, so the deletes
        // and the status reset below cannot turn up as changes. The case that pushes server.lan
        // again shows why rows and answer are both compared: it is answered with success, yet no
        // row may change.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // Runs for each case and simply finds nothing where no job was seeded. It has no
        // condition, so a job seeded in SetUp would not outlast the first case either.
        sql("DELETE FROM JMJobStats");
        // A job left behind would still count as running for client 5 in the cases that follow,
        // which expect an idle client.
        sql("DELETE FROM JMJobInfo");
        // The next pass sets the status itself, so this matters after the last case, the one that
        // sets 4: the row is left with status 0, although its new names remain.
        sql("UPDATE APP_Client SET status = 0 WHERE id = 5");
    }
}

// The renames with each of their writes failing in turn, each run on the
// world as it was: the names pushed to a client machine that takes them, the
// same refused by the machine (its host name written first is put back), and
// the names in the records alone. A write that fails answers a failure.
TEST_F(ClientRenameTest, EachWriteFailingInTurn) {
    // The lambda below reaches this through its reference capture, and scripts the reply under
    // type + 1.
    const uint32_t type = KZRemoteClientUpdate::kUpdateNames;
    // Here the peer's answer stands before the items, the other way round from the table above, so
    // entries cannot be moved between the two as they are.
    const struct {
        // Used as the trace of the case, so a mismatch in one of these long texts can be matched
        // to its entry.
        const char* what;
        // 1 makes the second case fail its push and leads to the same text as the 7 used above,
        // that the new name could not be pushed. The third case changes the records alone, and its
        // 0 has no effect on the expected text.
        uint32_t told;  // the client machine's answer
        // The refused case sends only the client name and the host name, which keeps it to two
        // writes: the new host name and, after the refusal, the old one put back.
        RequestItems items;
        // One text for the whole sweep: the run with no failure and its number of writes, then one
        // section for each failing write, in full or as differences from the whole run. In the
        // first case, when write 2 fails the client keeps the name alpha but already has the host
        // name gamma.lan, and when write 7 fails only the DataPipeInterface property is absent. In
        // the refused case, write 2 puts the old host name back, so when it fails gamma.lan stays
        // in the row.
        const char* expected;
    } cases[] = {
        {"every name pushed to the client", 0,
         renaming({{Item::PushedClientName, "gamma"},
                   {Item::PushedNetHostName, "gamma.lan"},
                   {Item::PushedRarazizeHostName, "server2.lan"}}),
         R"(whole, 7 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
write 1:
answer: legacy, result 1
status code 14 request 0x29: 
rows: none
records: none
write 2:
answer: legacy, result 1
status code 14 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
write 3:
answer: legacy, result 1
status code 14 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
write 4:
answer: legacy, result 1
status code 14 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
write 5: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 14 request 0x29: 
  - + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
  - - archPipeLine id=1 clientId=5 hostName=alpha.lan
  - + archPipeLine id=1 clientId=5 hostName=gamma.lan
  -   messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  -   messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
  - alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)\n0x530000CD (server.lan, server2.lan)
  + alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=alpha
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=gamma
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
write 6: the whole run but
  - + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
  - - archPipeLine id=1 clientId=5 hostName=alpha.lan
  - + archPipeLine id=1 clientId=5 hostName=gamma.lan
write 7: the whole run but
  - + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
)"},
        {"the name and host pushed, refused by the client", 1,
         renaming({{Item::PushedClientName, "gamma"}, {Item::PushedNetHostName, "gamma.lan"}}), R"(whole, 2 writes:
answer: legacy, result 1
status code 14 request 0x29: The new name could not be pushed to the client.
rows: none
records: none
write 1:
answer: legacy, result 1
status code 14 request 0x29: 
rows: none
records: none
write 2: the whole run but
  - rows: none
  + rows:
  + - APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
  + + APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
)"},
        {"every name in the records alone", 0,
         renaming({{Item::RecordedClientName, "gamma"},
                   {Item::RecordedNetHostName, "gamma.lan"},
                   {Item::RecordedRarazizeHostName, "server2.lan"}}),
         R"(whole, 3 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CC (alpha, gamma)\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
write 1:
answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows: none
records: none
write 2: the whole run but
  - + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
  - - archPipeLine id=1 clientId=5 hostName=alpha.lan
  - + archPipeLine id=1 clientId=5 hostName=gamma.lan
write 3: the whole run but
  - + APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
)"},
    };
    // Each case is one comparison of one long text, so a mismatch at a single write shows the
    // sections of the others along with it.
    for (const auto& c : cases) {
        // Needed because the sections write 1 and write 2 appear in all three texts and do not
        // tell by themselves which case they belong to.
        SCOPED_TRACE(c.what);
        // Made anew for each case and gone at the end of the pass, so the failures of one case
        // cannot spill into the next and its writes are counted on their own.
        WritesFailingSweep sweep;
        // Runs the request once whole and then once for each write it counted, 7, 2 and 3 times in
        // the three cases, each time on the world as it was. The number of runs follows from the
        // whole run, so a write added to the rename changes the first line of the text and adds a
        // section.
        EXPECT_EQ(sweep.everyWrite([&] {
            // Set anew in each run, because a write that fails early can end the request before
            // the push and a run that gets further needs a reply waiting. The same answer is given
            // in all the runs of a case.
            peer.on(type, {ClientPeer::single(type + 1, ClientPeer::be32(c.told))});
            // The request goes out while the sweep may be holding one write to fail, so everything
            // the request would store has to happen within this call to be counted.
            const LegacyAnswer answer = send(c.items);
            // Covers only the answer. The sweep adds the rows and records to it, which is why the
            // expected sections are longer than this text, and no log appears in them.
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.expected);
    }
}

}  // namespace client_rename_test
