/*
 * Runs the VM information refresh against a seeded database and a scripted network peer, then
 * compares the stored rows, the logged lines and the messages the peer received. A test first sets
 * how long ago the instances were refreshed and scripts the peer's answers, then runs a pass in
 * its own thread, or starts RefreshThread where stopping matters. One test skips the pass and
 * calls the change tracking handler directly. The database, the peer's script and the settings
 * file belong to the fixture, so tables of cases that run passes carry rows from one case to the
 * next. That is why arranging times and answers must come before the pass, and snapshots between
 * the two.
 */
#include "msg/KZGui.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/RefTimes.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/VmInfoRefreshWait.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/VmInfoRefresh.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace vm_info_refresh_test {

// These are the message types of the discovery request and of its reply. The reply type is used
// twice when a reply is built: as the type of the raw message and as the first word inside it.
constexpr uint32_t kDiscoveryBlock = 15604, kDiscoveryReply = 15601;

// A refresh thread that a test stops: stop() returns once the thread has
// ended, or fails the test when it still runs some seconds after the stop
// (then keeps the refresh stopping until it ends), so that a stop that does
// not wait fails at once instead of hanging the program.
class RefreshThread {
public:
    // The future is taken before the promise moves into the thread, because the moved-from promise
    // can no longer give one. The lambda is mutable since set_value() changes the captured
    // promise. The value is set after the refresh function has returned, so a ready future means
    // that the loop itself has ended.
    RefreshThread() {
        std::promise<void> done;
        m_ended = done.get_future();
        m_thread = std::thread([done = std::move(done)]() mutable {
            runVMInfoRefreshThread(nullptr);
            done.set_value();
        });
    }
    // Destroying a std::thread that is still joinable terminates the program, so a test that
    // leaves early, through a failed ASSERT for example, still stops the thread here. After an
    // explicit stop() the thread is joined and this does nothing.
    ~RefreshThread() {
        if (m_thread.joinable()) stop();
    }
    RefreshThread(const RefreshThread&) = delete;
    RefreshThread& operator=(const RefreshThread&) = delete;

    // Call this at most once: a second call would reach join() on a thread that is no longer
    // joinable, which throws. The destructor checks for that before it calls.
    void stop() {
        stopVMInfoRefreshThreads();
        // The wait goes through the future because std::thread::join() has no time limit. When the
        // thread ends in time, the join below returns almost at once.
        if (m_ended.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the refresh thread still runs 10 s after the stop";
            // ADD_FAILURE does not leave the function, so the thread must still be brought to its
            // end here. The flag stays on for the whole wait and is cleared afterwards, so that it
            // does not stop the refresh of a later test in the same program.
            setVmInfoRefreshStopping(true);
            m_ended.wait();
            setVmInfoRefreshStopping(false);
        }
        m_thread.join();
    }

private:
    // This becomes ready when the refresh function returns. It comes from a promise and not from
    // std::async, so destroying it does not block.
    std::future<void> m_ended;
    std::thread m_thread;
};

// Instances 31 and 32 of alpha (5, release 16), each with the access node
// delta (9), reached through a direct session to one scripted peer: its
// remote library answers the XML requests, its communications service the
// discovery block. VM clients 20 (guid-x) and 21 (guid-a) belong to the
// instances' backup set 41, orphan 22 (guid-o) to backup set 99 of none.
class VmInfoRefreshTest : public VirtualServerFixture {
    // The retry pauses of a failed discovery take 1.2 s.
    scaled_waits::ScaledWaits m_waits{0.01};

protected:
    // The base fixture goes first because the rows, settings and scripts below build on what it
    // prepares. The result is the plain good case: both instances have node 9, the attach is
    // accepted and the discovery finds two VMs. Tests then change just the part they are about.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        // The default discovery answers guid-a and guid-b. So client 20 (guid-x) is a VM that is
        // no longer found, client 21 (guid-a) is one that is still there, and guid-b is a VM
        // without a client. Changing these GUIDs changes the marks that the tests expect.
        seedClient(20, "vm-x").guid("guid-x");
        seedClient(21, "vm-a").guid("guid-a");
        seedClient(22, "vm-o").guid("guid-o");
        sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId) VALUES (20, 41), (21, 41), (22, 99)");
        memberServers({9});
        memberServers({9}, kVmGuest);
        settings();
        // The attach comes before an XML request in a session, so this answer must stand for any
        // XML answer to be reached. A test that makes the peer refuse the attach has to script
        // this again before its next case.
        direct.on(CKzNetwork::kAttachLibraryType,
                  {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
        answerDiscovery({"guid-a", "guid-b"});
    }

    // The local settings: delta's machine, and the stop switch when set.
    void settings(bool stopSwitch = false) {
        // The file is opened for writing from its start, so a second call replaces the first.
        // Calling settings() after settings(true) therefore takes the stop switch away again.
        const std::string file = tempDir().file("refresh.ini");
        std::ofstream out(file);
        // The node's machine name is mapped to the loopback address and the port of the scripted
        // peer, which is how the refresh reaches the peer instead of a real machine.
        out << "[ClientMachines]\ndelta.lan = 127.0.0.1:" << direct.port() << "\n[EventManager]\n"
            << "PowerOnClients_GUI = 0\n";
        if (stopSwitch) out << "vmStopInfoRefresh = 1\n";
        // Closing writes out the buffered text. Without it the settings could be read from a file
        // that is still empty or cut short.
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    // The discovery answers one VM record per GUID and a protected count of 7.
    void answerDiscovery(const std::vector<std::string>& guids) {
        // For {"guid-a"} the items are 2013 with 62, 15610 with "vm-guid-a", 15612 with "guid-a"
        // and 16271 with 7. The stored content then shows subclientId="62", vmName="vm-guid-a",
        // vmGuid="guid-a" and protectedVmCount="7". With no GUIDs the first and last items remain,
        // so the answer is a success without records, not a failure.
        std::vector<PeerItem> items{{2013, ClientPeer::le32(62)}};
        for (const std::string& guid : guids) {
            // The texts carry an explicit zero byte at the end, because a std::string given as
            // item data does not bring its terminator along.
            items.push_back({15610, "vm-" + guid + std::string(1, '\0')});
            items.push_back({15612, guid + std::string(1, '\0')});
        }
        items.push_back({16271, ClientPeer::le32(7)});
        std::string message = ClientPeer::chunk(9, 0, items).message;
        // The chunk helper builds the message with its own first word. Those four bytes are
        // overwritten with the discovery reply type in big-endian order, while the item values
        // above are little-endian.
        message.replace(0, 4, ClientPeer::be32(kDiscoveryReply));
        direct.on(kDiscoveryBlock, {ClientPeer::raw(kDiscoveryReply, message)});
    }
    // The remote library's answers to the XML requests, in turn.
    void answerXml(const std::vector<const FkMessageBase*>& answers) {
        // One inner list is the reply to one request, so the order of the answers must match the
        // order of the requests in a pass. With {&props, &count} the first XML request, for the
        // attributes of instance 31, gets props and the second, for the count of instance 32, gets
        // count.
        std::vector<std::vector<PeerReply>> turns;
        for (const FkMessageBase* answer : answers)
            turns.push_back({ClientPeer::single(CKzNetwork::kXmlMessageType, wire(*answer))});
        direct.onEach(CKzNetwork::kXmlMessageType, turns);
    }
    // Builds the node's answer to the attribute request. A pair {"Datastore", "ds1"} ends up as
    // the instance property "VMInfoProp_Datastore" with the value "ds1". An empty list gives a
    // valid answer that stores no such property, for tests that do not care about attributes.
    static EVGui::InstanceProperties attributes(const std::vector<std::pair<std::string, std::string>>& values) {
        std::vector<App::AttributeInfo> list;
        for (const auto& [name, value] : values) {
            App::AttributeInfo& a = list.emplace_back();
            a.setstring(App::AttributeInfoFields::name, name);
            a.setint64(App::AttributeInfoFields::type, 1);
            a.setstring(App::AttributeInfoFields::value, value);
        }
        EVGui::InstanceProperties answer;
        answer.setlistobject(EVGui::InstancePropertiesFields::attributes, list);
        return answer;
    }
    // The entries keep their order and may repeat a kind, which the tests need: from {1, 40}, {2,
    // 9}, {1, 42} the refresh must pick 42, the last entry of kind 1, and neither the first one
    // nor a sum.
    static App::GetVSCountResp counts(const std::vector<std::pair<long, long>>& entries) {
        std::vector<App::VSCount> list;
        for (const auto& [kind, count] : entries) {
            App::VSCount& c = list.emplace_back();
            c.setint64(App::VSCountFields::kind, kind);
            c.setint64(App::VSCountFields::count, count);
        }
        App::GetVSCountResp answer;
        answer.setlistobject(App::GetVSCountRespFields::counts, list);
        return answer;
    }
    // Ages are in seconds before now, and a negative age leaves that property out. The property is
    // not removed if it exists already, so a case that needs "never refreshed" must delete the
    // rows first. A failed ASSERT leaves this helper but not the test that called it.
    static void times(unsigned long instance, long discoveredAgo, long countedAgo) {
        // The clock is read once, so equal ages give equal stamps. An age of 7200 stores the
        // current time less two hours.
        const long long now = std::time(nullptr);
        InstanceTypeVirtualServer vs(instance);
        PropertiesList list;
        if (discoveredAgo >= 0)
            list.add(ApplProperty("VirtualMachineDiscoveryTime", 9, std::to_string(now - discoveredAgo), 0));
        if (countedAgo >= 0) list.add(ApplProperty("VMCountRefreshTime", 9, std::to_string(now - countedAgo), 0));
        ASSERT_EQ(vs.setProperties(list), 0);
    }
    // A replaced value stays in the table with its modified column set, so modified = 0 selects
    // the current row. An absent property and one stored as empty text both give "", so a test
    // that must tell them apart has to look at the rows.
    static std::string instanceProperty(unsigned long instance, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_InstanceProp WHERE modified = 0 AND componentNameId = " +
                   std::to_string(instance) + " AND attrName = '" + name + "'");
        return values.empty() ? "" : values[0];
    }
    // Does the same as instanceProperty() for a client's properties, again reading the current row
    // and giving "" when there is none.
    static std::string clientProperty(unsigned long client, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT attrVal FROM APP_ClientProp WHERE modified = 0 AND componentNameId = " + std::to_string(client) +
            " AND attrName = '" + name + "'");
        return values.empty() ? "" : values[0];
    }
    // Every message the peer received, whole: its type and its bytes; a
    // discovery block as its eight words and its three texts.
    std::string receivedText() const {
        std::string text;
        for (const PeerMessage& m : direct.received()) {
            text += std::to_string(m.messageType) + ":";
            // A discovery block is 3104 bytes: 8 words of 4 bytes, then 3 texts of 1024 bytes (32
            // + 3072). A block of another size is printed byte for byte like the other messages,
            // so a changed layout shows up in the comparison instead of being read past its end.
            if (m.messageType != kDiscoveryBlock || m.payload.size() != 3104) {
                text += " " + escapedBytes(m.payload) + "\n";
                continue;
            }
            // The words are put together from little-endian bytes, whatever the byte order of the
            // machine: 05 00 00 00 gives 5. The cast to unsigned char keeps a byte of 0x80 or more
            // from being sign-extended into the higher bits.
            for (size_t at = 0; at < 32; at += 4) {
                uint32_t word = 0;
                for (size_t i = 0; i < 4; ++i)
                    word |= static_cast<uint32_t>(static_cast<unsigned char>(m.payload[at + i])) << (8 * i);
                text += " " + std::to_string(word);
            }
            // c_str() cuts a text at its first zero byte, so the padding of the 1024-byte field is
            // not printed and an empty text shows as [].
            for (size_t at = 32; at < 3104; at += 1024)
                text += " [" + escapedBytes(m.payload.substr(at, 1024).c_str()) + "]";
            text += "\n";
        }
        return text;
    }
    // Less than a minute old counts as recent. A stamp that a test sets with an age of 60 or more
    // is therefore never taken for one that the pass has just written. An absent property gives
    // false, and text that does not start with a number makes stoll throw.
    static bool recent(const std::string& stamp) {
        return !stamp.empty() && std::time(nullptr) - std::stoll(stamp) < 60;
    }

    // The peer that plays node 9. It is a member, so its port is known before SetUp() writes the
    // settings, and it keeps the messages it received for a test to read after the pass.
    ClientPeer direct;
};

// Instance 31 was never discovered: its proxy's attributes, the discovered
// content, the VM states and counts and both times are stored. Instance 32,
// discovered two hours ago, gets the count refresh: the last kind-1 entry.
// Every discovery succeeded, so unprotected VMs are deconfigured.
TEST_F(VmInfoRefreshTest, APassDiscoversOneInstanceAndCountsTheOther) {
    // Instance 31 (kVCenter) gets no times and is due for a discovery. Two hours on instance 32
    // (kVmGuest) make the count due but not the discovery.
    times(kVmGuest, 7200, 7200);
    const EVGui::InstanceProperties props = attributes({{"Datastore", "ds1"}});
    const App::GetVSCountResp count = counts({{1, 40}, {2, 9}, {1, 42}});
    answerXml({&props, &count});
    runVMInfoRefreshPass();
    EXPECT_EQ(instanceProperty(kVCenter, "VMInfoProp_Datastore"), "ds1");
    EXPECT_TRUE(recent(instanceProperty(kVCenter, "VirtualMachineDiscoveryTime")));
    EXPECT_TRUE(recent(instanceProperty(kVCenter, "VMCountRefreshTime")));
    EXPECT_NE(instanceProperty(kVCenter, "Discovered VM Content").find("guid-b"), std::string::npos);
    EXPECT_EQ(clientProperty(5, "Competitive Protected VM Count"), "7");
    // The two numbers have different sources: 7 is the protected count in the discovery reply for
    // instance 31, while 42 comes from the count answer for instance 32. Both are stored on client
    // 5, which owns the two instances.
    EXPECT_EQ(clientProperty(5, "vmTotalCount"), "42");
    EXPECT_TRUE(recent(instanceProperty(kVmGuest, "VMCountRefreshTime")));
    // A count refresh must leave the discovery time alone. If it moved that time too, the next
    // discovery of the instance would be put off again and again.
    EXPECT_FALSE(recent(instanceProperty(kVmGuest, "VirtualMachineDiscoveryTime")));
    // guid-x was not found, guid-a was; the orphan is marked by the clean-up.
    EXPECT_EQ(clientProperty(20, "VM Deleted From Hypervisor"), "1");
    EXPECT_EQ(clientProperty(21, "VM Deleted From Hypervisor"), "");
    EXPECT_EQ(clientProperty(22, "VM Orphaned"), "1");
    // Client 20 is deconfigured because it was not found and client 22 because it is an orphan.
    // Client 21 was found and stays without the mark.
    EXPECT_EQ(clientProperty(20, "VM Deconfigured"), "1");
    EXPECT_EQ(clientProperty(22, "VM Deconfigured"), "1");
    EXPECT_EQ(clientProperty(21, "VM Deconfigured"), "");
    // What the node was asked, whole: 31's attributes and discovery (client,
    // agent, instance, its default backup set; no server entry), 32's count.
    EXPECT_EQ(receivedText(), R"(150994985: vm\x00sLNVMMANUALDISC\x00sLPVMMANUALDISC\x00\x00\x00\x00\x00
150994987: <EVGui_GetInstancePropReq><appId clientId="5" appType="106" instanceId="31" /></EVGui_GetInstancePropReq>
15604: 0 0 5 106 31 41 0 0 [] [] []
150994985: vm\x00sLNVMMANUALDISC\x00sLPVMMANUALDISC\x00\x00\x00\x00\x00
150994987: <App_GetVSCountReq clientId="5" instanceId="32"><counts kind="1" /></App_GetVSCountReq>
)");
}

// A pass's whole outcome: every row it changed and every error line it
// logged. A discovery with records stores the counts, one without stores
// none; a node below release 16 is asked no instance attributes and its
// other instance's count is not refreshed.
TEST_F(VmInfoRefreshTest, EachPassChangesItsRowsWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> found;  // the GUIDs the discovery answers
        int release;
        const char* outcome;
    };
    // The cases build on each other and cannot be reordered or run alone, as the row ids go on
    // from case to case. In the second case clients 20 and 22 do not appear because the first case
    // already marked them. In the third case guid-a is found again, so the deleted mark of client
    // 21 is closed, while its deconfigured mark stays. A replaced value shows as three lines: the
    // old row leaves, returns with modified set, and a new row joins it.
    const Case cases[] = {
        {"a discovery and a count", {"guid-a", "guid-b"}, 16, R"(answer: none
rows:
+ APP_ClientProp id=1 componentNameId=20 attrName=VM Deleted From Hypervisor attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=Competitive Protected VM Count attrType=9 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=vmTotalCount attrType=9 attrVal=42 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=22 attrName=VM Orphaned attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=20 attrName=VM Deconfigured attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=22 attrName=VM Deconfigured attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=5 componentNameId=32 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=10 componentNameId=32 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=32 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=VMInfoProp_Datastore attrType=1 attrVal=ds-a discovery and a count created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp protectedVmCount="7"><records vmName="vm-guid-a" vmGuid="guid-a" subclientId="62" subclientName="" /><records vmName="vm-guid-b" hostName="" vmGuid="guid-b" subclientId="62" subclientName="" /></EVGui_ManualDiscoverResp> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=31 attrName=VirtualMachineDiscoveryTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
records: none
log:
error SetVirtualServerInstanceProp: Setting the instance properties for ClientId[5],InstanceId[31]
error runVMInfoRefreshThread: Virtual Machine Discovery for instance [31], client [5].
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[9]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[9] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
error runVMInfoRefreshThread: Discovered Total [2] VMs, CompetitiveProtectedVMCount[7] for instance [31], client [5].
error runVMInfoRefreshThread: Getting Total VM count for instance [32], client [5].
)"},
        {"a discovery without records", {}, 16, R"(answer: none
rows:
+ APP_ClientProp id=7 componentNameId=21 attrName=VM Deleted From Hypervisor attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=21 attrName=VM Deconfigured attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=12 componentNameId=32 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
- APP_InstanceProp id=6 componentNameId=31 attrName=VMInfoProp_Datastore attrType=1 attrVal=ds-a discovery and a count created=<time> modified=0 hjpId=0
- APP_InstanceProp id=7 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp protectedVmCount="7"><records vmName="vm-guid-a" vmGuid="guid-a" subclientId="62" subclientName="" /><records vmName="vm-guid-b" hostName="" vmGuid="guid-b" subclientId="62" subclientName="" /></EVGui_ManualDiscoverResp> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=32 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=13 componentNameId=31 attrName=VMInfoProp_Datastore attrType=1 attrVal=ds-a discovery without records created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp records="" protectedVmCount="7" /> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=31 attrName=VirtualMachineDiscoveryTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=32 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=VMInfoProp_Datastore attrType=1 attrVal=ds-a discovery and a count created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp protectedVmCount="7"><records vmName="vm-guid-a" vmGuid="guid-a" subclientId="62" subclientName="" /><records vmName="vm-guid-b" hostName="" vmGuid="guid-b" subclientId="62" subclientName="" /></EVGui_ManualDiscoverResp> created=<time> modified=<time> hjpId=0
records: none
log:
error SetVirtualServerInstanceProp: Setting the instance properties for ClientId[5],InstanceId[31]
error runVMInfoRefreshThread: Virtual Machine Discovery for instance [31], client [5].
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[9]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[9] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
error runVMInfoRefreshThread: Getting Total VM count for instance [32], client [5].
)"},
        {"a node of release 15", {"guid-a"}, 15, R"(answer: none
rows:
- APP_ClientProp id=7 componentNameId=21 attrName=VM Deleted From Hypervisor attrType=9 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=7 componentNameId=21 attrName=VM Deleted From Hypervisor attrType=9 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_InstanceProp id=14 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp records="" protectedVmCount="7" /> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp records="" protectedVmCount="7" /> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=19 componentNameId=31 attrName=Discovered VM Content attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ManualDiscoverResp protectedVmCount="7"><records vmName="vm-guid-a" vmGuid="guid-a" subclientId="62" subclientName="" /></EVGui_ManualDiscoverResp> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=20 componentNameId=31 attrName=VMCountRefreshTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=31 attrName=VirtualMachineDiscoveryTime attrType=9 attrVal=<time> created=<time> modified=0 hjpId=0
records: none
log:
error runVMInfoRefreshThread: Virtual Machine Discovery for instance [31], client [5].
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[9]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[9] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
error runVMInfoRefreshThread: Discovered Total [1] VMs, CompetitiveProtectedVMCount[7] for instance [31], client [5].
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left fresh times on both instances, with which nothing would be due.
        // Deleting them makes instance 31 undiscovered again, and times() then gives instance 32
        // its age of two hours.
        sql("DELETE FROM APP_InstanceProp WHERE attrName IN ('VirtualMachineDiscoveryTime', 'VMCountRefreshTime')");
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {c.release});
        times(kVmGuest, 7200, 7200);
        answerDiscovery(c.found);
        // The value carries the name of the case, so a row shows which pass wrote it. The third
        // case has release 15, asks for no attributes and therefore leaves the row of the second
        // case as it is.
        const EVGui::InstanceProperties props = attributes({{"Datastore", "ds-" + std::string(c.name)}});
        const App::GetVSCountResp count = counts({{1, 40}, {2, 9}, {1, 42}});
        answerXml({&props, &count});
        // The snapshot comes after the preparation, so that the changes it is compared with are
        // those of the pass and not those of the statements above.
        const RowSnapshot before = RowSnapshot::take();
        runVMInfoRefreshPass();
        EXPECT_EQ(outcomeText("answer: none\n", before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// Which work a pass does for instance 31 (instance 32 was just refreshed).
TEST_F(VmInfoRefreshTest, TheDueRulesChooseDiscoveryCountOrNothing) {
    // A case gives the two ages, the interval settings and the release, which together decide the
    // work. An age of -1 for the discovery means that no time is stored at all.
    struct Case {
        const char* name;
        long discoveredAgo, countedAgo;
        const char* intervals;  // both global parameters, or null for their defaults
        int release;
        const char* line;
    };
    // Neighbouring cases differ in one point. With default intervals 1800 and 1200 seconds are too
    // young for any work, while the same ages with the interval "daily" lead to a discovery, so
    // text without digits does not fall back to the default. Ages of 7200 lead to a count at
    // release 16 and to nothing at release 15.
    const Case cases[] = {
        {"never discovered", -1, -1, nullptr, 16, "Virtual Machine Discovery for instance [31], client [5]."},
        {"discovered 2 hours ago", 7200, 7200, nullptr, 16, "Getting Total VM count for instance [31], client [5]."},
        {"30 and 20 minutes ago", 1800, 1200, nullptr, 16, "for instance [31], client [5] is skipped."},
        {"an interval text without digits", 1800, 1200, "daily", 16,
         "Virtual Machine Discovery for instance [31], client [5]."},
        {"a count due below release 16", 7200, 7200, nullptr, 15, "for instance [31], client [5] is skipped."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_InstanceProp WHERE attrName IN ('VirtualMachineDiscoveryTime', 'VMCountRefreshTime')");
        // The intervals of an earlier case would otherwise still apply to the next one, which may
        // expect the defaults. The release is set again in each round for the same reason.
        sql("DELETE FROM QZGlobalParam WHERE name LIKE '%Interval%'");
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {c.release});
        times(kVmGuest, 60, 60);
        // When this is skipped, instance 31 has no stored time, since the rows were deleted above.
        if (c.discoveredAgo >= 0) times(kVCenter, c.discoveredAgo, c.countedAgo);
        if (c.intervals)
            sql("INSERT INTO QZGlobalParam (name, value) VALUES ('VirtualMachineDiscoveryIntervalInDays', ?1), "
                "('vmCountRefreshIntervalInHours', ?1)",
                {c.intervals});
        // An empty attribute answer is enough here. The test looks for the log line that names the
        // chosen work and does not check what that work stored. The lines name instance 31, so
        // what the pass does for instance 32 has no influence.
        const EVGui::InstanceProperties props = attributes({});
        answerXml({&props});
        EvLogCapture log;
        runVMInfoRefreshPass();
        EXPECT_TRUE(log.contains(c.line));
    }
}

// A discovery without records stores its content, states and discovery
// time, but no count and no count time.
TEST_F(VmInfoRefreshTest, ADiscoveryWithoutRecordsStoresNoCount) {
    // An age of one minute keeps instance 32 out of the pass, so a count or count time found
    // afterwards could not come from it.
    times(kVmGuest, 60, 60);
    answerDiscovery({});
    const EVGui::InstanceProperties none = attributes({});
    answerXml({&none});
    runVMInfoRefreshPass();
    EXPECT_TRUE(recent(instanceProperty(kVCenter, "VirtualMachineDiscoveryTime")));
    // The content is stored even when no VM was found, as an element with empty records. A
    // discovery that found nothing thus differs from one that never took place.
    EXPECT_NE(instanceProperty(kVCenter, "Discovered VM Content"), "");
    EXPECT_EQ(instanceProperty(kVCenter, "VMCountRefreshTime"), "");
    // The reply still carries the protected count of 7, so its absence here shows that it is
    // dropped when there are no records. Client 21 is marked as deleted because its guid-a is
    // missing from the answer.
    EXPECT_EQ(clientProperty(5, "Competitive Protected VM Count"), "");
    EXPECT_EQ(clientProperty(21, "VM Deleted From Hypervisor"), "1");
}

// What a discovery found goes in one transaction: one that cannot start or
// commit is logged and stores none of it, and the instance stays due.
TEST_F(VmInfoRefreshTest, ADiscoveryThatCannotBeStoredKeepsNothing) {
    // The two faults hit different ends of the transaction: with the lock held it cannot start,
    // and with the commit refused the writes are made and must all be taken back.
    const std::pair<WriteFault, const char*> cases[] = {
        {WriteFault::heldLock(), "Failed to start a transaction for instance [31]: "},
        {WriteFault::refusedCommit(), "Failed to store the discovery of instance [31]: "},
    };
    for (const auto& [fault, line] : cases) {
        SCOPED_TRACE(fault.name);
        // These times are written before the fault is in force. The second round needs no clean-up
        // of instance 31: the first round stored nothing of it, so it is still undiscovered and
        // due.
        times(kVmGuest, 60, 60);
        const EVGui::InstanceProperties none = attributes({});
        answerXml({&none});
        EvLogCapture log;
        // The fault covers the pass alone, so that the checks below read the database under normal
        // conditions.
        underFault(fault, dbPath(), [] { runVMInfoRefreshPass(); });
        EXPECT_TRUE(log.contains(line));
        EXPECT_EQ(instanceProperty(kVCenter, "VirtualMachineDiscoveryTime"), "");
        EXPECT_EQ(instanceProperty(kVCenter, "Discovered VM Content"), "");
        EXPECT_EQ(clientProperty(5, "Competitive Protected VM Count"), "");
    }
}

// The stop switch: no instance is touched and nothing is deconfigured, but
// orphans are still marked. A failed discovery also keeps the deconfiguring
// back and leaves the instance due.
TEST_F(VmInfoRefreshTest, TheStopSwitchAndAFailedDiscoveryDeconfigureNothing) {
    settings(true);
    // One capture spans both passes. The check that no discovery was logged must therefore stand
    // before the second pass, which does log one.
    EvLogCapture log;
    runVMInfoRefreshPass();
    EXPECT_FALSE(log.contains("Virtual Machine Discovery for instance"));
    // Not even an attach reaches the node, so the switch takes effect before any session is
    // opened.
    EXPECT_TRUE(direct.received().empty());
    EXPECT_EQ(clientProperty(22, "VM Orphaned"), "1");
    EXPECT_EQ(clientProperty(22, "VM Deconfigured"), "");

    settings();
    times(kVmGuest, 60, 60);
    // Without a member server there is no node to ask, so the discovery of instance 31 fails
    // through all its tries. The line with retry Count[1] belongs to the last of them.
    memberServers({});
    runVMInfoRefreshPass();
    EXPECT_TRUE(log.contains("Failed to do Virtual Machine Discovery for instance [31], client [5], retry Count[1]."));
    EXPECT_EQ(instanceProperty(kVCenter, "VirtualMachineDiscoveryTime"), "");
    // Client 22 already has the orphan mark from the first pass and would be deconfigured after a
    // good one. That it is not shows that the failure holds this step back for the whole pass.
    EXPECT_EQ(clientProperty(22, "VM Deconfigured"), "");
}

// A proxy whose remote library refuses the attach, answers a generic
// failure, closes the session or answers no frame gives neither properties
// nor a count: none is stored and the count stays due; the discovery goes on.
TEST_F(VmInfoRefreshTest, AProxyThatRefusesOrFailsTheXmlRequestsStoresNothingOfThem) {
    KZGui::GenericResp refusal;
    refusal.setint64(KZGui::GenericRespFields::errorCode, 5);
    refusal.setstring(KZGui::GenericRespFields::errorMessage, "not licensed");
    const App::GetVSCountResp emptyCounts = counts({});
    // The trouble is a function because it changes the script of the peer, which has to happen
    // inside the loop, after the good attach answer is back in place.
    struct Case {
        std::string name;
        std::function<void()> trouble;
        const char* line;
    };
    const Case cases[] = {
        {"the remote library refuses the attach", [this] { refusesEveryAttach(direct); },
         "Failed to attach to client:[9]"},
        {"the proxy answers a failure",
         [&] {
             // Two answers are needed: the first goes to the attribute request for instance 31,
             // the second to the count request for instance 32.
             answerXml({&refusal, &refusal});
         },
         "Failed to get instance properties from client [9]. Error:[5:not licensed]"},
        // A count list, empty, in place of the properties and of the count.
        {"the proxy answers other messages",
         [&] {
             answerXml({&emptyCounts, &emptyCounts});
         },
         "Unexpected message received from client:[9]"},
        {describe(PeerFailure::HangUp), [this] { direct.fail(CKzNetwork::kXmlMessageType, PeerFailure::HangUp); },
         "Failed to receive message from client:[9]"},
        {describe(PeerFailure::Malformed), [this] { direct.fail(CKzNetwork::kXmlMessageType, PeerFailure::Malformed); },
         "Failed to receive message from client:[9]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_InstanceProp WHERE attrName IN ('VirtualMachineDiscoveryTime', 'VMCountRefreshTime')");
        // Two hours make the count of instance 32 due, while instance 31 has no times and is due
        // for a discovery. The trouble thus meets both kinds of XML request in one pass.
        times(kVmGuest, 7200, 7200);
        // The stored text is kept and compared after the pass. An unchanged stamp means that the
        // next pass will try the count again.
        const std::string counted = instanceProperty(kVmGuest, "VMCountRefreshTime");
        // The first case leaves the peer refusing every attach, which would hide the troubles of
        // the later cases. The order matters: this answer first, then the trouble, which may
        // replace it.
        direct.on(CKzNetwork::kAttachLibraryType,
                  {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
        c.trouble();
        EvLogCapture log;
        runVMInfoRefreshPass();
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains("Failed to get total VM count for instance [32], client [5]."));
        EXPECT_EQ(column("SELECT attrName FROM APP_InstanceProp WHERE modified = 0 AND attrName LIKE 'VMInfoProp_%'"),
                  std::vector<std::string>{});
        EXPECT_EQ(clientProperty(5, "vmTotalCount"), "");
        EXPECT_EQ(instanceProperty(kVmGuest, "VMCountRefreshTime"), counted);
        // The discovery does not depend on the XML session, so instance 31 still gets its
        // discovery time although its attributes could not be read.
        EXPECT_TRUE(recent(instanceProperty(kVCenter, "VirtualMachineDiscoveryTime")));
    }
}

// A discovery whose node answers its error on the first try and closes the
// session on the second (waited for the setting's minute, scaled) fails:
// nothing of the instance is stored and nothing is deconfigured.
TEST_F(VmInfoRefreshTest, ADiscoveryThatTheNodeRefusesAndFailsStoresNothing) {
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('ManualDiscoveryForVSClientTimeout', '1')");
    KZGui::GenericResp error;
    error.setint64(KZGui::GenericRespFields::errorCode, 5);
    error.setstring(KZGui::GenericRespFields::errorMessage, "vCenter refused the login");
    std::string errorXml;
    ASSERT_EQ(error.serialize(errorXml, true), 0);
    // The error travels as an item of a normal reply: its XML with a closing zero byte, under item
    // type 9002. The first word is then replaced with the reply type, as in answerDiscovery(), so
    // that it is read as the answer to the discovery block.
    std::string refusal = ClientPeer::chunk(9, 0, {{9002, errorXml + std::string(1, '\0')}}).message;
    refusal.replace(0, 4, ClientPeer::be32(kDiscoveryReply));
    // The first discovery block gets the error message and the second a closed session, so one
    // pass meets both ways of failing.
    direct.onEach(kDiscoveryBlock,
                  {{ClientPeer::raw(kDiscoveryReply, refusal)}, ClientPeer::failing(PeerFailure::HangUp)});
    times(kVmGuest, 60, 60);
    const EVGui::InstanceProperties none = attributes({});
    answerXml({&none});
    EvLogCapture log;
    runVMInfoRefreshPass();
    // The number in the line counts down: 2 after the first failure and 1 after the second. A line
    // with 0 would mean a third try, which is ruled out at the end.
    EXPECT_TRUE(log.contains("Failed to do Virtual Machine Discovery for instance [31], client [5], retry Count[2]."));
    EXPECT_TRUE(log.contains("Failed to do Virtual Machine Discovery for instance [31], client [5], retry Count[1]."));
    EXPECT_EQ(instanceProperty(kVCenter, "VirtualMachineDiscoveryTime"), "");
    EXPECT_EQ(instanceProperty(kVCenter, "Discovered VM Content"), "");
    EXPECT_EQ(clientProperty(5, "Competitive Protected VM Count"), "");
    // guid-x appears in no answer here either, but a failed discovery says nothing about which VMs
    // exist, so no client may be marked as deleted on its account.
    EXPECT_EQ(clientProperty(20, "VM Deleted From Hypervisor"), "");
    EXPECT_EQ(clientProperty(20, "VM Deconfigured"), "");
    // Two tries at most: the node got the discovery block twice.
    size_t blocks = 0;
    for (const PeerMessage& m : direct.received()) blocks += m.messageType == kDiscoveryBlock ? 1 : 0;
    EXPECT_EQ(blocks, 2u);
    EXPECT_FALSE(log.contains("retry Count[0]"));
}

// A stop asked for while a failed discovery waits for its retry ends the
// pass there: the node is not asked again and nothing is stored.
TEST_F(VmInfoRefreshTest, AStopDuringTheRetryPauseAsksTheNodeNoMore) {
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('ManualDiscoveryForVSClientTimeout', '1')");
    KZGui::GenericResp error;
    error.setint64(KZGui::GenericRespFields::errorCode, 5);
    error.setstring(KZGui::GenericRespFields::errorMessage, "vCenter refused the login");
    std::string errorXml;
    ASSERT_EQ(error.serialize(errorXml, true), 0);
    std::string refusal = ClientPeer::chunk(9, 0, {{9002, errorXml + std::string(1, '\0')}}).message;
    refusal.replace(0, 4, ClientPeer::be32(kDiscoveryReply));
    direct.onEach(kDiscoveryBlock,
                  {{ClientPeer::raw(kDiscoveryReply, refusal)}, ClientPeer::failing(PeerFailure::HangUp)});
    times(kVmGuest, 60, 60);
    const EVGui::InstanceProperties none = attributes({});
    answerXml({&none});
    // Counts the discovery blocks that the peer has received so far. It is called while the
    // refresh thread is running, to notice the first try, and again after the stop, to show that
    // no second one followed.
    auto discoveries = [this] {
        size_t n = 0;
        for (const PeerMessage& m : direct.received()) n += m.messageType == kDiscoveryBlock ? 1 : 0;
        return n;
    };
    EvLogCapture log;
    // The snapshot and the log capture must be in place before the thread starts, because its pass
    // begins at once. The thread object is also declared after them and so destroyed first, which
    // ends the thread before the objects it is observed with go away.
    const RowSnapshot before = RowSnapshot::take();
    RefreshThread refresh;
    // The node's first answer, or a bounded wait when it never comes.
    for (int n = 0; n < 2000 && discoveries() == 0; ++n) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop polls every 5 ms, up to 2000 times, which is at least 10 s. It ends soon after the
    // node has the first block, well within the 1.2 s of the retry pause, so the stop comes before
    // a second try.
    refresh.stop();
    EXPECT_EQ(discoveries(), 1u);
    EXPECT_TRUE(log.contains("Failed to do Virtual Machine Discovery for instance [31], client [5], retry Count[2]."));
    EXPECT_FALSE(log.contains("retry Count[1]"));
    // No row changes at all, not even the orphan mark of client 22 that a complete pass sets. The
    // stop therefore ends the pass before the clean-up as well.
    EXPECT_EQ(outcomeText("", before.changesTo(RowSnapshot::take())), R"(rows: none
records: none
log:
error SetVirtualServerInstanceProp: Setting the instance properties for ClientId[5],InstanceId[31]
error runVMInfoRefreshThread: Virtual Machine Discovery for instance [31], client [5].
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[9]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[9] failed.
error getVirtualServerManualDiscovery: sending xml error to gui
error runVMInfoRefreshThread: Failed to do Virtual Machine Discovery for instance [31], client [5], retry Count[2].
)");
}

// The proxy's "ChangeBlockTrackingOnVM" = "1" switches tracking on for the
// default subclient of a type-102 instance that has never been backed up.
TEST_F(VmInfoRefreshTest, ChangeTrackingGoesOnForANewType102Instance) {
    struct Case {
        const char* name;
        int type;
        bool backedUp;
        const char* line;
    };
    // The second and third cases each break one condition, first the missing backup and then the
    // type. A null line means that the log is not checked and just the flag counts.
    const Case cases[] = {
        {"type 102, no backup", 102, false,
         "Successfully enabled CBT on default subclient for ClientId[5],InstanceId[31]"},
        {"type 102, backed up", 102, true, "Skip setting CBT on default subclient for ClientId[5],InstanceId[31]"},
        {"type 101", 101, false, nullptr},
    };
    // The instance's subclient is the default one of its default backup set.
    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE instance = 31");
    // The id is looked up because the fixture assigns it. at(0) throws when the instance has no
    // subclient, which ends the test with a clear error.
    const unsigned long subclient = std::stoul(column("SELECT id FROM APP_Application WHERE instance = 31").at(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without times instance 31 is due for a discovery, and that is the work in which its
        // attributes are asked. The tracking flag is cleared too, or the one set in the first case
        // would still be on in the others.
        sql("DELETE FROM APP_InstanceProp WHERE attrName IN ('VirtualMachineDiscoveryTime', 'VMCountRefreshTime')");
        sql("DELETE FROM APP_SubClientProp");
        times(kVmGuest, 60, 60);
        InstanceTypeVirtualServer vs(kVCenter);
        ASSERT_EQ(vs.setProperty(
                      ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, std::to_string(c.type), 0)),
                  0);
        // One backup an hour ago is enough for the instance to count as backed up, which must keep
        // the pass from changing the tracking of an existing subclient.
        if (c.backedUp) {
            BackupRefTime full(1);
            full.setTime(static_cast<long>(std::time(nullptr)) - 3600);
            ASSERT_EQ(Subclient(subclient).addBackupTime(1, full), 0);
        }
        const EVGui::InstanceProperties props = attributes({{"ChangeBlockTrackingOnVM", "1"}});
        answerXml({&props});
        EvLogCapture log;
        runVMInfoRefreshPass();
        // Starting from false, a flag that was never stored reads as off. The question is asked
        // for type 102 in all cases, as that is the type the flag is stored under.
        bool enabled = false;
        VirtualServerSubclientConfiguration(subclient).isChangeTrackingEnabled(102, enabled);
        EXPECT_EQ(enabled, c.type == 102 && !c.backedUp);
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
    }
}

// Switching tracking on for the default subclient of a type-102 instance,
// with each of its reads denied in turn: a read that fails returns its code
// and stores nothing.
TEST_F(VmInfoRefreshTest, ChangeTrackingWithEachReadDeniedReturnsItsCode) {
    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE instance = 31");
    InstanceTypeVirtualServer vs(kVCenter);
    ASSERT_EQ(vs.setProperty(ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, "102", 0)), 0);
    WorldCopies world;
    // The handler is called directly and its return code becomes the answer text, so a denied read
    // is not mixed up with those of a whole pass. The same request serves for the run without
    // denial, the denied runs and the repeated calls below.
    const AnswerText request = [] {
        const long rc = VirtualizationHandlers::of(WholeApp().app()).SetVirtualServerSubclientProp(5, kVCenter);
        return xmlAnswerText(rc, "");
    };
    // Run 0 denies nothing. It gives the expected good outcome, one new flag row, and the number
    // of reads that the loop below goes through.
    const DeniedRun whole = world.run(0, request);
    EXPECT_EQ(whole.outcome, R"(answer: xml, result 0
rows:
+ APP_SubClientProp id=1 componentNameId=1 attrName=ChangeTrackingEnabled:102 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
    // The instance, its default subclient, its backup time and tracking
    // flag, and the flag's write.
    const std::map<int, std::string> expected = byRead({{{1, 2, 3, 4, 5, 6, 7}, R"(answer: xml, result -1
rows: none
records: none
)"},
                                                        {{8}, R"(answer: xml, result 23
rows: none
records: none
)"}});
    // The number is checked first because the map has entries for 1 to 8 alone: with a ninth read
    // expected.at(9) would throw. A change in the handler that adds or drops a read shows up here.
    ASSERT_EQ(whole.reads, 8);
    for (int nth = 1; nth <= whole.reads; ++nth) EXPECT_EQ(world.run(nth, request).outcome, expected.at(nth)) << nth;
    // Once on, it stays as it is.
    world.fresh();
    ASSERT_EQ(request(), xmlAnswerText(0, ""));
    // The first request switched tracking on. The second must succeed as well without writing
    // anything, so repeated discoveries do not add a new row each time.
    const RowSnapshot on = RowSnapshot::take();
    EXPECT_EQ(request(), xmlAnswerText(0, ""));
    EXPECT_TRUE(on.changesTo(RowSnapshot::take()).empty());
    // A stored flag that is no number is a failed read too.
    world.fresh();
    // The row belongs to subclient 1, the one the handler wrote to in the run without denial, and
    // "yes" is no number. The request must return the error code and leave the row as it is,
    // instead of taking it for off and writing over it.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (1, "
        "'ChangeTrackingEnabled:102', 7, 'yes', 1, 0)");
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(request(), xmlAnswerText(kEntityBadValue, ""));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

// The thread passes until it is stopped, then ends.
TEST_F(VmInfoRefreshTest, TheThreadEndsWhenStopped) {
    // With the stop switch on, the pass leaves the instances alone but still marks orphans. The
    // mark on client 22 is therefore a sign that the thread has done its work, without any traffic
    // to the node.
    settings(true);
    EvLogCapture log;
    RefreshThread refresh;
    while (clientProperty(22, "VM Orphaned") != "1") std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above ends when the mark is there, so the stop meets a thread that has really been
    // running and not one that has yet to start.
    refresh.stop();
    EXPECT_TRUE(direct.received().empty());
}

}  // namespace vm_info_refresh_test
