// A list written item by item gives the text of the whole message.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/FkXmlListWriter.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_list_writer_test {

namespace R = Api::GetOperationWindowRespFields;
namespace W = Api::OperationWindowFields;

// Gives a window with attributes and a nested list, so an item's text has depth. The start time
// follows from the id: window 2 has one interval that starts at 120.
Api::OperationWindow window(int64_t id, const std::string& name) {
    Api::OperationWindow w;
    w.setint64(W::ruleId, id);
    w.setstring(W::name, name);
    Api::DayAndTime interval;
    interval.setint64(Api::DayAndTimeFields::startTime, id * 60);
    // The second argument has the list made when the message does not hold it yet; the interval is
    // complete before it goes in.
    w.getlistobject<Api::DayAndTime>(W::intervals, true)->push_back(interval);
    return w;
}

// The response around the list: its header before it, its generic response
// after, an undefined number that is an attribute.
Api::GetOperationWindowResp around(bool header, bool generic, bool number) {
    // Each flag adds one part and leaves the others unset, so a case can put the list first, last
    // or between other fields.
    Api::GetOperationWindowResp resp;
    if (generic) {
        // The error text holds the characters that must be escaped, so the part written behind the
        // list is checked for its escaping too.
        resp.getObjectAccessor<Api::GenericResp>(true, R::response)->setint64(Api::GenericRespFields::errorCode, 3);
        resp.getObjectAccessor<Api::GenericResp>(true, R::response)
            ->setstring(Api::GenericRespFields::errorString, "a <b> & \"c\"");
    }
    // Set by plain numbers and not by a field of the class. Being an attribute, it belongs in the
    // response's start tag, ahead of the items' text, even though its case places it after the
    // list.
    if (number) resp.setint64(77, 9, 9);
    if (header)
        resp.getProcessinginstructioninfo(true)
            ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, 5);
    return resp;
}

TEST(XmlListWriter, WritesTheTextOfTheWholeMessage) {
    // A message of a class other than the list's own. It stands between two windows in the mixed
    // case, which shows that the writer takes it and goes on with the next item as the whole
    // message does.
    KzEntities::GenericEntity stranger;
    stranger.setint64(KzEntities::GenericEntityFields::clientId, 4);
    // The vector holds FkMessageBase by value, so just the base part of each window is kept. The
    // comparison therefore needs the class and the fields to live in that base.
    const std::vector<FkMessageBase> some = {window(1, "one"), window(2, "two & <three>")};
    const std::vector<FkMessageBase> mixed = {window(1, "one"), stranger, window(3, "")};
    const struct {
        const char* what;
        std::vector<FkMessageBase> items;
        bool listSet, header, generic, number;
    } cases[] = {
        {"no item, the list unset", {}, false, false, true, false},
        {"no item, the list set", {}, true, true, true, true},
        {"items alone", some, false, false, false, false},
        {"items between the header and the response", some, false, true, true, false},
        {"items with an attribute after them", some, true, false, true, true},
        {"an item of another class", mixed, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Api::GetOperationWindowResp resp = around(c.header, c.generic, c.number);
        // A list that is set but empty and a list never set are separate cases, since the message
        // may hold either when the writer finishes it.
        if (c.listSet) resp.getlistobject<Api::OperationWindow>(R::windows, true);
        // Copied after the header, the error part and the empty list are in place but before any
        // item. The response itself must stay without the items, or they would be written once
        // from it and once from the writer.
        Api::GetOperationWindowResp whole = resp;
        // Skipped without items, so in the first case the compared message has a list that was not
        // touched.
        if (!c.items.empty()) whole.setlistobject(c.items, R::windows.pos, R::windows.num);
        std::string expected;
        ASSERT_EQ(whole.serialize(expected), 0);

        FkXmlListWriter list(R::windows);
        for (const FkMessageBase& item : c.items) ASSERT_EQ(list.add(item), 0);
        EXPECT_EQ(list.count(), c.items.size());
        // The text already in the answer must be gone afterwards: finish replaces it and does not
        // append.
        std::string out = "earlier";
        ASSERT_EQ(list.finish(resp, out), 0);
        EXPECT_EQ(out, expected);
    }
}

// An answer within what a thread keeps is made with room behind it for the
// declaration a reader of a procedure's document puts in front of it, so
// that it goes in without another copy of the text.
TEST(XmlListWriter, AnAnswerHasRoomForADeclaration) {
    // The declaration is 39 characters long, so that much must be free behind the text.
    const std::string declaration = "<?xml version='1.1' encoding='utf-8' ?>";
    // One item gives a short answer and 20000 a long one, so the room cannot come merely from how
    // a small string happens to be allocated.
    for (int count : {1, 20000}) {
        FkXmlListWriter list(R::windows);
        for (int i = 0; i < count; ++i) ASSERT_EQ(list.add(window(i, "window " + std::to_string(i))), 0);
        std::string out;
        // The last argument leaves the declaration out of the text, which is why another can be
        // put in front.
        ASSERT_EQ(list.finish(Api::GetOperationWindowResp(), out, true), 0);
        // A std::string takes an insertion without a new allocation as long as the new size stays
        // within its capacity. The capacity is compared and not the address, so nothing needs to
        // be inserted here.
        EXPECT_GE(out.capacity(), out.size() + declaration.size()) << count;
    }
}

TEST(XmlListWriter, ClearedItemsAreNotWritten) {
    FkXmlListWriter list(R::windows);
    ASSERT_EQ(list.add(window(1, "dropped")), 0);
    // Clearing drops the item's text but not the writer's field, so the same writer takes the next
    // item for the same list.
    list.clear();
    ASSERT_EQ(list.add(window(2, "kept")), 0);
    std::string out;
    ASSERT_EQ(list.finish(Api::GetOperationWindowResp(), out), 0);
    Api::GetOperationWindowResp whole;
    // The compared message holds just the item added after the clearing, so any rest of the
    // dropped one would show as a difference.
    whole.setlistobject(std::vector<Api::OperationWindow>{window(2, "kept")}, R::windows.pos, R::windows.num);
    EXPECT_EQ(out, whole.getSerializedXMLString());
}

TEST(XmlListWriter, AFailedEncodingLeavesTheAnswerAsItWas) {
    const FkMessageBase unknown(9999, 9999);
    const Api::OperationWindow one = window(1, "one");
    const Api::GetOperationWindowResp response;
    const Api::GenericResp other;
    const struct {
        const char* what;
        // Says during which of the two steps the hook makes encoding fail. With both false, the
        // failure has to come from the field, the item or the message.
        bool failAdd, failFinish;
        FkField field;
        // Both references name locals declared above the table, which outlive it.
        const FkMessageBase& item;
        const FkMessageBase& message;
        int rc;
    } cases[] = {
        {"encoding fails while adding", true, false, R::windows, one, response, FkError::SerializeFailed},
        {"encoding fails at the end", false, true, R::windows, one, response, FkError::SerializeFailed},
        {"a field that is not a list of messages", false, false, R::response, one, response, FkError::UnknownClass},
        {"an item of a class no set defines", false, false, R::windows, unknown, response, FkError::UnknownClass},
        {"a message of a class no set defines", false, false, R::windows, one, unknown, FkError::UnknownClass},
        {"a message of another class than the list's", false, false, R::windows, one, other, FkError::UnknownClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FkXmlListWriter list(c.field);
        FkMessageTestHooks::failSerialize(c.failAdd);
        // The result is left aside on purpose: a caller that ignores it must still learn of the
        // failure from finish.
        list.add(c.item);
        // This also ends a failure set for the adding. In the first case encoding works again by
        // now, yet finish must answer SerializeFailed, so the writer has to remember what went
        // wrong earlier.
        FkMessageTestHooks::failSerialize(c.failFinish);
        std::string out = "kept";
        EXPECT_EQ(list.finish(c.message, out), c.rc);
        // The hook stays as it was last set, so it is put back before the next case or another
        // test encodes something.
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(out, "kept");
    }
}

namespace S = App::IdentityServerFields;
namespace O = App::UMDSProviderShortNameFields;
namespace P = App::UMDSProviderFields;

// An identity server with its texts, numbers and owner; without an owner id
// the owner is an empty message.
struct Server {
    // The tables below fill these members by position: name, host, id, kind and then the owner's
    // id, which may be left out.
    std::string name, host;
    int64_t id, kind;
    int64_t ownerId = 0;

    // Sets the owner first and the host name last, while write goes the other way round. The texts
    // still have to agree, since a message puts its fields in order by itself and an item does
    // not.
    App::IdentityServer message() const {
        App::IdentityServer server;
        // Made even when there is no owner id, because an empty owner is still written as an
        // element. The other method opens the child in that case too.
        auto* owner = server.getObjectAccessor<App::UMDSProviderShortName>(true, S::owner);
        if (ownerId) owner->setint64(O::providerId, ownerId);
        server.setstring(S::name, name);
        server.setint64(S::id, id);
        server.setint64(S::kind, kind);
        server.setstring(S::hostName, host);
        return server;
    }
    void write(FkXmlListWriter& list) const {
        FkXmlListWriter::Item item = list.item();
        // These calls must follow the positions of the fields, and all of them must come before
        // the child. Moving one would fail the whole list with SerializeFailed.
        item.text(S::name, name).number(S::id, id).number(S::kind, kind).text(S::hostName, host);
        FkXmlListWriter::Item owner = item.child(S::owner);
        if (ownerId) owner.number(O::providerId, ownerId);
        // The child is ended before the item that holds it, so the elements close from the inside
        // out.
        owner.end();
        item.end();
    }
};

// Items written from their values give the text of the messages they stand
// for: alone, between items added as messages, after the items the
// message's own list holds and before its other fields, and when they hold
// more text than a thread keeps for lists (the thread's next list then
// starts with room for as much), and when their texts hold what XML cannot
// (written U+FFFD, as the message writes them).
TEST(XmlListWriter, ItemsWrittenFromTheirValuesAreTheirMessages) {
    // The values are chosen for their edges: an empty name, a negative id, the largest and
    // smallest 64-bit numbers, markup characters, and a tab, which a reader would turn into a
    // space if it stood bare in an attribute.
    const std::vector<Server> few = {
        {"one", "h1.test", 1, 2, 0}, {"two & <\"three\">", "", -5, 1, 7}, {"", "x\ty", INT64_MAX, INT64_MIN, 9}};
    // Broken input stands beside good input: a NUL kept by the explicit length, a lead byte cut
    // off at the end, U+FFFF, a byte UTF-8 does not use, and control characters. The valid
    // two-byte and three-byte characters next to them must come through unchanged.
    const std::vector<Server> unwritable = {{std::string("a\0b", 3), "caf\xc3", 1, 2, 0},
                                            {"\x01 \xef\xbf\xbf", "\xc3\xa9\xff", 2, 1, 7},
                                            {"plain", "\xe4\xb8\xad\x1f", 3, 1, 0}};
    std::vector<Server> longOnes;
    // Six names of 4 MiB each make about 24 MiB of text for one list.
    for (int64_t id = 1; id <= 6; ++id)
        longOnes.push_back({std::string(4 << 20, 'n') + std::to_string(id), "h", id, 2, id});
    // A seventh, short server. In the case with six of the message's own, it is the only one the
    // writer writes, behind all the long text.
    longOnes.push_back({"short & last", "", 7, 1});
    // The order of the cases matters: the long list after a long one and the short list after a
    // long one depend on what the case before them left on this thread.
    const struct {
        const char* what;
        const std::vector<Server>& servers;
        size_t own;  // servers in the message's own list
        bool added;  // every second written as a message
        bool error;  // the response's error part set
    } cases[] = {
        {"from values alone", few, 0, false, false},
        {"between items added as messages", few, 0, true, false},
        {"after the message's own items, before its error part", few, 1, false, true},
        {"the message's own items alone", few, 3, false, false},
        {"more text than a thread keeps", longOnes, 1, false, true},
        {"a long list after a long one", longOnes, 0, true, false},
        {"the message's own long items, one written", longOnes, 6, false, true},
        {"a short list after a long one", few, 0, false, false},
        {"texts XML cannot hold", unwritable, 0, false, false},
        {"texts XML cannot hold, between items added as messages", unwritable, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        App::GetIdentityServersResponse response;
        if (c.error)
            response.getObjectAccessor<App::GenericEntityResponse>(true, App::GetIdentityServersResponseFields::error)
                ->setint64(App::GenericEntityResponseFields::errorCode, 4);
        // Taken before any server goes into either message, so this one can receive all of them
        // while the response receives just its own.
        App::GetIdentityServersResponse whole = response;
        auto* list =
            whole.getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, true);
        for (const Server& server : c.servers) list->push_back(server.message());
        std::string expected;
        ASSERT_EQ(whole.serialize(expected), 0);

        FkXmlListWriter writer(App::GetIdentityServersResponseFields::identityServers);
        // Each server goes one of three ways by its index. With one own and every second added,
        // server 0 goes into the response, server 1 is added as a message and server 2 is written
        // from its values. The order in the text must still be 0, 1, 2.
        for (size_t i = 0; i < c.servers.size(); ++i) {
            if (i < c.own)
                response
                    .getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, true)
                    ->push_back(c.servers[i].message());
            else if (c.added && i % 2 == 1)
                ASSERT_EQ(writer.add(c.servers[i].message()), 0);
            else
                c.servers[i].write(writer);
        }
        // The message's own items are not counted: seven long servers with one own give 6.
        EXPECT_EQ(writer.count(), c.servers.size() - c.own);
        std::string out = "earlier";
        ASSERT_EQ(writer.finish(response, out), 0);
        EXPECT_EQ(out, expected);
        // Equal texts could share the same fault, so the result is also checked by itself. This
        // matters most for the names XML cannot hold.
        EXPECT_EQ(xmlFault(out), "");
    }
}

namespace Cert = GuiServer::CertificateFields;
namespace Listed = GuiServer::ClientCertificateFields;

// The numbers follow from the id, so entries differ in more than their name: id 2 gives client 20
// and status 2, id 3 gives client 30 and status 0.
GuiServer::ClientCertificate certificate(int64_t id, const std::string& name) {
    GuiServer::ClientCertificate entry;
    entry.setint64(Listed::certificateId, id);
    entry.setint64(Listed::clientId, id * 10);
    entry.setstring(Listed::clientName, name);
    entry.setint64(Listed::status, id % 3);
    return entry;
}

// A list in a message field of the message finished with that field is
// written inside it, as the whole message writes it: the field made when the
// message does not hold it, between the field's own numbers and texts and
// after its own items, and past what a thread keeps for lists. A holder that
// is no message field of the message's class, or whose class does not hold
// the list, fails the list and leaves the answer as it was.
TEST(XmlListWriter, AListInAMessageFieldIsWrittenInsideIt) {
    // The third name holds a control character and a lead byte followed by a parenthesis, so
    // replacing what XML cannot hold is covered inside the field as well.
    std::vector<GuiServer::ClientCertificate> few = {certificate(1, "one"), certificate(2, "two & <\"three\">"),
                                                     certificate(3, "\x01 \xc3(")};
    std::vector<GuiServer::ClientCertificate> longOnes;
    // Six names of 3 MiB each, about 18 MiB together.
    for (int64_t id = 1; id <= 6; ++id)
        longOnes.push_back(certificate(id, std::string(3 << 20, 'n') + std::to_string(id)));
    const struct {
        const char* what;
        const std::vector<GuiServer::ClientCertificate>& items;
        bool holder;  // the message holds the field
        // Above 0 only where the holder is set: putting an own item into the response makes the
        // field, which would defeat the case that wants it missing.
        size_t own;   // items in the field's own list
        bool fields;  // the field's numbers and text set
    } cases[] = {
        {"the field made", few, false, 0, false},
        {"the field there, empty", few, true, 0, false},
        {"between the field's numbers and its text", few, true, 0, true},
        {"after the field's own items", few, true, 1, true},
        {"the field's own items alone", few, true, 3, false},
        {"more text than a thread keeps", longOnes, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuiServer::CertificateResp response;
        if (c.holder) {
            auto* held =
                response.getObjectAccessor<GuiServer::Certificate>(true, GuiServer::CertificateRespFields::certificate);
            // These values surround the list in the text, so the writer must find the place inside
            // the field and not just its start or end.
            if (c.fields) {
                held->setint64(Cert::clientRotation, 30);
                held->setint64(Cert::builtinRefused, 1);
                held->setstring(Cert::bundle, "a <bundle>");
            }
        }
        GuiServer::CertificateResp whole = response;
        // Gives the field already copied from the response, or makes it. In the first case only
        // this message has it, and the writer must come to the same text from a response without
        // it.
        auto* list =
            whole.getObjectAccessor<GuiServer::Certificate>(true, GuiServer::CertificateRespFields::certificate)
                ->getlistobject<GuiServer::ClientCertificate>(Cert::certificates, true);
        // All items go in here, the response's own ones included. The copy was made before those
        // were put into the response, so none appears twice.
        list->insert(list->end(), c.items.begin(), c.items.end());
        std::string expected;
        ASSERT_EQ(whole.serialize(expected), 0);

        FkXmlListWriter writer(Cert::certificates);
        for (size_t i = 0; i < c.items.size(); ++i) {
            if (i < c.own)
                response.getObjectAccessor<GuiServer::Certificate>(true, GuiServer::CertificateRespFields::certificate)
                    ->getlistobject<GuiServer::ClientCertificate>(Cert::certificates, true)
                    ->push_back(c.items[i]);
            else
                ASSERT_EQ(writer.add(c.items[i]), 0);
        }
        std::string out = "earlier";
        // This form of finish names the message field that holds the list; the writer itself was
        // made with the list's field in that inner class.
        ASSERT_EQ(writer.finish(response, GuiServer::CertificateRespFields::certificate, out), 0);
        EXPECT_EQ(out, expected);
        EXPECT_EQ(xmlFault(out), "");
    }
    const struct {
        const char* what;
        // Bound to temporaries made in the table's braces. Such a reference member keeps its
        // temporary alive as long as the table, so the loop may use it.
        const FkMessageBase& message;
        FkField holder;
    } refused[] = {
        {"a field of another class than the message's", GuiServer::CertificateResp(), R::response},
        {"a field that is no message", GuiServer::Certificate(), Cert::bundle},
        {"a field whose class does not hold the list", Api::GetOperationWindowResp(), R::response},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        FkXmlListWriter writer(Cert::certificates);
        // A good item is added first, so the refusal can only come from the holder given at the
        // end.
        ASSERT_EQ(writer.add(certificate(1, "one")), 0);
        std::string out = "kept";
        EXPECT_EQ(writer.finish(c.message, c.holder, out), FkError::UnknownClass);
        EXPECT_EQ(out, "kept");
    }
}

// Bytes are written in base64, as the message writes them; without the
// declaration the text is the message's without it.
TEST(XmlListWriter, BytesFromValuesAreBase64) {
    // The length is given because the first byte is NUL; without it the string would be empty.
    // Eleven bytes: four binary ones, a space and six letters.
    const std::string sealed("\0\x01\xfe\xff sealed", 11);
    App::UMDSProvider provider;
    provider.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setstring(O::providerName, "p");
    provider.setstring(P::hostName, "h");
    provider.setbstring(P::sealedPassword, sealed);
    provider.setint64(P::port, 389);
    EVGui::UMDSProviderListResp whole;
    whole.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, true)->push_back(provider);
    std::string expected;
    // With true, the message leaves out its declaration, as finish does below with the same
    // argument.
    ASSERT_EQ(whole.serialize(expected, true), 0);

    FkXmlListWriter list(EVGui::UMDSProviderListRespFields::providers);
    FkXmlListWriter::Item item = list.item();
    // The bytes are handed over as they are and the writer encodes them. The order is again that
    // of the fields' positions, not the order in which the message above was filled.
    item.text(P::hostName, "h").bytes(P::sealedPassword, sealed).number(P::port, 389);
    // The child is a temporary that lives until the end of this statement, so it is filled and
    // ended in one chain.
    item.child(P::shortName).text(O::providerName, "p").end();
    item.end();
    std::string out;
    ASSERT_EQ(list.finish(EVGui::UMDSProviderListResp(), out, true), 0);
    EXPECT_EQ(out, expected);
}

// A password is written with its encryption type, and a message-list field
// of an item as its items one after another, as the messages write them (a
// group without members holds no list).
TEST(XmlListWriter, PasswordsAndListItemsFromValuesAreTheirMessages) {
    namespace Info = EVGui::SnapInfoFields;
    namespace Login = Common::UserPasswordFields;
    namespace Group = App::ServerGroupFields;
    // The type serves twice, as the password's encryption type and as the host id. An empty
    // password and a negative type are among the values.
    const struct {
        std::string user, password;
        int type;
    } logins[] = {{"root", "AAAsealed", 1}, {"", "", 3}, {"a & <b>", "p\"w'd\t&", -2}};
    EVGui::GetSnapInfoListResp snaps;
    FkXmlListWriter infos(EVGui::GetSnapInfoListRespFields::snapInfos);
    for (const auto& login : logins) {
        // The reference points into the list and is used only within this round, because the next
        // emplace_back may move the entries.
        EVGui::SnapInfo& info =
            snaps.getlistobject<EVGui::SnapInfo>(EVGui::GetSnapInfoListRespFields::snapInfos, true)->emplace_back();
        info.setint64(Info::controlHostId, login.type);
        FkMessageBase& account = *info.getObjectAccessor(true, Info::userPassword);
        account.setstring(Login::userName, login.user);
        // The text and its type are set as one value here, while the item takes them as two
        // arguments of one call.
        account.setpstringobject(Login::password, FkProtectedText{login.password, login.type});
        info.setstring(Info::hostName, login.user);
        FkXmlListWriter::Item item = infos.item();
        item.number(Info::controlHostId, login.type).text(Info::hostName, login.user);
        item.child(Info::userPassword)
            .text(Login::userName, login.user)
            .password(Login::password, login.password, login.type)
            .end();
        item.end();
    }
    std::string expected, out;
    ASSERT_EQ(snaps.serialize(expected), 0);
    ASSERT_EQ(infos.finish(EVGui::GetSnapInfoListResp(), out), 0);
    EXPECT_EQ(out, expected);

    // Three members, none and one: a list field repeated, absent and single.
    const std::vector<std::vector<int64_t>> members = {{3, 4, 5}, {}, {7}};
    App::GetServerListResp groups;
    FkXmlListWriter list(App::GetServerListRespFields::groups);
    for (size_t i = 0; i < members.size(); ++i) {
        App::ServerGroup& group =
            groups.getlistobject<App::ServerGroup>(App::GetServerListRespFields::groups, true)->emplace_back();
        group.setint64(Group::id, static_cast<int64_t>(i));
        group.setstring(Group::name, "group & " + std::to_string(i));
        FkXmlListWriter::Item item = list.item();
        item.number(Group::id, static_cast<int64_t>(i)).text(Group::name, "group & " + std::to_string(i));
        // Asking for the list with true would set it even without members, so it is left alone for
        // the empty group, just as the item then gets no child.
        if (!members[i].empty()) {
            auto* clients = group.getlistobject<App::Clients>(Group::clients, true);
            for (int64_t client : members[i]) {
                clients->emplace_back().setint64(App::ClientsFields::clientId, client);
                // Each member is a child of its own with the same field, opened and ended before
                // the next. A list field may repeat like this; a plain message field may not, as
                // the next test shows.
                item.child(Group::clients).number(App::ClientsFields::clientId, client).end();
            }
        }
        item.end();
    }
    // Both strings still hold the texts of the first half, so this comparison also needs them to
    // be replaced.
    ASSERT_EQ(groups.serialize(expected, true), 0);
    ASSERT_EQ(list.finish(App::GetServerListResp(), out, true), 0);
    EXPECT_EQ(out, expected);
}

// A field the item's class does not hold, of another kind, or out of
// position order or after a child, fails the list: its end answers the
// failure and leaves the answer as it was.
TEST(XmlListWriter, AnItemFromWrongValuesFailsTheList) {
    using Write = void (*)(FkXmlListWriter::Item&);
    const struct {
        const char* what;
        Write write;
        // WrongClass answers a field that does not fit the class or the kind of value,
        // SerializeFailed one that fits but comes at the wrong time.
        int rc;
    } cases[] = {
        {"a field of another class", [](FkXmlListWriter::Item& i) { i.text(P::hostName, "h"); }, FkError::WrongClass},
        {"a number for a text", [](FkXmlListWriter::Item& i) { i.number(S::name, 1); }, FkError::WrongClass},
        {"a text for bytes", [](FkXmlListWriter::Item& i) { i.bytes(S::name, "b"); }, FkError::WrongClass},
        {"a text for a password", [](FkXmlListWriter::Item& i) { i.password(S::name, "p", 1); }, FkError::WrongClass},
        {"a message child twice",
         [](FkXmlListWriter::Item& i) {
             i.child(S::owner).end();
             i.child(S::owner).end();
         },
         FkError::SerializeFailed},
        {"a child that is a number", [](FkXmlListWriter::Item& i) { i.child(S::id).end(); }, FkError::WrongClass},
        {"a child of another class", [](FkXmlListWriter::Item& i) { i.child(P::shortName).end(); },
         FkError::WrongClass},
        {"out of position order", [](FkXmlListWriter::Item& i) { i.number(S::kind, 1).number(S::id, 2); },
         FkError::SerializeFailed},
        {"the same field twice", [](FkXmlListWriter::Item& i) { i.number(S::id, 1).number(S::id, 2); },
         FkError::SerializeFailed},
        {"an attribute after a child",
         [](FkXmlListWriter::Item& i) {
             i.child(S::owner).end();
             i.number(S::id, 2);
         },
         FkError::SerializeFailed},
        {"a field of the child's class on the item", [](FkXmlListWriter::Item& i) { i.number(O::providerId, 1); },
         FkError::WrongClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FkXmlListWriter list(App::GetIdentityServersResponseFields::identityServers);
        // Good items stand before and after the bad one: what was written earlier must not reach
        // the answer, and what follows must not clear the failure.
        Server{"before", "", 1, 1}.write(list);
        FkXmlListWriter::Item item = list.item();
        c.write(item);
        // The item is still used after its failure. These calls must do no harm, and the code that
        // finish answers must stay that of the first fault.
        item.text(S::appKey, "after the failure").end();
        Server{"after", "", 2, 1}.write(list);
        std::string out = "kept";
        EXPECT_EQ(list.finish(App::GetIdentityServersResponse(), out), c.rc);
        EXPECT_EQ(out, "kept");
    }
    FkXmlListWriter list(App::GetIdentityServersResponseFields::identityServers);
    FkMessageTestHooks::failSerialize(true);
    // Here the item's own encoding fails. The hook is off again before finish, so the failure must
    // have been kept by the list.
    list.item().end();
    FkMessageTestHooks::failSerialize(false);
    std::string out = "kept";
    EXPECT_EQ(list.finish(App::GetIdentityServersResponse(), out), FkError::SerializeFailed);
    EXPECT_EQ(out, "kept");
}

}  // namespace xml_list_writer_test
