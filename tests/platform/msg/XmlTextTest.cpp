// Texts as XML 1.0 holds them: U+FFFD for each character XML does not allow
// and each longest start of a UTF-8 character that does not go on as one,
// every other character as it is, as the decoder reads them back; and the
// documents pugixml saves through savedXml() and printedXml(), byte for byte
// pugixml's own text when XML holds all of it, else with U+FFFD in every
// name and text that it does not (a CDATA section's text "&#01;" stays text).

#include "msg/KZGui.h"
#include "platform/msg/Utf8Check.h"
#include "platform/msg/XmlText.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace xml_text_test {

const std::string r = "\xEF\xBF\xBD";  // U+FFFD

// `text` a character at a time as XML holds it (holdsAscii(), heldCharacterAt()), not escaped.
std::string held(std::string_view text) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        if (*p < 0x80) {
            out += xml_text::holdsAscii(*p) ? std::string(1, static_cast<char>(*p)) : r;
            ++p;
            continue;
        }
        int length = 1;
        out += heldCharacterAt(p, end, length);
        p += length;
    }
    return out;
}

TEST(XmlText, EachCharacterXmlCannotHoldIsTheReplacementCharacter) {
    struct Case {
        std::string text;
        std::string held;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"plain & <markup> \"as it is\"", "plain & <markup> \"as it is\""},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {std::string("nul\0", 4), "nul" + r},
        {"x\x01y\x08\x0B\x0C\x1F\x7F", "x" + r + "y" + r + r + r + r + "\x7F"},
        {"caf\xC3(", "caf" + r + "("},
        {"\xC3", r},
        {"\xE4\xB8", r},
        {"\xF0\x9F\x99", r},
        {"\x80\xBF", r + r},
        {"\xC0\xAF overlong", r + r + " overlong"},
        {"\xED\xA0\x80 surrogate", r + r + r + " surrogate"},
        {"\xF4\x90\x80\x80 past U+10FFFF", r + r + r + r + " past U+10FFFF"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF", r + r},
        {"\xEF\xBF\xBD\xEF\xBF\xBC", "\xEF\xBF\xBD\xEF\xBF\xBC"},
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x99\x82\xF4\x8F\xBF\xBF",
         "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x99\x82\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(held(c.text), c.held) << c.text;
        EXPECT_EQ(isXmlText(c.text), c.text == c.held) << c.text;
        // What the decoder reads back of the text written in a message,
        // answered without a message: its size, and the text itself, made
        // only when it changes.
        KZGui::GenericResp written;
        written.setstring(KZGui::GenericRespFields::errorMessage, c.text);
        std::string xml;
        ASSERT_EQ(written.serialize(xml), 0);
        KZGui::GenericResp read;
        ASSERT_EQ(read.unserialize(xml), 0) << xml;
        const std::string back = read.getstring(KZGui::GenericRespFields::errorMessage);
        EXPECT_EQ(back, c.held) << c.text;
        EXPECT_EQ(xmlTextSizeAsRead(c.text), back.size()) << c.text;
        std::string changed = "before";
        const std::string_view asRead = xmlTextAsRead(c.text, changed);
        EXPECT_EQ(asRead, back) << c.text;
        EXPECT_EQ(asRead.data() == c.text.data(), c.text == c.held) << c.text;
        if (c.text == c.held) {
            EXPECT_EQ(changed, "before");
        }
    }
}

std::string pugixmlSaved(const pugi::xml_document& document, unsigned flags) {
    std::ostringstream out;
    document.save(out, "", flags);
    return out.str();
}

// A document of every kind of node that pugixml writes, its names and texts
// as given.
void build(pugi::xml_document& document, const std::string& name, const std::string& text) {
    pugi::xml_node root = document.append_child(("root" + name).c_str());
    root.append_attribute(("a" + name).c_str()) = ("v" + text).c_str();
    root.append_attribute("plain") = "x & <y> \"z\"\t";
    root.append_child("e").append_child(pugi::node_pcdata).set_value(("t" + text).c_str());
    root.append_child(pugi::node_cdata).set_value(("c" + text + " > &#01; <x a=\"&#02;\">").c_str());
    root.append_child(pugi::node_comment).set_value(("m" + text + " > &#03;").c_str());
    pugi::xml_node instruction = root.append_child(pugi::node_pi);
    instruction.set_name("pi");
    instruction.set_value(("p" + text + " &#04;").c_str());
    root.append_child("empty");
}

TEST(XmlText, ADocumentXmlHoldsIsSavedAsPugixmlSavesIt) {
    for (unsigned flags :
         {pugi::format_raw | pugi::format_no_declaration, unsigned(pugi::format_raw), unsigned(pugi::format_default)}) {
        pugi::xml_document document;
        build(document, "\xC3\xA9", "\xC3\xA9 \xE4\xB8\xAD &amp; #01; \t\n\r \xF0\x9F\x99\x82");
        const std::string expected = pugixmlSaved(document, flags);
        EXPECT_EQ(savedXml(document, flags), expected) << flags;
        EXPECT_EQ(pugixmlSaved(document, flags), expected) << "the document is as it was";
    }
    // A reference's text in a section, before any other that is looked at, or
    // in a processing instruction after one that is not.
    pugi::xml_document cdata;
    cdata.append_child("r").append_child(pugi::node_cdata).set_value("&#01;");
    EXPECT_EQ(savedXml(cdata, pugi::format_raw), "<?xml version=\"1.0\"?><r><![CDATA[&#01;]]></r>");
    pugi::xml_document instruction;
    pugi::xml_node element = instruction.append_child("r");
    element.append_attribute("a") = "\x01";
    element.append_child(pugi::node_pi).set_name("pi");
    element.last_child().set_value("&#04;");
    EXPECT_EQ(savedXml(instruction, pugi::format_raw | pugi::format_no_declaration),
              "<r a=\"" + r + "\"><?pi &#04;?></r>");
}

TEST(XmlText, NamesAndTextsXmlCannotHoldAreSavedWithTheReplacementCharacter) {
    pugi::xml_document document;
    build(document, "\xFF", "\x01\xC3(\xEF\xBF\xBF");
    const std::string t = r + r + "(" + r;
    EXPECT_EQ(savedXml(document, pugi::format_raw | pugi::format_no_declaration),
              "<root" + r + " a" + r + "=\"v" + t + "\" plain=\"x &amp; &lt;y> &quot;z&quot;&#09;\"><e>t" + t +
                  "</e><![CDATA[c" + t + " > &#01; <x a=\"&#02;\">]]><!--m" + t + " > &#03;--><?pi p" + t +
                  " &#04;?><empty/></root" + r + ">");

    // Names of ASCII, for the strict check of a whole document.
    pugi::xml_document ascii;
    build(ascii, "", "\x01\xC3(\xEF\xBF\xBF");
    const std::string saved = savedXml(ascii, pugi::format_raw);
    EXPECT_EQ(xmlFault(saved), "") << saved;
    EXPECT_EQ(saved, "<?xml version=\"1.0\"?><root a=\"v" + t + "\" plain=\"x &amp; &lt;y> &quot;z&quot;&#09;\"><e>t" +
                         t + "</e><![CDATA[c" + t + " > &#01; <x a=\"&#02;\">]]><!--m" + t + " > &#03;--><?pi p" + t +
                         " &#04;?><empty/></root>");
}

TEST(XmlText, APrintedNodeIsItsTextAsXmlHoldsIt) {
    pugi::xml_document document;
    build(document, "", "\x1B");
    pugi::xml_node e = document.document_element().child("e");
    e.append_attribute("k") = "\xE4\xB8\xAD\x02";
    EXPECT_EQ(printedXml(e, pugi::format_raw), "<e k=\"\xE4\xB8\xAD" + r + "\">t" + r + "</e>");
    EXPECT_EQ(printedXml(document.document_element().child("empty"), pugi::format_raw), "<empty/>");
}

// A text written by hand is written as the encoder writes a value: for every
// byte alone and after a lead byte, and for whole characters.
TEST(XmlText, AHandWrittenTextIsTheEncodersValue) {
    std::vector<std::string> texts = {"a<b & \"c\"> it's\t\r\n", "\xE4\xB8\xAD\xF0\x9F\x99\x82 \xEF\xBF\xBE",
                                      "\xED\xA0\x80\xF4\x90\x80\x80", ""};
    for (int c = 1; c < 256; ++c) {
        texts.push_back(std::string(1, static_cast<char>(c)) + "x");
        texts.push_back("\xC3" + std::string(1, static_cast<char>(c)));
        texts.push_back("\xE4\xB8" + std::string(1, static_cast<char>(c)));
    }
    for (const std::string& text : texts) {
        std::string written = "keep ";
        appendXmlText(written, text);
        KZGui::GenericResp resp;
        resp.setstring(KZGui::GenericRespFields::errorMessage, text);
        std::string encoded;
        ASSERT_EQ(resp.serialize(encoded, true), 0);
        EXPECT_EQ("<KZGui_GenericResp errorMessage=\"" + written.substr(5) + "\" />", encoded) << text;
        EXPECT_EQ(written.rfind("keep ", 0), 0u);
        EXPECT_EQ(xmlFault("<a b=\"" + written + "\">" + written + "</a>"), "") << text;
    }
    std::string quoted;
    appendXmlText(quoted, "a<b & \"c\"> it's\t\x01");
    EXPECT_EQ(quoted, "a&lt;b &amp; &quot;c&quot;&gt; it&apos;s&#9;" + r);
}

// Which texts hold a character XML 1.0 does not allow, as bytes or by a
// reference pugixml reads: where the library's reader refuses a value, the
// whole text is refused; a reference pugixml leaves as text, one in a
// section and what follows a NUL are not looked at.
TEST(XmlText, TheCharactersOfADocumentAreRefusedAsTheReaderRefusesAValue) {
    const struct {
        std::string value;  // an attribute's value and an element's text
        bool held;
    } values[] = {
        {"plain &amp; &lt; &#9;&#10;&#13;&#x20;&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;&#1114111;", true},
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x99\x82", true},
        {"&#1;", false},
        {"&#x1;", false},
        {"&#0;", false},
        {"&#x0;", false},
        {"&#8;", false},
        {"&#31;", false},
        {"&#xD800;", false},
        {"&#xDFFF;", false},
        {"&#xFFFE;", false},
        {"&#65535;", false},
        {"&#x110000;", false},
        {"&#1114112;", false},
        {"&#4294967393;", false},  // 2^32 + 'a': pugixml would read 'a'
        {"&#x100000061;", false},
        {"&#0000000000000000000065;", true},
        {"\x01", false},
        {"\x1F", false},
        {"\xC3(", false},
        {"\xED\xA0\x80", false},
        {"\xEF\xBF\xBF", false},
        {"\xFF", false},
        {"&#X1; &#; &#x; &#1 &#x1g; &#a;", true},  // left as text by pugixml and by the reader
    };
    for (const auto& v : values) {
        for (const std::string& text :
             {"<KZGui_GenericResp errorMessage=\"" + v.value + "\"/>",
              "<KZGui_GenericResp><errorMessage>" + v.value + "</errorMessage></KZGui_GenericResp>"}) {
            SCOPED_TRACE(text);
            EXPECT_EQ(holdsXmlCharacters(text), v.held);
            if (text.find("errorMessage=") != std::string::npos) {
                KZGui::GenericResp read;
                EXPECT_EQ(read.unserialize(text) == 0, v.held) << "the reader";
            }
            pugi::xml_document document;
            const XmlLoad loaded = loadedXml(document, text);
            EXPECT_EQ(static_cast<bool>(loaded), v.held);
            EXPECT_EQ(static_cast<bool>(document.document_element()), v.held);
            if (!v.held) {
                EXPECT_STREQ(loaded.description, "a character XML 1.0 does not allow");
            }
        }
    }
    // Sections hold text, not references; a NUL ends the text.
    const struct {
        std::string text;
        bool held;
    } documents[] = {
        {"<a><![CDATA[&#1;]]><!-- &#2; --><?pi &#3;?></a>", true},
        {"<a><![CDATA[x]]>&#1;</a>", false},
        {"<a><!-- x -->&#1;</a>", false},
        {"<!DOCTYPE a><a b=\"&#1;\"/>", false},
        {"<a><b/>x<c/>&#1;</a>", false},
        {std::string("<a/>\0\x01&#1;", 10), true},
        {"<a\x01/>", false},
        {"<a/><!-- \x01 -->", false},
        {"\xEF\xBB\xBF<a/>", true},
        {"\xFF\xFE<\0a\0/\0>\0", false},
    };
    for (const auto& d : documents) {
        SCOPED_TRACE(d.text);
        EXPECT_EQ(holdsXmlCharacters(d.text), d.held);
        pugi::xml_document document;
        EXPECT_EQ(static_cast<bool>(loadedXml(document, d.text)), d.held);
    }
}

// A text that holds what XML allows loads as pugixml loads it, with the
// options given; one that does not leaves the document empty.
TEST(XmlText, ALoadedDocumentIsPugixmlsOwn) {
    const std::string text = "<r a=\"&#x41;&amp;\"><e>t&#9;x</e><![CDATA[c]]></r>";
    pugi::xml_document loaded, own;
    ASSERT_TRUE(loadedXml(loaded, text));
    ASSERT_TRUE(own.load_string(text.c_str()));
    EXPECT_EQ(savedXml(loaded, pugi::format_raw), savedXml(own, pugi::format_raw));
    EXPECT_STREQ(loadedXml(loaded, "<r>").description, own.load_string("<r>").description());

    pugi::xml_document fragment;
    ASSERT_TRUE(loadedXml(fragment, "<a/><b/>", pugi::parse_default | pugi::parse_fragment));
    EXPECT_EQ(savedXml(fragment, pugi::format_raw | pugi::format_no_declaration), "<a/><b/>");
    EXPECT_FALSE(loadedXml(fragment, "<a/>&#1;<b/>", pugi::parse_default | pugi::parse_fragment));
    EXPECT_FALSE(fragment.first_child());
}

}  // namespace xml_text_test
