#pragma once
// Reader of the legacy tagged-item list: items of a 32-bit id, a 32-bit
// length and that many data bytes, back to back.

class MessageWalker {
public:
    MessageWalker() = default;
    ~MessageWalker() = default;

    // Binds the walker; zero-fills the copy buffer when one is given.
    void setBuffer(char* data, unsigned long dataLength, char* copyBuffer, unsigned long copyCapacity,
                   unsigned long itemLimit, bool convertByteOrder);

    char* getFirst(unsigned int* id, unsigned int* length);
    // The next item's data (in the copy buffer when there is one), or null at
    // the end of the list, at the item limit, or for an item that is larger
    // than the copy buffer or runs past the data.
    char* getNext(unsigned int* id, unsigned int* length);
    // Like getNext without copying and without the capacity check.
    char* getNextForSize(unsigned int* id, unsigned int* length);
    // Whether the last null of getNext came from an item that does not fit
    // (its id and length were reported): a walk that stopped there did not
    // reach the end of the list.
    bool refusedItem() const { return m_refusedItem; }

    void findMaxItemSizeInBuffer(char* buffer, unsigned int& maxLength);
    bool findItemInBuffer(unsigned int itemId, char* buffer, unsigned int& length);

    // Items of up to this length get a NUL after their copied data.
    static constexpr unsigned long kTerminatedItemMax = 4103;

private:
    // Reads the next item header; false when nothing more may be read.
    bool readHeader(unsigned int* id, unsigned int* length, unsigned int& itemLength);
    unsigned int readWord();

    char* m_data = nullptr;
    char* m_cursor = nullptr;
    char* m_copyBuffer = nullptr;
    unsigned long long m_dataLength = 0;
    unsigned long long m_copyCapacity = 0;
    unsigned long long m_itemLimit = 0;
    unsigned int m_itemsRead = 0;
    bool m_convertByteOrder = false;
    bool m_refusedItem = false;
};
