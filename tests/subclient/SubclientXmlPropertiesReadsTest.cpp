// The agents' XML documents of subclient settings with each read of their
// edit refused in turn.

#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace subclient_xml_properties_reads_test {

// Agent type ids that choose the configuration object and the XML writer an edit reaches. With the
// configuration read refused, the expected logs name a different object for each: fsconf for 29,
// msexconf for 53, backpack for 22, vsvrconf for 106 and edcConf for 127. The numbers also turn up
// in expected text, as appTypeId in alerts and log lines and inside the subclient names xml29,
// xml53, xml22, xml106 and xml127, so a changed value changes those strings too.
constexpr uint32_t kLinuxFs = 29, kDag = 53, kVirtualServer = 106, kEndpoint = 127, kOracle = 22;

// Builders for the request and for its XML documents. They are static and so depend on no fixture
// object, and the five that take no argument share one signature, which lets the case table hold
// them as functions. Each document builder fills nested message objects and hands only the
// outermost to serialized(); edit() then wraps the text in a request. The values set here come
// back in the expected rows, so a builder and its expected text have to change together.
class SubclientXmlPropertiesReadsTest : public SubclientEditFixture {
protected:
    // The edit of `subclient` that sends `text` as its XML item, then commits.
    static RequestItems edit(uint32_t appType, uint32_t subclient, const std::string& text) {
        // Starts from the shared agent items and names the default instance, which the successful
        // reply echoes as an InstanceEntry with id 1 and the name DefaultInstanceName. Nothing is
        // sent here. The list is only put together, so a test can send the same one repeatedly:
        // once plainly and then again for each refused read or write.
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        // The items that identify the subclient come first, the XML next and the commit last, and
        // the expected logs reflect that order: a failure while the object is being created
        // reports last item 4009, a failing XML writer or commit reports 4014. The set's time
        // takes part in creation. When APP_BackupSetName cannot be read at that point (run 24),
        // the edit is turned away as an out-of-date view, and no XML writer or commit line follows
        // in the log.
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient)
            .text(itemId(Item::XmlText), text)
            .u32(itemId(Item::SubclientCommit), 0);
        return items;
    }
    // The one place where a message object becomes request text, shared by the document builders.
    // It takes the base class by reference, so messages from the EVGui, Jov and App families all
    // pass through it without being sliced.
    static std::string serialized(const FkMessageBase& document) {
        // Runs before every serialization instead of once per suite. That way a builder can be
        // called first, alone or repeatedly, whichever test or case a filter selects, and no test
        // has to remember the set-up call.
        FkMessageBase::Initialize();
        return document.getSerializedXMLString();
    }

    // The document for the Linux agent: one link with two targets. It is stored as a single row,
    // SymbolicLinkContentAssociations, whose value is the link path, a tab, the first target, a
    // tab, the second target and a newline. If its property read is refused (run 29),
    // updateSymbolicLinkAssociations returns -1 and the edit fails without a reply.
    static std::string links() {
        // Both objects have the same type but different roles: link describes one symbolic link,
        // and all is the envelope whose list carries it. Only all is serialized, so a value set
        // directly on link counts only because link is placed in that list.
        EVGui::DiscoverSymbolicLinkResp all, link;
        // In this form of the setters the value comes first and two numbers locate the field. The
        // archive options show how the numbers surface in XML: a value set with 1 and 1 is stored
        // as the attribute f1_1. The setters on the field-name form, used for the proxies, take
        // the field first instead.
        link.setstring("/lnk", 1, 1);
        // The order of the targets is kept through to the row, where /target/a stands before
        // /target/b. Swapping them here would change attrVal in the expected texts of this case,
        // both the plain one and the successful runs with a refused read.
        link.setliststring({"/target/a", "/target/b"}, 2, 5);
        // The vector takes a copy of link at this moment, so link has to be complete by now; a
        // value set on it afterwards would not reach the document. A second link would be one more
        // element of this vector.
        all.setlistobject(std::vector<EVGui::DiscoverSymbolicLinkResp>{link}, 1, 1);
        return serialized(all);
    }
    // Wraps dagDocument() so that the case table can hold it as a function without arguments. The
    // single database db1 is also what the write test sends, against a subclient that has nothing
    // stored and then against one that has db1 and db2.
    static std::string dagDatabases() { return dagDocument({"db1"}); }
    // A DAG document naming `names`, each on server ex1.
    static std::string dagDocument(const std::vector<std::string>& names) {
        // Three levels of one type: props is the outer document, options sits inside it and
        // carries two integers and the list of databases, and each database is again a
        // SubClientProps. The setters cannot tell the levels apart by type, so attaching a value
        // to the wrong one still compiles and only shows up in the stored rows.
        Jov::SubClientProps props, options;
        // The two integers of the options are both 1, and the expected edit stores two integer
        // rows with value 1, isselectionTypeAutomatic and DAGBackupOption. They are written before
        // the databases: refusing the first write stops in setAutomaticSelectionType, the second
        // in setDAGBackupOption and only the third in setProperties.
        options.setint64(1, 1, 1);
        options.setint64(1, 2, 2);
        std::vector<Jov::SubClientProps> databases;
        // One entry per name, in the order given, so db1 and db2 give a list of two. With an empty
        // list of names the loop adds nothing and an empty vector is attached below.
        for (const std::string& name : names) {
            // Declared inside the loop, so each entry starts blank and carries nothing over from
            // the database before it.
            Jov::SubClientProps database;
            // The database name becomes part of the row's attrName: for db1 the expected row is
            // named db10x12. That name is what tells stored databases apart, which is why a
            // document without db2 leads to the removal of a row in the write test.
            database.setstring(name, 1, 1);
            // The server name ends up in the row's value, which is 3:ex1 for db1. Every database
            // made here sits on the same server, so the rows for db1 and db2 can differ only by
            // what comes from the name.
            database.setstring("ex1", 2, 5);
            // A third string, which does not appear in the expected rows: the value stored for db1
            // is 3:ex1 and holds nothing of manual-ex1. Changing the text would not be expected to
            // show in the property rows.
            database.setstring("manual-ex1", 3, 9);
            // push_back stores a copy, so all three strings have to be set before it; anything set
            // on database afterwards would be lost with the loop variable.
            databases.push_back(database);
        }
        // The list joins the options after its last entry is in, and the options join props after
        // that. Filling from the inside out keeps the result right without relying on how the
        // setters hold what they are given.
        options.setlistobject(databases, 5, 5);
        // Only props is serialized, so the options and databases reach the text solely through
        // this attachment. Without it the document would carry neither the two integers nor the
        // list.
        props.setObjectAccessor(options, 2, 2);
        return serialized(props);
    }
    // The smallest of the documents, one integer. Unlike the others it is stored as XML: the row
    // DBArchiveConfigXML holds a whole document with its XML declaration, in which the value
    // appears as f1_1 with 30. The plain edit raises no alert and logs nothing, and its audit
    // names just the client, the agent and the subclient.
    static std::string archiveOptions() {
        App::DatabaseArchiveOptions options;
        // Value first, then the two numbers that become the attribute name f1_1 in the stored
        // text. The 30 appears nowhere else in the expected rows, so it can be followed from here
        // straight to attrVal.
        options.setint64(30, 1, 1);
        return serialized(options);
    }
    // The virtual-server document: one proxy and three switches. The edit stores five rows,
    // because besides ProxyList and the three switches a VMClientGroup row appears with an empty
    // client group, although no group is set here. The rows follow the writer's order and not the
    // order of the calls below: RetainSnapSet is stored before VMCatalogFileDetailsSet, while here
    // retainSnap is set last.
    static std::string proxies() {
        namespace Fields = App::VirtualServerSubclientPropFields;
        App::VirtualServerSubclientProp props;
        KzEntities::GenericEntity proxy;
        // Id 7 set in this form is stored as halvornId 7 inside the ProxyList value. It is also
        // the text of the audit with operation 0x540001DB, which records the list before, empty,
        // and after, with this one server.
        proxy.setint64(7, 1, 1);
        // This setter form takes the field first and the value second, the reverse of the form
        // with two trailing numbers. The vector copies proxy here, so the id has to be set
        // beforehand. If the property read behind this list is refused (run 34), setProxyList
        // returns -1 and the whole edit fails.
        props.setlistobject(Fields::proxies, std::vector<KzEntities::GenericEntity>{proxy});
        // Stored as AutoDetectVMOwnerSet. Unlike the proxy list, a refused read for this switch
        // does not fail the edit: in run 35 the answer is still result 0, this one row is absent
        // and the rows after it move up, so RetainSnapSet takes id 2 instead of 3.
        props.setint64(Fields::autoDetectVMOwner, 1);
        // Stored as VMCatalogFileDetailsSet, the fourth row of the plain edit. Refusing its read
        // (run 37) drops just this row, and VMClientGroup then gets id 4 instead of 5.
        props.setint64(Fields::vmCatalogFileDetails, 1);
        // Stored as RetainSnapSet, and also the source of the log line about the Retain Snap flag.
        // That line is printed at error level even when the edit succeeds, so it belongs to the
        // expected text of good runs. Refusing the read (run 36) drops the row but not the log
        // line.
        props.setint64(Fields::retainSnap, 1);
        return serialized(props);
    }
    // The endpoint document in two parts, the associated client group and the discovery settings.
    // Three rows come of it: the group id 4, DiscoverCriteria 1 and DiscoverNamePattern lap*. The
    // parts differ in how they take a refused property read. For the group id it fails the edit
    // (run 30), while for the two discovery values the edit goes through and only the row
    // concerned is absent (runs 31 and 32).
    static std::string clientGroup() {
        namespace GroupFields = KzEntities::ClientGroupEntityFields;
        // The discovery part has the same type as the document that contains it, so the two are
        // told apart only by which one is passed to serialized(). The group part has a type of its
        // own from KzEntities.
        Jov::EDCSubClient document, discovery;
        KzEntities::ClientGroupEntity entity;
        // The id matches the client group that the read test seeds under the same number; the two
        // have to change together. It is stored as the row Associated Client Group Id with value
        // 4.
        entity.setint64(GroupFields::clientGroupId, 4);
        // The group goes in at 3, 3 and the discovery part at 2, 2, so the order of these two
        // attachments does not decide which is which. Each part is filled before it is attached.
        document.setObjectAccessor(entity, 3, 3);
        // The only 1 among the values of this document, which makes it easy to trace to the row
        // DiscoverCriteria with attrVal 1.
        discovery.setint64(1, 4, 7);
        // Stored unchanged, star included, as DiscoverNamePattern. The row is text, attrType 1,
        // whereas the group id and the criteria are stored with attrType 7.
        discovery.setstring("lap*", 1, 1);
        // A list of two integers. No expected row of this case shows 33 or 29: the stored rows are
        // the group id, the criteria and the name pattern.
        discovery.setlistint64({33, 29}, 2, 5);
        // Attached after its three values are set. Without this call the document would hold the
        // client group alone, and the two discovery rows would have no source.
        document.setObjectAccessor(discovery, 2, 2);
        return serialized(document);
    }
};

// Each XML writer's edit as it is, then with each of its reads refused in
// turn: a read the writer needs fails its item and the commit keeps nothing.
TEST_F(SubclientXmlPropertiesReadsTest, EachReadOfAnXmlEditRefusedInTurn) {
    // Needed by the endpoint case alone, whose document names group 4, but seeded ahead of the
    // loop, before a case takes its row snapshot, so the group does not appear among the reported
    // changes. The endpoint edit reads APP_ClientGroup once, in run 29. Refusing that read gives
    // outcome #3, the same as a plain edit.
    seedClientGroup(4, "laptops");
    // One agent's document with two expected texts, for the edit left alone and for its runs with
    // one read refused. The two are linked: in all five cases outcome #3 of the second text
    // repeats the first text in full. It is the outcome of reads whose refusal changes nothing, so
    // a change to the plain result has to be made in both places, and in the other successful
    // outcomes as well.
    struct Case {
        // Used only as the trace text that says which case a failure belongs to; it is not part of
        // the compared output.
        const char* what;
        // Used twice in the loop: it sets the agent type of the seeded subclient and of the
        // request, and it forms the subclient's name, xml followed by the number. The name comes
        // back in the reply, in the audits and, for some agents, in the alerts, so the type
        // reaches the expected text by several ways.
        uint32_t appType;
        // The builder and not its result, so that a document is built inside the loop, under the
        // trace of its case, and not while the table is being set up.
        std::function<std::string()> document;
        // A raw string, so the backslashes are ordinary characters: \x06 stands in the text as
        // four characters, the printed form of one byte. The entries print a four-byte id, lowest
        // byte first, then the name and a zero, so \x1F\x00\x00\x00 is 31, the set called weekly.
        // Ids 9 and 10 print as \t and \n. The line with status code 1 ends in a blank after the
        // colon, which an editor that trims line ends would remove, breaking the comparison.
        const char* stored;
        // One entry per read of the edit, in the order of the reads: its number, the table and an
        // outcome. An outcome is printed in full where it first occurs and afterwards by number
        // alone, so runs 4, 5 and 6 say just outcome #3. Changing the first of a kind therefore
        // changes what the later ones mean, and a new read early in the edit renumbers everything
        // after it. Creation times print as <time>, and the refused column prints as <read> in log
        // lines but by its real name in the reply and alert of the UMUsers run.
        const char* runs;
    };
    // The lists of refused reads share a frame. Runs 1 to 28 hit the same tables in the same order
    // for all five agents, covering the request checks, the creation of the object and the opening
    // of its configuration. The last ten belong to the commit and are also alike. What lies
    // between is the agent's own XML writer: one read for Linux and for Oracle, three for the DAG,
    // four for the endpoint and ten for the virtual server. That gives 39, 41, 39, 48 and 42 runs.
    const Case cases[] = {
        {"Unix symbolic links", kLinuxFs, links, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml29\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SymbolicLinkContentAssociations attrType=1 attrVal=/lnk\t/target/a\t/target/b\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml29)
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml29\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SymbolicLinkContentAssociations attrType=1 attrVal=/lnk\t/target/a\t/target/b\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml29)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[29]
3 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml29\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SymbolicLinkContentAssociations attrType=1 attrVal=/lnk\t/target/a\t/target/b\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml29)
4 APP_BackupSetName: outcome #3
5 APP_Application: outcome #3
6 APP_BackupSetProp: outcome #3
7 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml29\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SymbolicLinkContentAssociations attrType=1 attrVal=/lnk\t/target/a\t/target/b\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml29)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
8 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml29\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SymbolicLinkContentAssociations attrType=1 attrVal=/lnk\t/target/a\t/target/b\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
9 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml29\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SymbolicLinkContentAssociations attrType=1 attrVal=/lnk\t/target/a\t/target/b\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml29)
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
14 APP_Halvorn: outcome #3
15 APP_Client: outcome #3
16 APP_jOVType: outcome #3
17 APP_InstanceName: outcome #3
18 APP_BackupSetName: outcome #3
19 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [29] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
20 APP_BackupSetName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_Application: outcome #3
23 APP_BackupSetProp: outcome #3
24 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_InstanceName: outcome #10
27 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for fsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_SubClientProp: outcome #11
29 APP_SubClientProp: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setUnixSubclientProperties: Error [-1] returned from updateSymbolicLinkAssociations
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
30 UMBrowserSessions: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_Client: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
32 APP_Client: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
33 APP_ClientProp: outcome #14
34 APP_InstanceName: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_BackupSetName: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_Application: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_Application: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 TM_Task: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_BackupSetName: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"DAG databases", kDag, dagDatabases, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=db10x12 attrType=126 attrVal=3:ex1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53)]
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=db10x12 attrType=126 attrVal=3:ex1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[53]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53)]
3 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=db10x12 attrType=126 attrVal=3:ex1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53)]
4 APP_BackupSetName: outcome #3
5 APP_Application: outcome #3
6 APP_BackupSetProp: outcome #3
7 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=db10x12 attrType=126 attrVal=3:ex1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53)]
8 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=db10x12 attrType=126 attrVal=3:ex1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53)]
9 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=db10x12 attrType=126 attrVal=3:ex1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53)]
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
14 APP_Halvorn: outcome #3
15 APP_Client: outcome #3
16 APP_jOVType: outcome #3
17 APP_InstanceName: outcome #3
18 APP_BackupSetName: outcome #3
19 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [53] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
20 APP_BackupSetName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_Application: outcome #3
23 APP_BackupSetProp: outcome #3
24 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_InstanceName: outcome #10
27 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_SubClientProp: outcome #11
29 APP_SubClientProp: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [-1] returned from setAutomaticSelectionType
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
30 APP_SubClientProp: outcome #13
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [23] returned from setDAGBackupOption
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_SubClientProp: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [23] returned from setProperties
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
32 UMBrowserSessions: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
33 APP_Client: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
34 APP_Client: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_ClientProp: outcome #16
36 APP_InstanceName: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_BackupSetName: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 APP_Application: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_Application: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [7] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 TM_Task: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 APP_BackupSetName: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"database archive options", kOracle, archiveOptions, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml22)
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml22)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[22]
3 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml22)
4 APP_BackupSetName: outcome #3
5 APP_Application: outcome #3
6 APP_BackupSetProp: outcome #3
7 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml22)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
8 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
9 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml22)
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
14 APP_Halvorn: outcome #3
15 APP_Client: outcome #3
16 APP_jOVType: outcome #3
17 APP_InstanceName: outcome #3
18 APP_BackupSetName: outcome #3
19 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [22] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
20 APP_BackupSetName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_Application: outcome #3
23 APP_BackupSetProp: outcome #3
24 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_InstanceName: outcome #10
27 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_SubClientProp: outcome #11
29 APP_SubClientProp: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDBArchiveContentXml: Error [-1] returned from setDBArchiveConfigOptionsXML
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
30 UMBrowserSessions: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_Client: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
32 APP_Client: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
33 APP_ClientProp: outcome #14
34 APP_InstanceName: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_BackupSetName: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_Application: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_Application: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [8] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 TM_Task: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_BackupSetName: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"virtual-server proxies and options", kVirtualServer, proxies, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[106]
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
3 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
4 APP_BackupSetName: outcome #3
5 APP_Application: outcome #3
6 APP_BackupSetProp: outcome #3
7 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
8 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
9 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
14 APP_Halvorn: outcome #3
15 APP_Client: outcome #3
16 APP_jOVType: outcome #3
17 APP_InstanceName: outcome #3
18 APP_BackupSetName: outcome #3
19 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [106] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
20 APP_BackupSetName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_Application: outcome #3
23 APP_BackupSetProp: outcome #3
24 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_InstanceName: outcome #10
27 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for vsvrconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_SubClientProp: outcome #11
29 APP_Application: outcome #3
30 APP_InstanceName: outcome #3
31 APP_InstanceName: outcome #3
32 APP_Application: outcome #3
33 APP_InstanceProp: outcome #3
34 APP_SubClientProp: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setVSSubclientProperties: Error [-1] returned from setProxyList
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_SubClientProp: outcome #13
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
36 APP_SubClientProp: outcome #14
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
37 APP_SubClientProp: outcome #15
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
38 APP_SubClientProp: outcome #16
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00xml106\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=9 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=RetainSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMCatalogFileDetailsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml106)
  messageId=0x5400029C text=0x5400029C (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x5400029C (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029C argumentType=11 sequence=1 text=Enabling
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029C (Enabling)]
39 UMBrowserSessions: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 APP_Client: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 APP_Client: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
42 APP_ClientProp: outcome #18
43 APP_InstanceName: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
44 APP_BackupSetName: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
45 APP_Application: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
46 APP_Application: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error IsSubClientCoverdBySchedule: cannot find record for id = [9] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
47 TM_Task: outcome #24
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
48 APP_BackupSetName: outcome #25
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records:
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
log:
error EvSubClient::setVSSubclientProperties: Retain Snap flag: [true]
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"an endpoint's client group and discovery", kEndpoint, clientGroup, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[127]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
3 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
4 APP_BackupSetName: outcome #3
5 APP_Application: outcome #3
6 APP_BackupSetProp: outcome #3
7 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
8 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
9 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
14 APP_Halvorn: outcome #3
15 APP_Client: outcome #3
16 APP_jOVType: outcome #3
17 APP_InstanceName: outcome #3
18 APP_BackupSetName: outcome #3
19 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [127] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
20 APP_BackupSetName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_Application: outcome #3
23 APP_BackupSetProp: outcome #3
24 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_InstanceName: outcome #10
27 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for edcConf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_SubClientProp: outcome #11
29 APP_ClientGroup: outcome #3
30 APP_SubClientProp: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setEDCSubclientProperties: Error [-1] returned from setAssociatedClientGroupId
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_SubClientProp: outcome #13
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverNamePattern attrType=1 attrVal=lap* created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
32 APP_SubClientProp: outcome #14
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00xml127\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=10 attrName=Associated Client Group Id attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=10 attrName=DiscoverCriteria attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml127)
  messageId=0x53000366 text=0x53000366 (, )
  messageId=0x53000363 text=0x53000363 (xml127)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=127 instanceId=1 backupsetId=31 subclientId=10 whomId=1 comments=0x53000366 (, )\n0x53000363 (xml127)
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000366 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000363 argumentType=11 sequence=2 text=xml127
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [127] user [1] [0x53000366 (, ); 0x53000363 (xml127)]
33 UMBrowserSessions: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
34 APP_Client: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_Client: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_ClientProp: outcome #16
37 APP_InstanceName: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 APP_BackupSetName: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_Application: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 APP_Application: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [10] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 TM_Task: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
42 APP_BackupSetName: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    // The cases share one database, and the subclient rows they add stay: the ids run 6, 7, 8, 9
    // and 10 in table order. Replies, audits, alerts and rows quote them, so moving, adding or
    // removing a case shifts the ids in all later ones. Property rows do not stay, since the first
    // new row of each case has id=1 again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For Linux this gives a subclient named xml29 with id 6. The row is added before the
        // helper for the refused runs and the snapshot below exist, so it is there for all runs of
        // the case and is not listed among the changes.
        const uint32_t subclient = subclientRow(c.appType, "xml" + std::to_string(c.appType));
        // Built once and left constant, so the plain edit and the refused runs send exactly the
        // same items. Differences between their outcomes then come from the refused read and not
        // from the request.
        const RequestItems items = edit(c.appType, subclient, c.document());
        // Has to be created before the plain edit is sent. The expected runs add the same property
        // rows as that edit, again beginning at id=1, so they start from a state without its rows.
        // Made after the plain send, the helper would meet a subclient whose settings are already
        // stored, and an edit that repeats stored values need not write the same rows.
        ReadsDeniedInTurn runs;
        // Taken after the subclient row is added and before the edit is sent, so the difference
        // holds only what the edit itself changed.
        const RowSnapshot before = RowSnapshot::take();
        // A statement of its own, so the edit is finished before the second snapshot is taken.
        // Were the send written as an argument of wholeOutcome(), C++ would not fix which argument
        // is evaluated first, and the snapshot could be taken too early. In the answer the two
        // codes run opposite ways: a good edit has result 0 with status code 1, a refused one
        // result 1 with status code 0 or no reply.
        const std::string answer = answerText(send(items));
        // Compares reply, rows, records and log in one text. All five edits write an audit with
        // operation 0x54000115 naming client, agent and subclient. The DAG, virtual-server and
        // endpoint edits add messages to that audit and raise an alert, condition 7, with the same
        // messages. The alert is also logged at error level, so an error line in this text does
        // not mean that the edit failed.
        EXPECT_EQ(wholeOutcome(answer, before.changesTo(RowSnapshot::take())), c.stored);
        // Refusals fall into three kinds. Some change only what is reported: run 2 and run 7 add a
        // log line, run 8 leaves the subclient's name blank in the audit and run 9 the client's.
        // Some drop a single optional row, as with the virtual-server switches and the discovery
        // values. The rest fail the edit with no rows kept. Records can outlive a failed edit: the
        // UMUsers run leaves an alert, and a virtual-server commit that fails keeps the audit of
        // the member servers.
        EXPECT_EQ(runs.outcomes([&] { return answerText(send(items)); }), c.runs);
    }
}

// The DAG document with each of its writes refused in turn, on a fresh
// subclient and on one whose stored databases include one the document no
// longer names: each refused write fails the edit whole and keeps nothing.
TEST_F(SubclientXmlPropertiesReadsTest, EachWriteOfTheDagDocumentRefused) {
    // One subclient serves both halves of the test. In the first half it has no DAG settings
    // stored, in the second it holds two databases.
    const uint32_t subclient = subclientRow(kDag, "dag");
    // Names db1 only. That is a first-time edit for the empty subclient and a shortened list for
    // the one that later holds db1 and db2, so the same request leads to different writes.
    const RequestItems items = edit(kDag, subclient, dagDatabases());
    // Refers to items instead of copying it. Both halves call this one function, so what differs
    // between them is the stored state alone.
    auto sent = [&] { return send(items); };
    {
        // Lives only inside this block, so it is gone before the set-up edit below is sent for
        // real; the second half makes its own copy from the state that edit leaves.
        WorldCopies world;
        // The callback renews the world for the attempts, so an attempt does not build on rows
        // left by another. The empty subclient needs three writes, and each stops in a different
        // step: the selection type, the backup option, then the databases. The error is 19 in all
        // of them, where a refused read gave -1 or 23 in the same steps. When the second or third
        // write is refused the earlier ones have already been made, and rows: none shows that they
        // are rolled back.
        EXPECT_EQ(outcomesWithEachWriteRefused(sent, [&] { world.fresh(); }), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [19] returned from setAutomaticSelectionType
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [19] returned from setDAGBackupOption
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
writes 3:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [19] returned from setProperties
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
    }
    // The set-up edit has to succeed, since the second half depends on stored rows for db1 and
    // db2. ASSERT ends the test here if it fails; otherwise the expected text below would be
    // compared against an empty subclient, whose first write is a different one.
    ASSERT_EQ(send(edit(kDag, subclient, dagDocument({"db1", "db2"}))).result, 0);
    // Puts modified back to 0 on all property rows, the value that newly added rows show in the
    // expected texts of the read test, so the stored settings start the second half in that state.
    sql("UPDATE APP_SubClientProp SET modified = 0");
    // The request quotes kWeeklyTime as the set's time, and creation checks that time. Should the
    // set-up edit have moved it on, the next edit would be turned away as out of date before it
    // reached the DAG writer, and no write of the document could be refused. The statement covers
    // all backup sets, not just the weekly one.
    sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    // Created only now, after the set-up edit and the two updates, so that the attempts start from
    // the subclient with both databases and the restored times.
    WorldCopies world;
    // Only one write is left to refuse. The selection type, the backup option and db1 are already
    // stored with the values the document gives, so nothing is written for them; the row of db2,
    // which the document no longer names, has to go, and that is removeProperty. Its failure ends
    // the edit like the others, with no reply and no rows changed, so db2 stays stored.
    EXPECT_EQ(outcomesWithEachWriteRefused(sent, [&] { world.fresh(); }), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDAGSubclientProperties: Error [19] returned from removeProperty
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

}  // namespace subclient_xml_properties_reads_test
