#pragma once
// The text of an XML document written as its rows are read, element by
// element, exactly as pugixml saves the same document raw and without a
// declaration: an element without children closes as "/>", attribute values
// escape '&', '<', '"' and the control characters ("&#NN;") and end at a NUL.
// For bodies that answer one document of a row per entry. The text grows in
// one block that the allocator can extend in place (a large one is remapped,
// not copied) and is copied once, into the answer's value.

#include "platform/db/DbConnection.h"

#include <string>
#include <string_view>
#include <vector>

class DocumentText {
public:
    DocumentText() = default;
    ~DocumentText();
    DocumentText(const DocumentText&) = delete;
    DocumentText& operator=(const DocumentText&) = delete;

    // Opens `element` (a name that lives as long as the text) inside the one open last.
    void open(std::string_view element);
    void attribute(std::string_view name, std::string_view value);
    void attribute(std::string_view name, long long value);
    // Column `column` of `row` as the row's value reads as text (NULL as "").
    void attribute(std::string_view name, const DbResult& row, int column);
    // The columns of `row` as attributes named in order (as many as both have).
    void attributes(const std::vector<const char*>& names, const DbResult& row);
    // An element without children of `row`'s columns as attributes named in order.
    void element(std::string_view element, const std::vector<const char*>& names, const DbResult& row);
    // Ends the element opened last.
    void close();
    // The whole text, once every element is closed, as the one row of `rows`.
    void answerAs(std::vector<DbRow>& rows);

private:
    // Room for `most` more bytes after the text written; where they start.
    char* room(size_t most);
    // ` name="`, with room for `most` more bytes after it.
    char* startValue(std::string_view name, size_t most);
    void endAt(char* end) { m_end = end; }

    char* m_start = nullptr;  // the text written, up to m_end, then room up to m_last
    char* m_end = nullptr;
    char* m_last = nullptr;
    std::vector<std::string_view> m_open;
    bool m_inStartTag = false;
};
