#pragma once
// The item writer of legacy replies: tagged items of the catalogue's ids, in
// the payload forms of the protocol. Records {int32, text} are written
// straight into the reply, their texts cut to the scratch size; the first
// four bytes of the last record or scratch text (zero-padded) are what an
// end item carries when it is given no payload.

#include "catalogue/ItemId.h"

#include <cstdint>
#include <string>

class EvReturnData;
struct MessageInfo;

class LegacyItems {
public:
    static constexpr size_t kScratchSize = 2048;

    explicit LegacyItems(EvReturnData& reply, size_t scratchSize = kScratchSize);

    int addInt(ItemId id, uint32_t value);
    // The text without its NUL.
    int addText(ItemId id, const std::string& text);
    // The text cut, between two characters, to kScratchSize bytes with its
    // NUL, as every text of a page.
    int addPageText(ItemId id, const std::string& text);
    // {number, text} with the text cut so that it fits the scratch buffer with its NUL.
    int addRecord(ItemId id, uint32_t number, const std::string& text);
    // The same with the text's NUL.
    int addTerminatedRecord(ItemId id, uint32_t number, const std::string& text);
    // A fixed binary payload (a few int32 side by side).
    int addBytes(ItemId id, const void* data, unsigned long length);
    // A payload larger than a frame's item limit.
    int addBig(ItemId id, const std::string& data);
    // `text` sealed for the caller's secure connection; false, with nothing
    // sent, when there is none or the sealed form is longer than `limit`.
    bool addSealed(ItemId id, const MessageInfo* info, const std::string& text, size_t limit);
    // The capability bits of an entry: their low 32 bits as a 64-bit number.
    int addCapability(unsigned long long bits);
    int addEnd(uint32_t payload);
    // The end item with the first four bytes of the scratch buffer.
    int addEndFromScratch();
    // Makes the text's first bytes what the end item from the scratch carries.
    void scratchText(const std::string& text);

    // Hands the items written so far on as one frame of the reply.
    int flush();

private:
    int record(ItemId id, uint32_t number, const std::string& text, bool terminated);

    EvReturnData& m_reply;
    size_t m_scratchSize;
    // The first four bytes of the scratch buffer.
    char m_scratchHead[4] = {};
};
