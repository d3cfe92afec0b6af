// The XML that list bodies write without a document: the text pugixml saves
// raw for the same elements, each byte of an attribute value included.

#include "platform/serverdb/XmlTextWriter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <climits>
#include <sstream>
#include <string>

namespace xml_text_writer_test {

std::string saved(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

TEST(XmlTextWriter, EachByteOfAValueIsWrittenAsPugixmlSavesIt) {
    for (int c = 1; c < 256; ++c) {
        const std::string value = std::string("a") + static_cast<char>(c) + "b";
        pugi::xml_document document;
        document.append_child("e").append_attribute("v") = value.c_str();
        XmlTextWriter xml;
        xml.open("e").attribute("v", value).close("e");
        EXPECT_EQ(xml.text(), saved(document)) << "byte " << c;
    }
}

// <list n="N"> of `count` items, every third with a child, values that
// escape and numbers at both ends of their range; nothing inside when
// `count` is 0.
TEST(XmlTextWriter, ElementsNestAndCloseAsPugixmlSavesThem) {
    for (int count : {0, 1, 3, 2000}) {
        pugi::xml_document document;
        pugi::xml_node list = document.append_child("list");
        list.append_attribute("n") = count;
        XmlTextWriter xml;
        xml.open("list").attribute("n", count);
        for (int i = 0; i < count; ++i) {
            const long long number = i % 2 ? LLONG_MIN + i : LLONG_MAX - i;
            const std::string name = std::string(i % 50, '&') + "<\"" + std::to_string(i) + "\">";
            pugi::xml_node item = list.append_child("item");
            item.append_attribute("id") = number;
            item.append_attribute("name") = name.c_str();
            xml.open("item").attribute("id", number).attribute("name", name);
            if (i % 3 == 0) {
                item.append_child("sub").append_attribute("of") = i;
                xml.open("sub").attribute("of", i).close("sub");
            }
            xml.close("item");
        }
        xml.close("list");
        EXPECT_EQ(xml.text(), saved(document)) << count << " items";
    }
}

TEST(XmlTextWriter, AValueEndsAtItsFirstNul) {
    XmlTextWriter xml;
    xml.open("e").attribute("v", std::string_view("ab\0cd", 5)).close("e");
    EXPECT_EQ(xml.text(), "<e v=\"ab\"/>");
}

}  // namespace xml_text_writer_test
