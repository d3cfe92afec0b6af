#pragma once
// The text of an XML document written as its rows are read, element by
// element, exactly as pugixml saves the same document raw and without a
// declaration: an element without children closes as "/>", attribute values
// escape '&', '<', '"' and the control characters ("&#NN;") and end at a NUL.
// For bodies that answer one document of a row per entry.

#include "platform/db/DbConnection.h"

#include <string>
#include <string_view>
#include <vector>

class DocumentText {
public:
    // Opens `element` (a name that lives as long as the text) inside the one open last.
    void open(const char* element);
    void attribute(const char* name, std::string_view value);
    void attribute(const char* name, long long value);
    // Column `column` of `row` as the row's value reads as text (NULL as "").
    void attribute(const char* name, const DbResult& row, int column);
    // The columns of `row` as attributes named in order (as many as both have).
    void attributes(const std::vector<const char*>& names, const DbResult& row);
    // An element without children of `row`'s columns as attributes named in order.
    void element(const char* element, const std::vector<const char*>& names, const DbResult& row);
    // Ends the element opened last.
    void close();
    // The whole text, once every element is closed, as the one row of `rows`.
    void answerAs(std::vector<DbRow>& rows);

private:
    void endStartTag();

    std::string m_text;
    std::vector<const char*> m_open;
    bool m_inStartTag = false;
};
