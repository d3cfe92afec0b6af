#pragma once
// CursorWrapper runs one generated database object X (its record X_t) with
// logging and the text of the last database failure. Handlers construct its
// two derived forms, SprocWrapper (a stored procedure) and TableWrapper (a
// table), as local objects; the destructor closes a cursor still counted
// open and deletes the object.
//
// Failure lines are unlevelled debug lines under the caller's log tag; the
// status goes back unchanged and its text stays in getErrorString() until the
// next failure. A failed open still counts as open; any non-zero fetch
// (100 included) closes.

#include "platform/db/DBtable.h"

#include <string>
#include <string_view>
#include <utility>

class DBtran;
class FkMessageBase;

// Kind labels: a wrapper holds one of these pointers.
inline constexpr char TABLE[] = "Table";
inline constexpr char CURSOR[] = "Cursor";
inline constexpr char SPROC[] = "SProcedure";

namespace wrapper_detail {

// Formats a where clause or update list into a buffer of 2 x (DBsizeof + 25)
// bytes; false when an argument does not fit its conversion.
bool formatClause(const char* format, const SqlArg* args, size_t count, std::string* text);
// The level-10 trace line of setWhere, by kind label; none for "QZGlobalParam".
void traceWhere(const char* tag, const char* kindLabel, const DBtable& object, const std::string& clause);
// The result of a successful getXMLFromCursor into `xml`.
void placeXml(std::string& xml, std::string_view text, bool xml11, bool addDeclaration);
// The same made of `text` in its own room, moved into `xml`.
void placeTakenXml(std::string& xml, std::string&& text, bool xml11, bool addDeclaration);

// A failed status: its text into `lastError` and `errorText` (when given).
void keepError(const DBtable& object, int status, std::string& lastError, std::string* errorText);
// The same, with the failure line of an open, a fetch (not for 100) or a close.
void openFailed(const DBtable& object, int status, const char* tag, const char* kindLabel, std::string& lastError,
                std::string* errorText);
void fetchFailed(const DBtable& object, int status, const char* tag, const char* kindLabel,
                 const std::string& lastQuery, std::string& lastError, std::string* errorText);
void closeFailed(const DBtable& object, int status, const char* tag, const char* kindLabel, std::string& lastError,
                 std::string* errorText);
// The level-9 line of rowUpdate and, for a failure other than 100, its failure line.
void updateDone(const DBtable& object, int status, const char* tag, const std::string& lastQuery,
                const std::string& values, std::string& lastError);

}  // namespace wrapper_detail

// Into `xml`, the text of a document taken from a cursor (a message) as
// getXMLFromCursor would have placed the body's text of it; 0, or the
// encoder's code.
template <class Message>
int placeDocument(const Message& document, std::string& xml, bool xml11, bool addDeclaration) {
    std::string text;
    if (int rc = document.serialize(text, true)) return rc;
    wrapper_detail::placeTakenXml(xml, std::move(text), xml11, addDeclaration);
    return 0;
}

template <class X, class X_t>
class CursorWrapper {
public:
    CursorWrapper() = default;
    CursorWrapper(const char* logTag, DBtran* tran, const char* kindLabel)
        : m_tran(tran), m_logTag(logTag), m_kindLabel(kindLabel) {
        m_object = new X(m_tran);
    }
    ~CursorWrapper() {
        if (m_isOpen) closeCursor(nullptr);
        m_isOpen = false;
        delete m_object;
        m_object = nullptr;
    }
    CursorWrapper(const CursorWrapper&) = delete;
    CursorWrapper& operator=(const CursorWrapper&) = delete;

    X* getCursor() { return m_object; }
    std::string& getErrorString() { return m_lastError; }
    // A template, so that an object without a record still instantiates the wrapper.
    template <class Y = X>
    X_t* getDataPtr() {
        return static_cast<Y*>(m_object)->getDataPtr();
    }

    // The object binds the values (one prepared statement per clause shape);
    // the formatted text is kept for the log lines.
    template <class... A>
    void setWhere(const char* format, const A&... args) {
        SqlArgs<A...> packed(args...);
        if (!wrapper_detail::formatClause(format, packed.values, packed.size, &m_lastQuery))
            m_lastQuery = format ? format : "";  // the object keeps the error and the next open reports it
        m_object->setWhereArgs(format, packed.values, packed.size);
        wrapper_detail::traceWhere(m_logTag, m_kindLabel, *m_object, m_lastQuery);
    }

    int openCursor(std::string* errorText = nullptr) {
        int status = m_object->openCursor();
        if (status != 0) wrapper_detail::openFailed(*m_object, status, m_logTag, m_kindLabel, m_lastError, errorText);
        m_isOpen = true;
        return status;
    }

    int fetchCursor(bool fetchFlag, std::string* errorText = nullptr) {
        int status = m_object->fetchCursor(fetchFlag);
        if (status == 0) return 0;
        wrapper_detail::fetchFailed(*m_object, status, m_logTag, m_kindLabel, m_lastQuery, m_lastError, errorText);
        closeCursor(errorText);
        return status;
    }

    int closeCursor(std::string* errorText = nullptr) {
        if (!m_isOpen) return 0;
        int status = m_object->closeCursor();
        if (status != 0) wrapper_detail::closeFailed(*m_object, status, m_logTag, m_kindLabel, m_lastError, errorText);
        m_isOpen = false;
        return status;
    }

    // The one text column of the first row of the object's result. 0 on
    // success (an empty text leaves `xml` as it was), -1 on a failure, whose
    // text goes to getErrorString() and `errorText`. Logs nothing and leaves
    // the open state as it was.
    int getXMLFromCursor(std::string& xml, std::string* errorText, bool xml11, bool addDeclaration) {
        return placeText(m_object->openCursor(), xml, errorText, xml11, addDeclaration);
    }
    // getXMLFromCursor, or with the document taken whole into `document`
    // instead (`taken` then true, `xml` as it was) when the body answered it
    // as a message of that class.
    int getDocumentFromCursor(FkMessageBase& document, bool* taken, std::string& xml, std::string* errorText,
                              bool xml11, bool addDeclaration) {
        const int status = m_object->openCursor();
        *taken = status == 0 && m_object->takeDocument(document);
        if (!*taken) return placeText(status, xml, errorText, xml11, addDeclaration);
        m_object->closeCursor();
        return 0;
    }
    // getXMLFromCursor, with `written` true when the body wrote the text as
    // the encoding of a message of `document`'s class: it decodes as one.
    int getWrittenXmlFromCursor(const FkMessageBase& document, bool* written, std::string& xml, std::string* errorText,
                                bool xml11, bool addDeclaration) {
        const int status = m_object->openCursor();
        *written = status == 0 && m_object->writtenAs(document);
        return placeText(status, xml, errorText, xml11, addDeclaration);
    }

protected:
    X* m_object = nullptr;
    DBtran* m_tran = nullptr;
    bool m_isOpen = false;
    const char* m_logTag = nullptr;
    std::string m_lastQuery;
    const char* m_kindLabel = nullptr;
    std::string m_lastError;

private:
    // getXMLFromCursor once the open answered `status`.
    int placeText(int status, std::string& xml, std::string* errorText, bool xml11, bool addDeclaration) {
        std::string placed, taken;
        if (status == 0 && m_object->takeText(taken)) {
            wrapper_detail::placeTakenXml(placed, std::move(taken), xml11, addDeclaration);
        } else {
            std::string_view text;
            if (status == 0) status = m_object->fetchColumnText(&text);
            if (status != 0) {
                wrapper_detail::keepError(*m_object, status, m_lastError, errorText);
                m_object->closeCursor();
                return -1;
            }
            // the row's text is copied once, before the close ends it
            wrapper_detail::placeXml(placed, text, xml11, addDeclaration);
        }
        status = m_object->closeCursor();
        if (status != 0) {
            wrapper_detail::keepError(*m_object, status, m_lastError, errorText);
            return -1;
        }
        if (!placed.empty()) xml = std::move(placed);
        return 0;
    }
};
