// The strict check of XML the encoder's tests use: it takes the documents
// the encoder writes and refuses each fault XML 1.0 names.

#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <string>

namespace well_formed_xml_test {

// Offsets are counted in bytes from 0, and where one points depends on the fault. A byte that XML
// does not hold is named by its own place, byte 7 for the raw control character. A refused
// reference is named by the place behind its semicolon: with the ampersand at byte 3 and the
// semicolon at byte 6, the NUL by reference is reported at byte 7.
TEST(WellFormedXml, TakesWellFormedDocumentsAndRefusesEachFault) {
    // The reference past 32 bits is hexadecimal 100000041. Cut to 32 bits it would be 41, the
    // letter A, so a check whose number wraps around would take it.
    const struct {
        const char* what;
        // A std::string and not a pointer, because one case ends in a NUL byte. Read as a C
        // string, its five bytes would stop at four and leave a well-formed document.
        std::string text;
        // Compared as a whole, so the wording and the offset are both part of what the check
        // promises.
        std::string fault;  // empty: well-formed
    } cases[] = {
        {"the encoder's form", "<?xml version='1.0' encoding='UTF-8'?><A_B c=\"1\" d=\"&lt;&amp;&#9;&#x10FFFF;\" />",
         ""},
        {"every kind of content",
         "\xEF\xBB\xBF<?xml version=\"1.0\" standalone='no' ?>\n<!-- c --><a b='\"' c=\"'\">t\xC3\xA9<![CDATA[<&]]>"
         "<?pi x?><d></d ><e/>&quot;&apos;&gt;</a>\n<!-- after -->",
         ""},
        {"a control character as a byte", "<a b=\"x\x01\"/>", "byte 7: a character XML does not hold"},
        {"a control character by reference", "<a b=\"&#1;\"/>",
         "byte 10: a reference to a character XML does not hold"},
        {"a NUL by reference in content", "<a>&#0;</a>", "byte 7: a reference to a character XML does not hold"},
        {"U+FFFE by reference", "<a>&#xFFFE;</a>", "byte 11: a reference to a character XML does not hold"},
        {"a reference past 32 bits", "<a>&#x100000041;</a>", "byte 16: a reference to a character XML does not hold"},
        {"U+FFFF as bytes", "<a>\xEF\xBF\xBF</a>", "byte 3: a character XML does not hold"},
        {"a text that is not UTF-8", "<a>\xC3(</a>", "byte 3: not UTF-8"},
        {"a surrogate as bytes", "<a>\xED\xA0\x80</a>", "byte 3: not UTF-8"},
        {"an overlong form", "<a>\xC0\xAF</a>", "byte 3: not UTF-8"},
        {"a NUL as a byte", std::string("<a/>\0", 5), "byte 4: a character XML does not hold"},
        {"an undeclared entity", "<a>&nbsp;</a>", "byte 9: a reference to an entity that is not declared"},
        {"a bare ampersand", "<a>&</a>", "byte 4: a bad reference"},
        {"an empty character reference", "<a>&#;</a>", "byte 5: a bad character reference"},
        {"a '<' in an attribute", "<a b='<'/>", "byte 6: a '<' in an attribute value"},
        {"an unquoted attribute", "<a b=1/>", "byte 5: an unquoted attribute value"},
        {"an attribute twice", "<a b='1' b='2'/>", "byte 10: an attribute twice"},
        {"attributes without space", "<a b='1'c='2'/>", "byte 8: a bad start tag"},
        {"crossed tags", "<a><b></a></b>", "byte 9: an end tag that does not match"},
        {"an element not closed", "<a>", "byte 3: an element not closed"},
        {"two roots", "<a/><b/>", "byte 4: more after the root element"},
        {"text before the root", "x<a/>", "byte 0: no root element"},
        {"no root", "", "byte 0: no root element"},
        {"']]>' in content", "<a>]]></a>", "byte 3: a ']]>' in character data"},
        {"'--' in a comment", "<a><!-- -- --></a>", "byte 7: a bad comment"},
        {"a document type", "<!DOCTYPE a><a/>", "byte 0: a document type or markup declaration"},
        {"version 1.1", "<?xml version='1.1'?><a/>", "byte 19: a declaration of another version"},
        {"a declaration after the start", " <?xml version='1.0'?><a/>", "byte 6: a declaration that is not first"},
        {"a name starting with a digit", "<1a/>", "byte 1: an element without a name"},
    };
    // An expectation and not an assertion, so one wrong answer does not hide the cases after it.
    for (const auto& c : cases) EXPECT_EQ(xmlFault(c.text), c.fault) << c.what;
}

}  // namespace well_formed_xml_test
