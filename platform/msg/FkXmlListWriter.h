#pragma once
// The XML of a message whose list of messages is too long to hold as
// messages: each item is written as it is made, then the message's other
// fields. The text is the one the message's own encoding gives with those
// items in the list.
//
//   FkXmlListWriter windows(Api::GetOperationWindowRespFields::windows);
//   for (...) windows.add(window);          // each window's text, the window freed
//   windows.finish(response, xml);          // the response around them
#include "platform/msg/FkField.h"

#include <cstddef>
#include <cstdint>
#include <string>

class FkMessageBase;
struct FkClassDef;
struct FkFieldDef;

class FkXmlListWriter {
public:
    // The items of the defined message-list field `list`.
    explicit FkXmlListWriter(const FkField& list);

    // Writes `item` as the list's next element; 0, or the FkError code that
    // every later call answers too.
    int add(const FkMessageBase& item);
    // Drops the items written.
    void clear();
    size_t count() const { return m_count; }

    // Replaces `out` with the XML, declaration first, of `message` holding the
    // items in `list` (which `message` itself leaves unset, or set and empty
    // when no item is written); 0, or an FkError code with `out` unchanged (a
    // message of another class than the list's is refused).
    int finish(const FkMessageBase& message, std::string& out);

private:
    const FkFieldDef* m_field;
    uint32_t m_classKey;                      // the class that holds the list
    const FkClassDef* m_itemClass = nullptr;  // the last item's, for the next
    std::string m_items;
    size_t m_count = 0;
    int m_rc = 0;
};
