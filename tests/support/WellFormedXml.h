#pragma once
// A strict check that a text is a well-formed XML 1.0 document, written apart
// from the library's reader (which accepts more than XML does), for the
// encoder's texts: every character one XML holds (well-formed UTF-8, no
// control character but tab, line feed and carriage return, no U+FFFE or
// U+FFFF, also by reference), every reference one of the five entities or a
// character's number, names of ASCII letters, digits and "_:.-", attribute
// values quoted and without '<', no attribute twice on an element, end tags
// that match, one root element with at most a declaration of version 1.0,
// comments, processing instructions and space around it, no document type.
//
//   EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;

#include <string>
#include <string_view>

// Why `text` is not such a document, with the byte where it fails; empty when it is.
std::string xmlFault(std::string_view text);
