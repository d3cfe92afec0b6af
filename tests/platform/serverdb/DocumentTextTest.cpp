// A document written as its rows are read is the text pugixml saves for the
// same document (raw, no declaration) as XML holds it (savedXml()): every
// byte of an attribute value, values of NULL, numbers and reals, rows of
// fewer and more columns than names, elements with and without children;
// and a value XML cannot hold as it is, written with U+FFFD.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/DocumentText.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <climits>
#include <string>
#include <vector>

namespace document_text_test {

std::string saved(const pugi::xml_document& document) {
    return savedXml(document, pugi::format_raw | pugi::format_no_declaration);
}

TEST(DocumentText, EveryByteOfAValueIsWrittenAsPugixmlSavesIt) {
    for (int c = 1; c < 256; ++c) {
        const std::string value = "a" + std::string(1, static_cast<char>(c)) + "b";
        pugi::xml_document document;
        document.append_child("e").append_attribute("v") = value.c_str();
        DocumentText text;
        text.open("e");
        text.attribute("v", value);
        text.close();
        std::vector<DbRow> rows;
        text.answerAs(rows);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0].asText(), saved(document)) << "byte " << c;
    }
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// A value of characters XML cannot hold, or of bytes that are not UTF-8, is
// written with U+FFFD in their place wherever they stand, the rest escaped
// as before (also past the room the value's own bytes take); the document is
// well-formed and pugixml's saved text the same.
TEST(DocumentText, WhatXmlCannotHoldIsWrittenAsTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const std::string more(40, 'm');
    struct Case {
        std::string value;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"x\x01y\x1F", "x" + r + "y" + r},
        {"tab\tline\nreturn\r", "tab&#09;line&#10;return&#13;"},
        {"caf\xC3(", "caf" + r + "("},
        {"ok\xFF", "ok" + r},
        {"\xED\xA0\x80 surrogate", r + r + r + " surrogate"},
        {"\xEF\xBF\xBF\xEF\xBF\xBE", r + r},
        {"\xC3\xA9 & <\xE4\xB8\xAD>\"", "\xC3\xA9 &amp; &lt;\xE4\xB8\xAD>&quot;"},
        {"\xC3\xA9\x01&\"\xF0\x9F\x99\x82", "\xC3\xA9" + r + "&amp;&quot;\xF0\x9F\x99\x82"},
        {"\x02\xC3\xA9" + more + "&&&", r + "\xC3\xA9" + more + "&amp;&amp;&amp;"},
        {more + "\xC3\xA9" + more + "\x80", more + "\xC3\xA9" + more + r},
        {std::string("\xC3\xA9\0cut\x01", 8), "\xC3\xA9"},
        {std::string("\x01\0\x01", 3), r},
        {std::string(3000, '\xFF'), repeated(r, 3000)},
    };
    for (const Case& c : cases) {
        DocumentText text;
        text.open("e");
        text.attribute("v", c.value);
        text.attribute("n", 7LL);
        text.close();
        std::vector<DbRow> rows;
        text.answerAs(rows);
        const std::string written = rows[0][0].asText();
        EXPECT_EQ(written, "<e v=\"" + c.written + "\" n=\"7\"/>") << c.value;
        EXPECT_EQ(xmlFault(written), "") << written;
        pugi::xml_document document;
        pugi::xml_node e = document.append_child("e");
        e.append_attribute("v") = c.value.c_str();
        e.append_attribute("n") = 7LL;
        EXPECT_EQ(written, saved(document)) << c.value;
    }
}

TEST(DocumentText, RowsNestedAsPugixmlSavesThem) {
    const std::vector<const char*> names = {"id", "name", "size", "none"};
    DbRowsResult rows({{DbValue(7), DbValue("a \"b\" & <c>"), DbValue(2.5), DbValue()},
                       {DbValue(-1), DbValue(std::string("cut\0here", 8)), DbValue(0), DbValue()},
                       {DbValue(3)},
                       {DbValue(4), DbValue("more columns"), DbValue(1), DbValue(2), DbValue("than names")}});
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("list");
    root.append_attribute("count").set_value(3LL);
    root.append_child("empty");
    DocumentText text;
    text.open("list");
    text.attribute("count", 3LL);
    text.open("empty");
    text.close();
    while (rows.next() == 0) {
        pugi::xml_node row = root.append_child("row");
        for (size_t k = 0; k < names.size() && k < static_cast<size_t>(rows.columnCount()); ++k)
            row.append_attribute(names[k]) = rows.valueAt(static_cast<int>(k)).asText().c_str();
        text.element("row", names, rows);
    }
    text.close();
    std::vector<DbRow> answer;
    text.answerAs(answer);
    EXPECT_EQ(answer[0][0].asText(), saved(document));
}

// <list n="N"> of `count` items, every third with a child, values that
// escape and numbers at both ends of their range; nothing inside when
// `count` is 0.
TEST(DocumentText, ElementsWithAndWithoutChildrenCloseAsPugixmlSavesThem) {
    for (int count : {0, 1, 3, 2000}) {
        pugi::xml_document document;
        pugi::xml_node list = document.append_child("list");
        list.append_attribute("n") = count;
        DocumentText text;
        text.open("list");
        text.attribute("n", count);
        for (int i = 0; i < count; ++i) {
            const long long number = i % 2 ? LLONG_MIN + i : LLONG_MAX - i;
            const std::string name = std::string(i % 50, '&') + "<\"" + std::to_string(i) + "\">";
            pugi::xml_node item = list.append_child("item");
            item.append_attribute("id") = number;
            item.append_attribute("name") = name.c_str();
            text.open("item");
            text.attribute("id", number);
            text.attribute("name", name);
            if (i % 3 == 0) {
                item.append_child("sub").append_attribute("of") = i;
                text.open("sub");
                text.attribute("of", i);
                text.close();
            }
            text.close();
        }
        text.close();
        std::vector<DbRow> answer;
        text.answerAs(answer);
        EXPECT_EQ(answer[0][0].asText(), saved(document)) << count << " items";
    }
}

// A value is the bytes of its view, not what follows them.
TEST(DocumentText, AValueIsTheBytesOfItsViewOnly) {
    const std::string_view text = "abc&def\"";
    DocumentText document;
    document.open("e");
    document.attribute("v", text.substr(0, 3));
    document.attribute("w", text.substr(3, 2));
    document.close();
    std::vector<DbRow> answer;
    document.answerAs(answer);
    EXPECT_EQ(answer[0][0].asText(), "<e v=\"abc\" w=\"&amp;d\"/>");
}

}  // namespace document_text_test
