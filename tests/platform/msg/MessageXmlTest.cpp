#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Farvik2.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/base/Base64.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/msg/XMLEncoder.h"

#include "tests/platform/msg/MessagePrinting.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

namespace message_xml_test {

namespace Resp = KZGui::GenericRespFields;
const std::string kDecl = "<?xml version='1.0' encoding='UTF-8'?>";
const std::string kReplaced = "\xEF\xBF\xBD";  // U+FFFD

KZGui::GenericResp genericResp(int64_t code, const std::string& text) {
    KZGui::GenericResp resp;
    resp.setint64(Resp::errorCode, code);
    resp.setstring(Resp::errorMessage, text);
    return resp;
}

template <class T>
T roundTrip(const T& msg) {
    std::string xml;
    EXPECT_EQ(msg.serialize(xml), 0);
    T back;
    EXPECT_EQ(back.unserialize(xml), 0) << xml;
    return back;
}

TEST(FkMessageXml, ScalarFieldsAreAttributesOfTheSetClassRoot) {
    std::string xml;
    ASSERT_EQ(genericResp(5, "failed").serialize(xml, false), 0);
    EXPECT_EQ(xml, kDecl + "<KZGui_GenericResp errorCode=\"5\" errorMessage=\"failed\" />");
    ASSERT_EQ(genericResp(0, "").serializeUTF8(xml, true), 0);
    EXPECT_EQ(xml, "<KZGui_GenericResp errorCode=\"0\" errorMessage=\"\" />");
}

TEST(FkMessageXml, AnEmptyMessageIsOneEmptyElement) {
    EXPECT_EQ(App::FirewallExtendedProperties().getSerializedXMLString(false),
              "<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties />");
}

TEST(FkMessageXml, DecodesTheScopedRootAndAnyDeclaration) {
    const std::string texts[] = {
        "<KZGui::GenericResp errorCode=\"7\" errorMessage=\"some text\"></KZGui::GenericResp>",
        "<?xml version='1.0' encoding='utf-8' ?><KZGui_GenericResp errorCode=\"7\" errorMessage=\"some text\"/>",
        "<?xml version='1.1' encoding='utf-8' ?><KZGui_GenericResp errorCode=\"7\" errorMessage=\"some text\"/>",
        "<?xml version='1.0' encoding='UTF-16' standalone='no' ?>\n<KZGui_GenericResp errorCode='7' "
        "errorMessage='some text'>\n</KZGui_GenericResp>",
    };
    for (const std::string& text : texts) {
        KZGui::GenericResp resp;
        ASSERT_EQ(resp.unserialize(text), 0) << text;
        EXPECT_EQ(resp, genericResp(7, "some text")) << text;
    }
}

TEST(FkMessageXml, TextsAreEscapedAndComeBackUnchanged) {
    const std::string texts[] = {
        "a & b < c > d \" e ' f",
        "line one\r\nline two\ttabbed",
        "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80",
        "&amp; already escaped &#10;",
        "]]> <![CDATA[x]]>",
        "  leading and trailing  ",
        "   ",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(roundTrip(genericResp(1, text)).getstring(Resp::errorMessage), text);
        KZGui::NTUserList list;
        list.setliststring(std::vector<std::string>{text, ""}, 1, 1);
        EXPECT_EQ(roundTrip(list), list) << text;
    }
    std::string xml;
    genericResp(1, "<&\"'>\n").serialize(xml, true);
    EXPECT_EQ(xml, "<KZGui_GenericResp errorCode=\"1\" errorMessage=\"&lt;&amp;&quot;&apos;&gt;&#10;\" />");
}

// The writer looks for characters to escape eight at a time: each one is
// found at every place of a text, in attributes and in a list's elements,
// and comes back, or U+FFFD in its place when XML cannot hold it.
TEST(FkMessageXml, EscapesAreFoundWhereverTheyFallInALongText) {
    const struct {
        char special;
        std::string back;
    } specials[] = {{'&', "&"},   {'<', "<"},   {'>', ">"},          {'"', "\""},         {'\'', "'"},
                    {'\t', "\t"}, {'\n', "\n"}, {'\x01', kReplaced}, {'\x1f', kReplaced}, {'\xff', kReplaced}};
    for (const auto& s : specials) {
        for (size_t at = 0; at < 18; ++at) {
            const auto around = [at](const std::string& middle) {
                return std::string(at, 'a') + middle + "caf\xc3\xa9" + std::string(20, 'b');
            };
            const std::string text = around(std::string(1, s.special)), back = around(s.back);
            EXPECT_EQ(roundTrip(genericResp(1, text)).getstring(Resp::errorMessage), back) << int(s.special) << at;
            KZGui::NTUserList list;
            list.setliststring(std::vector<std::string>{text, text + text}, 1, 1);
            KZGui::NTUserList listBack = roundTrip(list);
            const std::vector<std::string>* items = listBack.getliststring(1, 1, 0, 0, false);
            ASSERT_NE(items, nullptr) << int(s.special) << at;
            EXPECT_EQ(*items, (std::vector<std::string>{back, back + back})) << int(s.special) << at;
        }
    }
}

// The writer copies sixteen characters at a time, the last few of a text as
// the end of the sixteen before them, a text shorter than that in two moves
// that may overlap, and makes room for a text in pieces of 4,096 characters:
// each escape at every place of texts of every length up to 40 (some cut
// inside a wide character, or with one broken), two escapes at every two
// places of the short ones, and texts of the longest escapes or with escapes
// next to the pieces' ends.
TEST(FkMessageXml, EscapesAreWrittenInTextsOfEveryLength) {
    const std::map<char, std::string> escapes = {{'&', "&amp;"},      {'<', "&lt;"},       {'>', "&gt;"},
                                                 {'"', "&quot;"},     {'\'', "&apos;"},    {'\t', "&#9;"},
                                                 {'\x01', kReplaced}, {'\x1f', kReplaced}, {'\xff', kReplaced}};
    // The text written for one of these texts, whose bytes past ASCII are
    // \xff and the bytes of \xc3\xa9: that pair is itself, any other such byte U+FFFD.
    const auto escaped = [&escapes](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "\xc3\xa9") == 0) {
                out += text.substr(i++, 2);
            } else if (escapes.count(text[i])) {
                out += escapes.at(text[i]);
            } else {
                out += static_cast<unsigned char>(text[i]) < 0x80 ? std::string(1, text[i]) : kReplaced;
            }
        }
        return out;
    };
    const std::string plain = "abcdefghijklmnopqrstuvwxyz\xc3\xa9\xc3\xa9 012345678";  // 40 bytes
    const auto attributeText = [](const std::string& value) {
        std::string xml;
        EXPECT_EQ(genericResp(1, value).serialize(xml, true), 0);
        EXPECT_EQ(xmlFault(xml), "") << xml;
        return xml;
    };
    const auto written = [](const std::string& escapedValue) {
        return "<KZGui_GenericResp errorCode=\"1\" errorMessage=\"" + escapedValue + "\" />";
    };
    size_t next = 0;
    for (size_t length = 1; length <= plain.size(); ++length) {
        for (size_t at = 0; at < length; ++at) {
            const char special = std::next(escapes.begin(), static_cast<long>(next++ % escapes.size()))->first;
            std::string text = plain.substr(0, length);
            text[at] = special;
            EXPECT_EQ(attributeText(text), written(escaped(text))) << length << " " << at;
        }
    }
    for (size_t length = 2; length < 16; ++length) {
        for (size_t first = 0; first < length; ++first) {
            for (size_t second = first + 1; second < length; ++second) {
                std::string text = plain.substr(0, length);
                text[first] = '<';
                text[second] = '\x1f';
                EXPECT_EQ(attributeText(text),
                          written(plain.substr(0, first) + "&lt;" + plain.substr(first + 1, second - first - 1) +
                                  kReplaced + plain.substr(second + 1, length - second - 1)))
                    << length << " " << first << " " << second;
            }
        }
    }
    for (size_t length : {4095, 4096, 4097, 8193}) {
        std::string escaped;
        for (size_t i = 0; i < length; ++i) escaped += "&quot;";
        EXPECT_EQ(attributeText(std::string(length, '"')), written(escaped)) << length;
    }
    for (size_t at : {4080, 4094, 4095, 4096, 8191}) {
        const std::string text = std::string(at, 'a') + "'&" + std::string(20, 'b');
        EXPECT_EQ(attributeText(text), written(std::string(at, 'a') + "&apos;&amp;" + std::string(20, 'b'))) << at;
        // A wide character across a piece's end, then one byte that is no UTF-8.
        const std::string wide = std::string(at, 'a') + "\xe4\xb8\xad\xff" + std::string(20, 'b');
        EXPECT_EQ(attributeText(wide),
                  written(std::string(at, 'a') + "\xe4\xb8\xad" + kReplaced + std::string(20, 'b')))
            << at;
    }
}

// Entities of a list with texts empty, absent, long and escaped, each next
// to a nested one: every text comes back where it was.
TEST(FkMessageXml, ListsOfEntitiesKeepEveryKindOfText) {
    namespace F = App::RestoreClientFields;
    namespace C = KzEntities::ClientEntityFields;
    App::GetRestoreClientsResp reply;
    auto* clients = reply.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, true);
    const std::string texts[] = {"", std::string(300, 'n') + "&<>", "client \"7\"", std::string(40, 'x')};
    for (size_t i = 0; i < 8; ++i) {
        FkMessageBase& client = *clients->emplace_back().getObjectAccessor(true, F::client);
        client.setint64(C::clientId, static_cast<int64_t>(i));
        if (i % 5 != 4) client.setstring(C::clientName, texts[i % 4]);  // absent on the fifth
        clients->back()
            .getObjectAccessor(true, F::agentType)
            ->setint64(KzEntities::AgentTypeEntityFields::appTypeId, 33);
    }
    App::GetRestoreClientsResp back = roundTrip(reply);
    EXPECT_EQ(back, reply);
    auto& decoded = *back.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, false);
    ASSERT_EQ(decoded.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const FkMessageBase& client = *decoded[i].getObjectAccessor(false, F::client);
        EXPECT_EQ(client.isSet(C::clientName), i % 5 != 4) << i;
        EXPECT_EQ(client.getstringByRef(C::clientName), i % 5 != 4 ? texts[i % 4] : "") << i;
    }
}

// The texts of a decoded element come in whatever form its attributes take
// (converted, quoted either way, spaced, empty, beside others it does not
// know), and texts set later leave them where they are.
TEST(FkMessageXml, AttributeTextsOfEveryFormStayPutWhenMoreArrive) {
    namespace C = KzEntities::ClientEntityFields;
    const struct {
        const char* attributes;
        const char* name;
    } cases[] = {
        {R"( clientId="1" clientName="plain")", "plain"},
        {R"( clientName = 'single &amp; spaced' clientId='2')", "single & spaced"},
        {" clientName=\"tab\there\r\nand a line\"", "tab here and a line"},
        {R"( clientName="")", ""},
        {R"( clientName="&#x263A;&lt;&#60;")", "\xe2\x98\xba<<"},
        {R"( unknown="a long value that no field takes" clientName="after it")", "after it"},
        {R"( hostName="h" clientName="last of three" clientId="3")", "last of three"},
    };
    for (const auto& c : cases) {
        KzEntities::ClientEntity client;
        ASSERT_EQ(client.unserialize(std::string("<KzEntities_ClientEntity") + c.attributes + " />"), 0)
            << c.attributes;
        const std::string_view name = client.getstringByRef(C::clientName);
        for (int num = 100; num < 120; ++num) client.setstring(std::string(30, 'x'), num, num);
        EXPECT_EQ(client.getstringByRef(C::clientName).data(), name.data()) << c.attributes;
        EXPECT_EQ(name, c.name) << c.attributes;
        EXPECT_EQ(name.data()[name.size()], '\0') << c.attributes;
    }
}

TEST(FkMessageXml, AnElementsTextIsItsFirstTextWhateverSurroundsIt) {
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"a", "a"},
        {" ", " "},
        {"", ""},
        {"<![CDATA[c]]>d", "c"},
        {"e<![CDATA[f]]>", "e"},
        {"<!--note-->g", "g"},
        {"<skipped/>h", "h"},
        {"i<skipped/>j", "i"},
        {"<![CDATA[]]>k", ""},
    };
    for (const auto& c : cases) {
        const std::string xml = "<KZGui_NTUserList><f1_1_ls>" + std::string(c.content) +
                                "</f1_1_ls><f1_1_ls>next</f1_1_ls></KZGui_NTUserList>";
        KZGui::NTUserList list;
        ASSERT_EQ(list.unserialize(xml), 0) << xml;
        const std::vector<std::string>* items = list.getliststring(1, 1, 0, 0, false);
        ASSERT_NE(items, nullptr) << xml;
        EXPECT_EQ(*items, (std::vector<std::string>{c.text, "next"})) << xml;
    }
}

// Elements of one name in a row are read as one run; another name between
// them, even one as long or sharing its start, begins a new run of the same
// list, whose items follow the earlier ones.
TEST(FkMessageXml, AListGivenInSeveralRunsKeepsEveryItemInOrder) {
    const struct {
        const char* children;
        std::vector<int64_t> numbers;    // 9#9
        std::vector<int64_t> others;     // 9#8
        std::vector<std::string> texts;  // 7#7
    } cases[] = {
        {"<f9_9_li>1</f9_9_li><f9_9_li>2</f9_9_li>", {1, 2}, {}, {}},
        {"<f9_9_li>1</f9_9_li><x/><f9_9_li>2</f9_9_li><f9_9_li>3</f9_9_li>", {1, 2, 3}, {}, {}},
        {"<f9_9_li>1</f9_9_li><f9_8_li>2</f9_8_li><f9_9_li>3</f9_9_li>", {1, 3}, {2}, {}},
        {"<f9_9_li>1</f9_9_li><f9_9_lix>2</f9_9_lix><f9_9_l>3</f9_9_l><f9_9_li>4</f9_9_li>", {1, 4}, {}, {}},
        {"<f7_7_ls>a</f7_7_ls><f9_9_li>1</f9_9_li><f7_7_ls>b</f7_7_ls><f7_7_ls>c</f7_7_ls>", {1}, {}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        const std::string xml = "<KZGui_GenericResp>" + std::string(c.children) + "</KZGui_GenericResp>";
        KZGui::GenericResp resp;
        ASSERT_EQ(resp.unserialize(xml), 0) << xml;
        const auto listOf = [&resp](int num) {
            const std::vector<int64_t>* list = resp.getlistint64(9, num, 0, 0, false);
            return list ? *list : std::vector<int64_t>();
        };
        EXPECT_EQ(listOf(9), c.numbers) << xml;
        EXPECT_EQ(listOf(8), c.others) << xml;
        const std::vector<std::string>* texts = resp.getliststring(7, 7, 0, 0, false);
        EXPECT_EQ(texts ? *texts : std::vector<std::string>(), c.texts) << xml;
    }
    // Entities of a list in three runs, between elements of a name as long and of a longer one.
    App::GetRestoreClientsResp reply;
    ASSERT_EQ(reply.unserialize("<App_GetRestoreClientsResp><clients><client clientId=\"1\" /></clients>"
                                "<clientz/><clients><client clientId=\"2\" /></clients><clients />"
                                "<clientsX/><clients><client clientId=\"3\" /></clients></App_GetRestoreClientsResp>"),
              0);
    auto* clients = reply.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, false);
    ASSERT_NE(clients, nullptr);
    std::vector<int64_t> ids;
    for (App::RestoreClient& entry : *clients) {
        const FkMessageBase* client = entry.getObjectAccessor(false, App::RestoreClientFields::client);
        ids.push_back(client ? client->getint64(KzEntities::ClientEntityFields::clientId) : -1);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, -1, 3}));
}

// A text that XML cannot hold is written with U+FFFD for each character it
// cannot hold and for each longest start of a UTF-8 character that does not
// go on as one, in every kind of field that holds text: the text is
// well-formed and decodes to the replaced text.
TEST(FkMessageXml, WhatXmlCannotHoldIsWrittenAsTheReplacementCharacter) {
    const std::string r = kReplaced;
    const struct {
        const char* what;
        std::string text, back;
    } cases[] = {
        {"a NUL", std::string("a\0b", 3), "a" + r + "b"},
        {"control characters", "\x01\x1f control", r + r + " control"},
        {"the controls XML holds, and DEL", "\t\n\r\x7f", "\t\n\r\x7f"},
        {"a byte UTF-8 never uses", "\xff", r},
        {"a cut two-byte character", "caf\xc3", "caf" + r},
        {"a cut three-byte character", "\xe4\xb8", r},
        {"a cut three-byte character before ASCII", "\xe4\xb8x", r + "x"},
        {"an overlong form", "\xc0\xaf", r + r},
        {"a surrogate", "\xed\xa0\x80", r + r + r},
        {"past U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
        {"U+FFFE and U+FFFF", "\xef\xbf\xbe\xef\xbf\xbf", r + r},
        {"U+FFFD, the last of the BMP XML holds, and U+10FFFF", "\xef\xbf\xbd\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf",
         "\xef\xbf\xbd\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"},
        {"wide characters, then a control character", "caf\xc3\xa9 \xe4\xb8\xad\x01 & <",
         "caf\xc3\xa9 \xe4\xb8\xad" + r + " & <"},
        {"escapes after a broken character", "\xff&<>\"'\t\xc3\xa9", r + "&<>\"'\t\xc3\xa9"},
        {"a long text broken at its end", std::string(5000, 'x') + "\xc3", std::string(5000, 'x') + r},
    };
    namespace S = App::IdentityServerFields;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KZGui::GenericResp resp = genericResp(1, c.text);
        resp.setpstringobject(FkProtectedText{c.text, 3}, 90, 90);
        resp.setliststring(std::vector<std::string>{c.text, "plain"}, 91, 91);
        std::string xml;
        ASSERT_EQ(resp.serialize(xml), 0);
        EXPECT_EQ(xmlFault(xml), "") << xml;
        KZGui::GenericResp back;
        ASSERT_EQ(back.unserialize(xml), 0) << xml;
        KZGui::GenericResp expected = genericResp(1, c.back);
        expected.setpstringobject(FkProtectedText{c.back, 3}, 90, 90);
        expected.setliststring(std::vector<std::string>{c.back, "plain"}, 91, 91);
        EXPECT_EQ(back, expected);
        // An item written straight from its values.
        FkXmlListWriter list(App::GetIdentityServersResponseFields::identityServers);
        list.item().text(S::name, c.text).number(S::id, 1).end();
        ASSERT_EQ(list.finish(App::GetIdentityServersResponse(), xml), 0);
        EXPECT_EQ(xmlFault(xml), "") << xml;
        App::GetIdentityServersResponse servers;
        ASSERT_EQ(servers.unserialize(xml), 0) << xml;
        auto* items =
            servers.getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, false);
        ASSERT_TRUE(items && items->size() == 1) << xml;
        EXPECT_EQ(items->front().getstring(S::name), c.back);
    }
}

// A command for a client machine's remote command service keeps the control
// characters of its texts as references, a NUL and what is no UTF-8 written
// as any text; a reply never holds them.
TEST(FkMessageXml, ACommandKeepsItsControlCharactersAsReferences) {
    const std::string text = std::string(
        "-s 1\x15"
        "2\x15\x15 \x01\x1f\t\0<\xff",
        15);
    std::string command, reply;
    ASSERT_EQ(XMLEncoder().serializeCommand(genericResp(1, text), command), 0);
    EXPECT_EQ(command, "<KZGui_GenericResp errorCode=\"1\" errorMessage=\"-s 1&#21;2&#21;&#21; &#1;&#31;&#9;" +
                           kReplaced + "&lt;" + kReplaced + "\" />");
    ASSERT_EQ(XMLEncoder().serialize(genericResp(1, text), reply, true), 0);
    EXPECT_EQ(reply, "<KZGui_GenericResp errorCode=\"1\" errorMessage=\"-s 1" + kReplaced + "2" + kReplaced +
                         kReplaced + " " + kReplaced + kReplaced + "&#9;" + kReplaced + "&lt;" + kReplaced + "\" />");
    EXPECT_EQ(xmlFault(reply), "");

    // The control characters after a byte that is no UTF-8 too.
    const std::string late = "\xC3(\x15-x\x01&";
    ASSERT_EQ(XMLEncoder().serializeCommand(genericResp(1, late), command), 0);
    EXPECT_EQ(command, "<KZGui_GenericResp errorCode=\"1\" errorMessage=\"" + kReplaced + "(&#21;-x&#1;&amp;\" />");
    ASSERT_EQ(XMLEncoder().serialize(genericResp(1, late), reply, true), 0);
    EXPECT_EQ(reply, "<KZGui_GenericResp errorCode=\"1\" errorMessage=\"" + kReplaced + "(" + kReplaced + "-x" +
                         kReplaced + "&amp;\" />");
    EXPECT_EQ(xmlFault(reply), "");
}

TEST(FkMessageXml, IntegersKeepTheirFullRange) {
    for (int64_t value : {int64_t(0), int64_t(-1), int64_t(LLONG_MIN), int64_t(LLONG_MAX)}) {
        EXPECT_EQ(roundTrip(genericResp(value, "")).getint64(Resp::errorCode), value);
    }
}

// Short numbers are read without overflow checks: the lengths around where
// checks begin, and what is not a number at all.
TEST(FkMessageXml, AnIntegerIsReadWholeAtEveryLength) {
    struct Case {
        const char* text;
        int code;
        int64_t value;
    };
    const Case cases[] = {
        {"7", 0, 7},
        {"-0", 0, 0},
        {"123456789012345678", 0, 123456789012345678},
        {"-123456789012345678", 0, -123456789012345678},
        {"1234567890123456789", 0, 1234567890123456789},
        {"-9223372036854775808", 0, LLONG_MIN},
        {"00000000000000000000009", 0, 9},
        {"9223372036854775808", FkError::BadFieldValue, 0},
        {"-9223372036854775809", FkError::BadFieldValue, 0},
        {"", FkError::BadFieldValue, 0},
        {"-", FkError::BadFieldValue, 0},
        {"+5", FkError::BadFieldValue, 0},
        {" 5", FkError::BadFieldValue, 0},
        {"5 ", FkError::BadFieldValue, 0},
        {"1-", FkError::BadFieldValue, 0},
        {"12345678901234567:", FkError::BadFieldValue, 0},
        {"1234567890123456789/", FkError::BadFieldValue, 0},
    };
    for (const Case& c : cases) {
        KZGui::GenericResp resp;
        EXPECT_EQ(resp.unserialize(std::string("<KZGui_GenericResp errorCode=\"") + c.text + "\"/>"), c.code) << c.text;
        if (c.code == 0) {
            EXPECT_EQ(resp.getint64(Resp::errorCode), c.value) << c.text;
        }
    }
}

TEST(FkMessageXml, NestedMessagesAndListsAreChildElementsNamedByTheField) {
    Farvik2::IHJFGenericMessage msg;
    namespace G = Farvik2::IHJFGenericMessageFields;
    auto* pairs = msg.getlistobject<Farvik2::IHJFKeyValuePair>(G::keyValuePairs, true);
    pairs->emplace_back();
    pairs->back().setstring(Farvik2::IHJFKeyValuePairFields::key, "k");
    pairs->back().setstring(Farvik2::IHJFKeyValuePairFields::value, "v");
    msg.getlistobject<Farvik2::IHJFKeyIntValuePair>(G::keyIntValuePairs, true);  // set, empty
    std::string xml;
    ASSERT_EQ(msg.serialize(xml, true), 0);
    EXPECT_EQ(xml,
              "<Farvik2_IHJFGenericMessage keyIntValuePairs=\"\"><keyValuePairs key=\"k\" value=\"v\" />"
              "</Farvik2_IHJFGenericMessage>");
    Farvik2::IHJFGenericMessage back = roundTrip(msg);
    EXPECT_EQ(back, msg);
    ASSERT_NE(back.getlistobject<Farvik2::IHJFKeyIntValuePair>(G::keyIntValuePairs, false), nullptr);
    EXPECT_TRUE(back.getlistobject<Farvik2::IHJFKeyIntValuePair>(G::keyIntValuePairs, false)->empty());
}

TEST(FkMessageXml, TheRequestHeaderTravelsOnEveryClass) {
    EVGui::ClientNameControlReq req;
    KzEntities::ProcessingInstructionInfo* header =
        static_cast<KzEntities::ProcessingInstructionInfo*>(req.getProcessinginstructioninfo(true));
    header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::locale)
        ->setint64(KzEntities::LocaleEntityFields::locale, 1033);
    auto* props =
        header->getlistobject<KzEntities::NameValue>(KzEntities::ProcessingInstructionInfoFields::properties, true);
    props->emplace_back();
    props->back().setstring(KzEntities::NameValueFields::name, "exitval");
    props->back().setstring(KzEntities::NameValueFields::value, "0");
    std::string xml;
    ASSERT_EQ(req.serialize(xml, true), 0);
    EXPECT_EQ(xml,
              "<EVGui_ClientNameControlReq><processinginstructioninfo><properties name=\"exitval\" value=\"0\" />"
              "<locale locale=\"1033\" /></processinginstructioninfo></EVGui_ClientNameControlReq>");
    EXPECT_EQ(roundTrip(req), req);
}

// Fields are written in position order, attributes first, whatever order
// they were set in: the writer takes them as they come while they come in
// order and starts the element again, sorted, when one does not.
TEST(FkMessageXml, FieldsSetInAnyOrderAreWrittenInPositionOrder) {
    using Step = void (*)(EVGui::ClientNameControlReq&);
    const std::map<char, Step> steps = {
        {'h',
         [](EVGui::ClientNameControlReq& req) {
             req.getProcessinginstructioninfo(true)
                 ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
                 ->setint64(KzEntities::UserEntityFields::id, 1);
         }},
        {'a', [](EVGui::ClientNameControlReq& req) { req.setint64(2, 2, 2); }},  // value, position, number
        {'b', [](EVGui::ClientNameControlReq& req) { req.setint64(0, 3, 3); }},
        {'c', [](EVGui::ClientNameControlReq& req) { req.setint64(4, 4, 4); }},
        {'d', [](EVGui::ClientNameControlReq& req) { req.setstring("old", 5, 5); }},
        {'e', [](EVGui::ClientNameControlReq& req) { req.setstring("new & co", 6, 9); }},
        {'l',
         [](EVGui::ClientNameControlReq& req) {
             req.setlistint64(std::vector<int64_t>{7, 8}, 8, 14);
         }},
    };
    const char* const orders[] = {
        "habcdel",  // in position order
        "hacbdel",  // two attributes written, then one out of order
        "abcdehl",  // the children after the attributes, as a decoded message holds them
        "ledcbah",  // all backwards
        "abcdelh",  // only the children out of order
        "ehlbdac",  // mixed
    };
    const std::string expected =
        "<EVGui_ClientNameControlReq halvornId=\"2\" keepChangeOnClientFailure=\"0\" operationType=\"4\" "
        "oldName=\"old\" newName=\"new &amp; co\"><processinginstructioninfo><user id=\"1\" />"
        "</processinginstructioninfo><clientIds>7</clientIds><clientIds>8</clientIds></EVGui_ClientNameControlReq>";
    for (const char* order : orders) {
        EVGui::ClientNameControlReq req;
        for (const char* step = order; *step; ++step) steps.at (*step)(req);
        std::string xml;
        ASSERT_EQ(req.serialize(xml, true), 0) << order;
        EXPECT_EQ(xml, expected) << order;
        EXPECT_EQ(roundTrip(req).getSerializedXMLString(true), expected) << order;
    }
}

// More fields than the writer sorts on the stack, set backwards; read back,
// more than a new message makes room for up front.
TEST(FkMessageXml, ManyFieldsSetBackwardsAreWrittenInPositionOrderAndReadBack) {
    KZGui::AlertDetail backwards, forwards;
    for (int pos = 40; pos >= 1; --pos) backwards.setint64(pos, pos, 100 + pos);
    for (int pos = 1; pos <= 40; ++pos) forwards.setint64(pos, pos, 100 + pos);
    std::string xml;
    ASSERT_EQ(backwards.serialize(xml, true), 0);
    EXPECT_EQ(xml, forwards.getSerializedXMLString(true));
    EXPECT_NE(xml.find("f1_101=\"1\" f2_102=\"2\""), std::string::npos) << xml;
    KZGui::AlertDetail decoded;
    ASSERT_EQ(decoded.unserialize(xml), 0);
    EXPECT_EQ(decoded, forwards);
}

// A nested message given twice is the last one, with none of the first's fields.
TEST(FkMessageXml, ANestedMessageGivenTwiceIsTheLast) {
    EVGui::ClientNameControlReq req;
    ASSERT_EQ(req.unserialize("<EVGui_ClientNameControlReq><processinginstructioninfo><locale locale=\"1033\" />"
                              "</processinginstructioninfo><processinginstructioninfo><user id=\"7\" />"
                              "</processinginstructioninfo></EVGui_ClientNameControlReq>"),
              0);
    namespace H = KzEntities::ProcessingInstructionInfoFields;
    FkMessageBase* header = req.getProcessinginstructioninfo(false);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getObjectAccessor(false, H::locale), nullptr);
    ASSERT_NE(header->getObjectAccessor(false, H::user), nullptr);
    EXPECT_EQ(header->getObjectAccessor(false, H::user)->getint64(KzEntities::UserEntityFields::id), 7);
}

TEST(FkMessageXml, FieldsWithoutDefinitionsRoundTripEveryKind) {
    KZGui::AlertDetail msg;
    msg.setint64(-3, 1, 1);
    msg.setstring("5", 2, 3);
    msg.setpstringobject(FkProtectedText{"secret", 5}, 3, 4);
    msg.setbstring(std::string("\0\x01\xff bytes", 9), 4, 5);
    msg.setbstring("", 5, 6);
    msg.getObjectAccessor<KZGui::IdName>(true, 6, 7)->setstring("name", 2, 2);
    std::vector<KZGui::IdName> items(2);
    items[1].setint64(4, 1, 1);
    msg.setlistobject(items, 7, 8);
    msg.setlistint64(std::vector<int64_t>{1, -2}, 8, 9);
    msg.setliststring(std::vector<std::string>{"x", ""}, 9, 10);
    msg.getliststring(10, 11, 0, 0, true);
    msg.getlistobject<KZGui::IdName>(11, 12, 0, 0, true);
    KZGui::AlertDetail back = roundTrip(msg);
    EXPECT_EQ(back, msg) << msg.getSerializedXMLString(true);
    EXPECT_EQ(back.getstring(2, 3), "5");
    EXPECT_EQ(back.getpstringobject(3, 4).encryptionType, 5);
    EXPECT_EQ(back.getObjectAccessor(false, 6, 7)->getTagName(), "KZGui_IdName");
}

// The codec writes bytes fields with a Base64 of its own, straight into its
// buffer: it must write what the one Base64 writes, and read it back.
TEST(FkMessageXml, BytesFieldsAreTheOneBase64) {
    for (size_t size : {0, 1, 2, 3, 4, 5, 6, 64, 65, 66}) {
        std::string bytes;
        for (size_t k = 0; k < size; ++k) bytes += static_cast<char>(k * 37 + 251);
        SCOPED_TRACE(size);
        KZGui::GenericResp resp;
        resp.setbstring(bytes, 9, 9);
        std::string xml;
        ASSERT_EQ(resp.serialize(xml, false), 0);
        const size_t from = xml.find("f9_9_b=\"") + 8;
        EXPECT_EQ(xml.substr(from, xml.find('"', from) - from), base64Encode(bytes)) << xml;
        KZGui::GenericResp back;
        ASSERT_EQ(back.unserialize("<KZGui_GenericResp f9_9_b=\"" + base64Encode(bytes) + "\"/>"), 0);
        EXPECT_EQ(back.getbstring(9, 9), bytes);
    }
}

TEST(FkMessageXml, AFieldWhoseGenericNameADefinitionCarriesKeepsItsKind) {
    // GenericResp defines a text field named f4_7; an integer at 4#7 is another field.
    KZGui::GenericResp resp = genericResp(2, "");
    resp.setint64(2, 4, 7);
    std::string xml;
    ASSERT_EQ(resp.serialize(xml, true), 0);
    EXPECT_EQ(xml, "<KZGui_GenericResp errorCode=\"2\" errorMessage=\"\" f04_7=\"2\" />");
    EXPECT_EQ(roundTrip(resp), resp);
}

TEST(FkMessageXml, AFieldAwayFromItsDefinedPositionKeepsItsPlace) {
    KZGui::GenericResp resp;
    resp.setint64(5, 7, 1);  // number 1 is errorCode, defined at position 1
    std::string xml;
    ASSERT_EQ(resp.serialize(xml, true), 0);
    EXPECT_EQ(xml, "<KZGui_GenericResp f7_1=\"5\" />");
    EXPECT_EQ(roundTrip(resp), resp);
}

// The writer looks each definition up from where the last one was found:
// fields set in order, with definitions left out between them, at a defined
// position with another number or kind, between definitions, or common to
// every class.
TEST(FkMessageXml, AFieldIsNamedByItsDefinitionOnlyWhereNumberPositionAndKindMatch) {
    // RegistryKeyInfo defines keyName 1#1, value 3#9, path 4#13, deleted 5#17 (an
    // integer), flag18 6#18, comment 8#20 and flag25 10#25.
    struct Field {
        int pos;
        int num;
        const char* text;  // else an integer
        int64_t number;
    };
    const struct {
        std::vector<Field> fields;
        const char* attributes;
    } cases[] = {
        {{{1, 1, "k", 0}, {10, 25, nullptr, 25}}, "keyName=\"k\" flag25=\"25\""},
        {{{2, 6, nullptr, 3}, {3, 9, "v", 0}}, "f2_6=\"3\" value=\"v\""},
        {{{5, 17, "t", 0}, {6, 18, nullptr, 18}}, "f5_17_s=\"t\" flag18=\"18\""},
        {{{8, 20, "c", 0}, {9, 21, nullptr, 9}, {10, 25, nullptr, 25}}, "comment=\"c\" f9_21=\"9\" flag25=\"25\""},
        {{{3, 18, nullptr, 7}, {4, 13, "p", 0}}, "f3_18=\"7\" path=\"p\""},
    };
    for (const auto& c : cases) {
        EVGui::RegistryKeyInfo key;
        for (const Field& f : c.fields) {
            if (f.text) {
                key.setstring(f.text, f.pos, f.num);
            } else {
                key.setint64(f.number, f.pos, f.num);
            }
        }
        std::string xml;
        ASSERT_EQ(key.serialize(xml, true), 0);
        EXPECT_EQ(xml, "<EVGui_RegistryKeyInfo " + std::string(c.attributes) + " />");
        EXPECT_EQ(roundTrip(key), key) << xml;
        key.getProcessinginstructioninfo(true);
        ASSERT_EQ(key.serialize(xml, true), 0);
        EXPECT_EQ(xml, "<EVGui_RegistryKeyInfo " + std::string(c.attributes) +
                           "><processinginstructioninfo /></EVGui_RegistryKeyInfo>");
    }
}

// Attributes in position order with fields left out, out of order, or named
// generically all find their fields.
TEST(FkMessageXml, FieldsAreFoundWhateverTheirOrderAndGaps) {
    namespace F = EVGui::RegistryKeyInfoFields;
    const struct {
        const char* attributes;
        int64_t deleted;
        const char* keyName;
        const char* comment;
    } cases[] = {
        {"keyName=\"k\" deleted=\"1\" comment=\"c\"", 1, "k", "c"},
        {"comment=\"c\" deleted=\"1\" keyName=\"k\"", 1, "k", "c"},
        {"deleted=\"1\" comment=\"c\" keyName=\"k\"", 1, "k", "c"},
        {"comment=\"c\" f5_17=\"2\" keyName=\"k\"", 2, "k", "c"},
        {"keyName=\"k\" nothing=\"x\" comment=\"c\" deleted=\"3\"", 3, "k", "c"},
        {"comment=\"c\" comment=\"d\"", 0, "", "d"},
    };
    for (const auto& c : cases) {
        const std::string xml = "<EVGui_RegistryKeyInfo " + std::string(c.attributes) + " />";
        EVGui::RegistryKeyInfo key;
        ASSERT_EQ(key.unserialize(xml), 0) << xml;
        EXPECT_EQ(key.getint64(F::deleted), c.deleted) << xml;
        EXPECT_EQ(key.getstringByRef(F::keyName), c.keyName) << xml;
        EXPECT_EQ(key.getstringByRef(F::comment), c.comment) << xml;
    }
}

TEST(FkMessageXml, PasswordsNeverShowInTheLogForm) {
    KZGui::AlertDetail msg;
    msg.setpstringobject(FkProtectedText{"Secr3t&", 1}, 3, 4);
    msg.getObjectAccessor<KZGui::IdName>(true, 6, 7)->setpstringobject(FkProtectedText{"Inner9", 5}, 1, 1);
    const std::string logged = msg.logXML();
    EXPECT_EQ(logged.find("Secr3t"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Inner9"), std::string::npos) << logged;
    EXPECT_NE(logged.find("f3_4_p=\"********\" f3_4_p_enc=\"1\""), std::string::npos) << logged;
    EXPECT_NE(msg.getSerializedXMLString(true).find("Secr3t&amp;"), std::string::npos);
}

TEST(FkMessageXml, UnknownAttributesAndElementsAreIgnored) {
    KZGui::GenericResp resp;
    ASSERT_EQ(resp.unserialize("<KZGui_GenericResp errorCode=\"2\" extra=\"1\" _meta=\"x\"><row a=\"1\"><b/></row>"
                               "text</KZGui_GenericResp>"),
              0);
    KZGui::GenericResp expected;
    expected.setint64(Resp::errorCode, 2);
    EXPECT_EQ(resp, expected);
}

TEST(FkMessageXml, BadTextFailsAndLeavesTheMessageAsItWas) {
    struct Case {
        const char* what;
        std::string text;
        int code;
    };
    const Case cases[] = {
        {"empty", "", FkError::MalformedXml},
        {"not xml", "generic failure", FkError::MalformedXml},
        {"unclosed", "<KZGui_GenericResp errorCode=\"1\">", FkError::MalformedXml},
        {"truncated attribute", "<KZGui_GenericResp errorCode=\"1", FkError::MalformedXml},
        {"two roots", "<KZGui_GenericResp/><KZGui_GenericResp/>", FkError::MalformedXml},
        {"bad tag", "<KZGui_GenericResp></KZGui_Other>", FkError::MalformedXml},
        {"close tag of the name's start", "<KZGui_GenericResp></KZGui_Generic>", FkError::MalformedXml},
        {"close tag longer than the name", "<KZGui_GenericResp></KZGui_GenericResps>", FkError::MalformedXml},
        {"close tag of another name as long", "<KZGui_GenericResp></KZGui_GenericResq>", FkError::MalformedXml},
        {"text ends inside the close tag", "<KZGui_GenericResp></KZGui_Gene", FkError::MalformedXml},
        {"text ends inside a list's name", "<KZGui_GenericResp><f9_9_li>1</f9_9_li><f9_9_l", FkError::MalformedXml},
        {"text ends after a list's name", "<KZGui_GenericResp><f9_9_li>1</f9_9_li><f9_9_li", FkError::MalformedXml},
        {"inner close tag longer", "<KZGui_GenericResp><a></ab></KZGui_GenericResp>", FkError::MalformedXml},
        {"another class", "<TMMsg_GenericResp errorCode=\"1\"/>", FkError::WrongClass},
        {"another set, same class", "<EVGui::GenericResp/>", FkError::WrongClass},
        {"unknown class", "<Nope_Nothing/>", FkError::WrongClass},
        {"not an integer", "<KZGui_GenericResp errorCode=\"12x\"/>", FkError::BadFieldValue},
        {"integer too large", "<KZGui_GenericResp errorCode=\"99999999999999999999\"/>", FkError::BadFieldValue},
        {"bad base64", "<KZGui_GenericResp f9_9_b=\"abc\"/>", FkError::BadFieldValue},
        {"list with a value", "<KZGui_GenericResp f9_9_li=\"1\"/>", FkError::BadFieldValue},
        {"nested without class", "<KZGui_GenericResp><f9_9_m/></KZGui_GenericResp>", FkError::BadFieldValue},
        {"an integer element without text", "<KZGui_GenericResp><errorCode/></KZGui_GenericResp>",
         FkError::BadFieldValue},
        {"an unnamed integer element without text", "<KZGui_GenericResp><f9_9/></KZGui_GenericResp>",
         FkError::BadFieldValue},
        {"nested of unknown class", "<KZGui_GenericResp><f9_9_m _class=\"X_Y\"/></KZGui_GenericResp>",
         FkError::BadFieldValue},
    };
    for (const Case& c : cases) {
        KZGui::GenericResp resp = genericResp(3, "before");
        EXPECT_EQ(resp.unserialize(c.text), c.code) << c.what;
        EXPECT_EQ(resp, genericResp(3, "before")) << c.what;
        KZGui::GenericResp fresh;
        fresh.unserialize(c.text);
        EXPECT_FALSE(fresh.isSet(Resp::errorCode)) << c.what;
    }
    KZGui::GenericResp resp;
    EXPECT_NE(resp.unserialize(static_cast<const char*>(nullptr)), 0);
}

// A number is kept only when its field can hold it, a text only when it is
// UTF-8 of characters XML holds, as bytes or by reference; bytes and
// attributes no field reads take what they take.
TEST(FkMessageXml, AValueItsFieldCannotHoldIsRefused) {
    struct Case {
        const char* what;
        std::string attributes;
        int code;
    };
    const Case cases[] = {
        {"ids at their limits", "clientId=\"0\" halvornId=\"4294967295\"", 0},
        {"a negative entity type", "entityType=\"-7\"", 0},
        {"a negative id", "clientId=\"-5\"", FkError::BadFieldValue},
        {"an id past 32 bits", "clientGroupId=\"4294967297\"", FkError::BadFieldValue},
        {"an id of eleven digits", "halvornId=\"99999999999\"", FkError::BadFieldValue},
        {"an entity type past 32 bits", "entityType=\"2147483648\"", FkError::BadFieldValue},
        {"an unnamed field's 64-bit number", "f90_90=\"99999999999\"", 0},
        {"a defined id under its generic name", "f1_1=\"7\"", 0},
        {"a defined id past 32 bits under its generic name", "f1_1=\"99999999999\"", FkError::BadFieldValue},
        {"texts of every width", "clientName=\"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"", 0},
        {"a cut sequence", "clientName=\"\xE4\xB8\"", FkError::BadFieldValue},
        {"a stray continuation byte", "clientName=\"a\x80\"", FkError::BadFieldValue},
        {"an overlong form", "clientName=\"\xC0\xAF\"", FkError::BadFieldValue},
        {"a surrogate", "halvornName=\"\xED\xA0\x80\"", FkError::BadFieldValue},
        {"a surrogate by reference", "clientGroupName=\"&#xD800;\"", FkError::BadFieldValue},
        {"past U+10FFFF", "clientName=\"\xF4\x90\x80\x80\"", FkError::BadFieldValue},
        {"a byte UTF-8 never uses", "clientName=\"\xFF\"", FkError::BadFieldValue},
        {"an unnamed text field", "f90_90_s=\"\xFF\"", FkError::BadFieldValue},
        {"an attribute no field reads", "comment=\"\xFF\"", 0},
        {"the controls XML holds, by reference and as bytes", "clientName=\"&#9;&#xA;&#13;\" halvornName=\"a\tb\"", 0},
        {"the ends of XML's ranges by reference", "clientName=\"&#x20;&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;\"",
         0},
        {"DEL and a C1 control", "clientName=\"\x7F\xC2\x85&#x7F;&#x85;\"", 0},
        {"a NUL by reference", "clientName=\"x&#0;y\"", FkError::BadFieldValue},
        {"a NUL by reference at the end", "clientName=\"x&#0;\"", FkError::BadFieldValue},
        {"a control character by reference", "clientName=\"x&#1;y\"", FkError::BadFieldValue},
        {"a control character by hexadecimal reference", "subclientName=\"&#x1F;\"", FkError::BadFieldValue},
        {"a control character as a byte", "clientName=\"x\x01y\"", FkError::BadFieldValue},
        {"an escape character among sixteen", "clientName=\"abcdefgh\x1Bijklmno\"", FkError::BadFieldValue},
        {"U+FFFE by reference", "clientName=\"&#xFFFE;\"", FkError::BadFieldValue},
        {"U+FFFF as bytes", "clientName=\"\xEF\xBF\xBF\"", FkError::BadFieldValue},
        {"past U+10FFFF by reference", "clientName=\"&#x110000;\"", FkError::BadFieldValue},
        {"a number past 32 bits by reference", "clientName=\"&#x100000041;\"", FkError::BadFieldValue},
        {"a decimal number past 32 bits by reference", "clientName=\"&#4294967361;\"", FkError::BadFieldValue},
        {"a control character in an unnamed text field", "f90_90_s=\"&#1;\"", FkError::BadFieldValue},
        {"a control character in a password", "f90_90_p=\"&#1;\" f90_90_p_enc=\"3\"", FkError::BadFieldValue},
        {"a number with a NUL by reference", "clientId=\"7&#0;\"", FkError::BadFieldValue},
        {"a control character in an attribute no field reads", "comment=\"&#0;&#1;\x01\"", 0},
    };
    for (const Case& c : cases) {
        KzEntities::GenericEntity entity;
        EXPECT_EQ(entity.unserialize("<KzEntities_GenericEntity " + c.attributes + "/>"), c.code) << c.what;
    }
    const std::string lists[][2] = {
        {"<f90_90_ls>\xE4\xB8\xAD</f90_90_ls><f90_90_ls>\xE4</f90_90_ls>", "a text list"},
        {"<clientName>\xE4</clientName>", "an element's text"},
        {"<f90_90_ls>a</f90_90_ls><f90_90_ls>&#1;</f90_90_ls>", "a text list's control character by reference"},
        {"<f90_90_ls>x&#0;y</f90_90_ls>", "a text list's NUL by reference"},
        {"<clientName>x\x01y</clientName>", "an element's control character as a byte"},
        {"<clientName>x&#0;</clientName>", "an element's NUL by reference"},
        {"<clientName><![CDATA[x\x01y]]></clientName>", "a control character in CDATA"},
    };
    for (const auto& list : lists) {
        KzEntities::GenericEntity entity;
        EXPECT_EQ(entity.unserialize("<KzEntities_GenericEntity>" + list[0] + "</KzEntities_GenericEntity>"),
                  FkError::BadFieldValue)
            << list[1];
    }
}

// What the decoder reads back is told of a value before any text is made:
// each number and text below is told to read back exactly when the decoder
// takes its attribute; a text as the writer writes it, each character XML
// cannot hold and each byte that is not UTF-8 as U+FFFD, within its width.
TEST(FkMessageXml, WhatTheDecoderReadsBackIsToldOfTheValue) {
    namespace E = KzEntities::GenericEntityFields;
    namespace C = KzEntities::ClientEntityFields;
    const FkField unnamed{90, 90, E::clientId.classKey, 0, FkFieldKind::Int64};
    const struct {
        const FkField& field;
        int64_t value;
    } numbers[] = {
        {E::clientId, 0},           {E::clientId, -5},
        {E::halvornId, UINT32_MAX}, {E::clientGroupId, 4294967297},
        {E::entityType, -7},        {E::entityType, 2147483648},
        {E::entityType, INT32_MIN}, {E::changedEntityId, INT64_MIN},
        {unnamed, 99999999999},
    };
    for (const auto& n : numbers) {
        const FkFieldDef* def = FkMessageRegistry::field(FkMessageRegistry::byKey(n.field.classKey), n.field.num);
        const std::string name = def ? def->xmlName : "f90_90";
        KzEntities::GenericEntity decoded;
        const bool read =
            decoded.unserialize("<KzEntities_GenericEntity " + name + "=\"" + std::to_string(n.value) + "\" />") == 0;
        EXPECT_EQ(fkNumberReadsBack(n.field, n.value), read) << name << " " << n.value;
    }
    const struct {
        const FkField& field;
        std::string value;
    } texts[] = {
        {C::clientName, "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {C::clientName, "\xE4\xB8"},
        {C::clientName, "\xC0\xAF"},
        {C::clientName, "\xED\xA0\x80"},
        {C::clientName, "\xF4\x90\x80\x80"},
        {C::clientName, std::string(510, 'n')},
        {C::clientName, std::string(511, 'n')},
        {C::clientName, std::string(508, 'n') + "\xC3\xA9"},
        {C::clientName, std::string(509, 'n') + "\xC3\xA9"},
        {C::displayName, std::string(5000, 'n')},
        {C::displayName, "\xFF"},
        {C::clientName, "a\x01b\xEF\xBF\xBE"},
        {C::clientName, std::string(507, 'n') + "\xFF"},
        {C::clientName, std::string(508, 'n') + "\xFF"},
        {C::clientName, std::string(507, 'n') + "\x01"},
        {C::clientName, std::string(508, 'n') + "\x01"},
        {C::clientName, std::string(505, 'n') + "\xF0\x9F\x98"},
        {C::clientName, std::string(506, 'n') + "\xF0\x9F\x98"},
    };
    for (const auto& t : texts) {
        KzEntities::ClientEntity entity;
        entity.setstring(t.field, t.value);
        std::string xml;
        ASSERT_EQ(entity.serialize(xml), 0);
        KzEntities::ClientEntity decoded;
        EXPECT_EQ(fkTextReadsBack(t.field, t.value), decoded.unserialize(xml) == 0) << t.value.size();
    }
}

// A text field of a width holds a text shorter than it (the width counts the
// column's terminator); a longer one is refused, also by reference.
TEST(FkMessageXml, ATextLongerThanItsFieldsWidthIsRefused) {
    const struct {
        std::string name;
        int code;
    } cases[] = {
        {std::string(510, 'n'), 0},
        {std::string(508, 'n') + "\xC3\xA9", 0},
        {std::string(511, 'n'), FkError::BadFieldValue},
        {std::string(509, 'n') + "\xC3\xA9", FkError::BadFieldValue},
        {std::string(509, 'n') + "&#xE9;", FkError::BadFieldValue},
        {std::string(5000, 'n'), FkError::BadFieldValue},
    };
    for (const auto& c : cases) {
        KzEntities::ClientEntity entity;
        EXPECT_EQ(entity.unserialize("<KzEntities_ClientEntity clientName=\"" + c.name + "\"/>"), c.code)
            << c.name.size();
        if (c.code == 0) {
            EXPECT_EQ(entity.getstring(KzEntities::ClientEntityFields::clientName).size(), 510u);
        }
    }
    // A field without a width takes any length.
    KzEntities::ClientEntity entity;
    EXPECT_EQ(entity.unserialize("<KzEntities_ClientEntity displayName=\"" + std::string(5000, 'n') + "\"/>"), 0);
}

// A text of any length up to the first ones that are looked at a word at a
// time is told UTF-8 of characters XML holds or not wherever its one wide
// byte or control character falls: first, inside the part both words read,
// or last; in an attribute (where a tab reads as a space) and in an element.
TEST(FkMessageXml, ATextIsToldUtf8WhereverItsWideByteFalls) {
    const struct {
        const char* what;
        std::string wide;
        bool utf8;
    } bytes[] = {
        {"a two-byte character", "\xC3\xA9", true},
        {"a stray continuation byte", "\x80", false},
        {"a byte UTF-8 never uses", "\xFF", false},
        {"a tab", "\t", true},
        {"a control character", "\x01", false},
        {"the last control character", "\x1F", false},
        {"a space", " ", true},
        {"DEL", "\x7F", true},
        {"U+FFFF", "\xEF\xBF\xBF", false},
    };
    for (const auto& b : bytes) {
        for (size_t length = b.wide.size(); length <= 20; ++length) {
            for (size_t at = 0; at + b.wide.size() <= length; ++at) {
                const std::string text = std::string(at, 'a') + b.wide + std::string(length - at - b.wide.size(), 'z');
                std::string spaced = text;
                std::replace(spaced.begin(), spaced.end(), '\t', ' ');
                const std::pair<std::string, std::string> forms[] = {
                    {"<KZGui_GenericResp errorMessage=\"" + text + "\"/>", spaced},
                    {"<KZGui_GenericResp><errorMessage>" + text + "</errorMessage></KZGui_GenericResp>", text}};
                for (const auto& [xml, read] : forms) {
                    KZGui::GenericResp resp;
                    ASSERT_EQ(resp.unserialize(xml), b.utf8 ? 0 : FkError::BadFieldValue)
                        << b.what << " at " << at << " of " << length << " in " << xml;
                    EXPECT_EQ(resp.getstringByRef(Resp::errorMessage), b.utf8 ? read : "");
                }
            }
        }
    }
}

TEST(FkMessageXml, DeepNestingIsRefused) {
    std::string text = "<KZGui_GenericResp>";
    for (int i = 0; i < 100; ++i) text += "<f1_1_m _class=\"KZGui_IdName\">";
    for (int i = 0; i < 100; ++i) text += "</f1_1_m>";
    text += "</KZGui_GenericResp>";
    KZGui::GenericResp resp;
    EXPECT_EQ(resp.unserialize(text), FkError::MalformedXml);
}

TEST(FkMessageXml, DecoderMakesTheClassTheRootNamesOnceItsSetIsRegistered) {
    XMLDecoder decoder;
    EXPECT_EQ(decoder.initialize(), 0);
    const std::string text = genericResp(4, "x").getSerializedXMLString();
    KZGui::RegisterSubsystem();
    std::unique_ptr<FkMessageBase> made(decoder.unSerialize(text, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getTagID(), 0x010003F0u);
    EXPECT_EQ(*made, genericResp(4, "x"));
    EXPECT_EQ(std::unique_ptr<FkMessageBase>(decoder.unSerialize("<Nope_Nothing/>", nullptr)), nullptr);
    EXPECT_EQ(std::unique_ptr<FkMessageBase>(decoder.unSerialize("<<", nullptr)), nullptr);

    EvLogCapture capture;
    const std::string unregistered = FkMessageBase(117, 34).getSerializedXMLString();  // BlockReplication
    EXPECT_EQ(std::unique_ptr<FkMessageBase>(decoder.unSerialize(unregistered, nullptr)), nullptr);
    EXPECT_TRUE(capture.contains("BlockReplication is not registered"));

    KZGui::GenericResp into;
    KzXMLContextInfo context;
    int envelope = 0;
    context.addParam("MessageInfo", &envelope);
    context.setPasswordEncType(5);
    EXPECT_EQ(context.getParam("MessageInfo"), &envelope);
    EXPECT_EQ(context.getParam("Other"), nullptr);
    EXPECT_EQ(decoder.unSerialize(into, text, &context), 0);
    EXPECT_EQ(into, genericResp(4, "x"));
}

TEST(FkMessageXml, EncoderWritesTheSameTextAsTheMessage) {
    XMLEncoder encoder;
    std::string text;
    ASSERT_EQ(encoder.serialize(genericResp(1, "a"), text, true), 0);
    EXPECT_EQ(text, genericResp(1, "a").getSerializedXMLString(true));
    const std::wstring wide = genericResp(1, "caf\xc3\xa9").getSerializedXMLStringUnicode();
    EXPECT_NE(wide.find(L"caf\u00e9"), std::wstring::npos);
}

TEST(FkMessageBinary, RoundTripsAndRefusesBadHeaders) {
    BinaryBuffer buffer;
    XMLEncoder encoder;
    ASSERT_TRUE(encoder.SerializeBinary(genericResp(6, "bin"), buffer));
    ASSERT_GE(buffer.getBufferSize(), 8u);
    EXPECT_EQ(std::string(buffer.getBuffer(), 4), "FKB1");
    KZGui::GenericResp back;
    EXPECT_EQ(XMLDecoder().UnserializeBinary(back, buffer), 0);
    EXPECT_EQ(back, genericResp(6, "bin"));

    const std::string good = buffer.bytes();
    const std::string bad[] = {"", "FKB1", "FKB2" + good.substr(4), good.substr(0, good.size() - 1), good + "x"};
    for (const std::string& bytes : bad) {
        KZGui::GenericResp msg;
        EXPECT_EQ(msg.UnserializeBinary(BinaryBuffer(bytes.data(), bytes.size())), FkError::BadBinary);
        EXPECT_FALSE(msg.isSet(Resp::errorCode));
    }
    TMMsg::GenericResp other;
    EXPECT_EQ(other.UnserializeBinary(buffer), FkError::WrongClass);
}

TEST(FkMessageHooks, MakeInitializeAndEncodingFail) {
    EXPECT_EQ(FkMessageBase::Initialize(), 0);
    FkMessageTestHooks::failInitialize(true);
    EXPECT_NE(FkMessageBase::Initialize(), 0);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(FkMessageBase::Initialize(), 0);

    FkMessageTestHooks::failSerialize(true);
    std::string out = "kept";
    EXPECT_EQ(genericResp(1, "a").serialize(out), FkError::SerializeFailed);
    EXPECT_EQ(out, "kept");
    BinaryBuffer buffer;
    EXPECT_FALSE(XMLEncoder().SerializeBinary(genericResp(1, "a"), buffer));
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(genericResp(1, "a").serialize(out), 0);
}

// A text past the megabyte a thread keeps for encoding is handed over whole:
// the same text as a short one's, into a string that held a longer one, and
// after a long one, longer or shorter than the room that one left.
TEST(FkMessageXml, ALongTextIsWrittenExactly) {
    std::string out(3 << 20, 'x');
    for (size_t length : {size_t{10}, size_t{1} << 19, size_t{3} << 19, size_t{5} << 20, size_t{7} << 20,
                          size_t{2} << 20, size_t{20}}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'a');
        ASSERT_EQ(genericResp(7, text).serialize(out), 0);
        EXPECT_EQ(out, kDecl + "<KZGui_GenericResp errorCode=\"7\" errorMessage=\"" + text + "\" />");
    }
}

TEST(FkMessageSerializer, CarriesItsElevenFlags) {
    const EncodingFlags d = XMLSerializer().flags();
    EXPECT_TRUE(d.flag1 && !d.flag2 && !d.flag3 && !d.flag4 && !d.flag5 && d.flag6 && !d.flag7);
    EXPECT_EQ(d.value1, 0);
    EXPECT_EQ(d.value2, 0);
    EXPECT_EQ(d.value3, -1);
    EXPECT_EQ(d.context, nullptr);

    EncodingFlags flags;
    flags.flag2 = true;
    flags.value1 = 5;
    flags.value3 = 1033;
    flags.context = &flags;
    const EncodingFlags copied = XMLSerializer(flags).flags();
    EXPECT_TRUE(copied.flag1 && copied.flag2);
    EXPECT_EQ(copied.value1, 5);
    EXPECT_EQ(copied.value3, 1033);
    EXPECT_EQ(copied.context, &flags);
    EXPECT_EQ(XMLEncoder(flags).flags().value1, 5);
}

TEST(FkMessageSerializer, ReadsTheRootTagAndItsClassKey) {
    XMLSerializer serializer;
    std::string tag;
    uint32_t key = 1;
    ASSERT_EQ(serializer.GetTagAndTagIDFromXML(App::GenericResp().getSerializedXMLString(), tag, key), 0);
    EXPECT_EQ(tag, "App_GenericResp");
    EXPECT_EQ(key, 0x1EF2BE27u);
    ASSERT_EQ(serializer.GetTagAndTagIDFromXML("<KZGui::GenericResp errorCode=\"0\"/>", tag, key), 0);
    EXPECT_EQ(tag, "KZGui::GenericResp");
    EXPECT_EQ(key, 0x010003F0u);
    ASSERT_EQ(serializer.GetTagAndTagIDFromXML("<rows/>", tag, key), 0);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(serializer.GetTagAndTagIDFromXML("<rows", tag, key), FkError::MalformedXml);
}

}  // namespace message_xml_test
