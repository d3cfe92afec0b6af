#pragma once
// The XML of a message whose list of messages is too long to hold as
// messages: each item is written as it is made, then the message's other
// fields. The text is the one the message's own encoding gives with those
// items in the list.
//
//   FkXmlListWriter windows(Api::GetOperationWindowRespFields::windows);
//   for (...) windows.add(window);          // each window's text, the window freed
//   windows.finish(response, xml);          // the response around them
//
// A list in a message field of the response is finished with that field:
//
//   FkXmlListWriter certificates(GuiServer::CertificateFields::certificates);
//   certificates.finish(response, GuiServer::CertificateRespFields::certificate, xml);
//
// An item can also be written straight from its values, with no message made:
//
//   FkXmlListWriter::Item item = windows.item();
//   item.number(Api::OperationWindowFields::ruleId, id).text(Api::OperationWindowFields::name, name);
//   item.end();
#include "platform/msg/FkField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FkMessageBase;
struct FkClassDef;
struct FkFieldDef;

class FkXmlListWriter {
public:
    // An element written from values, as a message of its class holding them is
    // encoded, with no message made. The fields come in position order, every
    // number and text before the child messages; a child is begun with child()
    // and ended with its own end() before the next. A field of another class or
    // kind, or one out of that order, fails the list (finish() answers it).
    class Item {
    public:
        Item& number(const FkField& field, int64_t value);
        Item& text(const FkField& field, std::string_view value);
        // Written in base64.
        Item& bytes(const FkField& field, std::string_view value);
        // A password field: its text and its encryption type.
        Item& password(const FkField& field, std::string_view value, int encryptionType);
        // Begins the message field `field` as a child element, or the next
        // item of the message-list field `field` (a list that holds none is
        // left out).
        Item child(const FkField& field);
        // Ends the element; an item's end counts it in the list.
        void end();

    private:
        friend class FkXmlListWriter;
        // The element of `field` (null when the list failed) begun.
        Item(FkXmlListWriter& list, const FkFieldDef* field, bool listItem);
        // The definition of the attribute `field` of this element's class, or
        // null with the list failed.
        const FkFieldDef* attribute(const FkField& field, FkFieldKind kind);
        // Whether `field` comes after the last attribute, or the last child.
        bool follows(const FkField& field) const;

        FkXmlListWriter& m_list;
        const FkFieldDef* m_field;  // the field the element stands for
        const FkFieldDef* m_next;   // its class's definitions from the last attribute's position on
        int m_lastPos = -1, m_lastNum = -1;
        bool m_children = false;
        bool m_listItem;
    };

    // The items of the defined message-list field `list`.
    explicit FkXmlListWriter(const FkField& list);
    ~FkXmlListWriter();
    FkXmlListWriter(const FkXmlListWriter&) = delete;
    FkXmlListWriter& operator=(const FkXmlListWriter&) = delete;

    // Writes `item` as the list's next element; 0, or the FkError code that
    // every later call answers too.
    int add(const FkMessageBase& item);
    // Begins the list's next element, of the list's item class, written
    // from the values given to the Item; its end() ends it.
    Item item();
    // Drops the items written.
    void clear();
    size_t count() const { return m_count; }

    // Replaces `out` with the XML, declaration first unless omitted, of
    // `message` holding the items in `list`, after those its own list holds;
    // 0, or an FkError code with `out` unchanged (a message of another class
    // than the list's is refused). The text is made once, at its length.
    int finish(const FkMessageBase& message, std::string& out, bool omitDeclaration = false);
    // The same with the list in the message field `holder` of `message`
    // (made when `message` does not hold it), whose class holds `list`.
    int finish(const FkMessageBase& message, const FkField& holder, std::string& out, bool omitDeclaration = false);

private:
    friend class Item;

    int finishIn(const FkMessageBase& message, const FkField* holder, std::string& out, bool omitDeclaration);

    const FkFieldDef* m_field;
    uint32_t m_classKey;                      // the class that holds the list
    const FkClassDef* m_itemClass = nullptr;  // the last item's, for the next
    // The items' text, in the first m_used bytes of the room the thread
    // keeps for its lists (m_own while another list holds that).
    std::string& items() { return m_kept ? *m_kept : m_own; }
    std::string* m_kept;
    std::string m_own;
    size_t m_used = 0;
    size_t m_count = 0;
    int m_rc = 0;
};
