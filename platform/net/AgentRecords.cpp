#include "platform/net/AgentRecords.h"

#include <cstring>

namespace {

using F = AgentField;

// mysqlInitData_t: twelve texts, the XtraBackup switch, the XtraBackup path.
std::vector<F> mysqlInit() {
    std::vector<F> fields(12, F::Text);
    fields.push_back(F::Number32);
    fields.push_back(F::Text);
    return fields;
}

// The records of the agent programs, one layout per message type.
const std::vector<AgentRecordLayout>& layouts() {
    static const std::vector<F> reply(3, F::Text);
    static const std::vector<F> sybaseFacts = {F::Number32, F::Number32, F::Text,     F::Number32,
                                               F::Text,     F::Number32, F::Number32, F::Text};
    static const std::vector<F> sybaseFailure = {F::Number32, F::Number32, F::Text};
    static const std::vector<AgentRecordLayout> all = {
        {AgentRecords::kPostgreSqlInit, std::vector<F>(13, F::Text)},
        {AgentRecords::kPostgreSqlCompleted, reply},
        {AgentRecords::kPostgreSqlCompletedWithVersion, reply},
        {AgentRecords::kPostgreSqlFailed, reply},
        {AgentRecords::kMySqlInit, mysqlInit()},
        {AgentRecords::kMySqlCompleted, reply},
        {AgentRecords::kMySqlFailed, reply},
        {AgentRecords::kSybaseIqInstanceChecked, reply},
        {AgentRecords::kSybaseIqCheckFailed, reply},
        {AgentRecords::kSybaseInit, std::vector<F>(11, F::Text)},
        {AgentRecords::kSybaseInit2, std::vector<F>(11, F::Text)},
        {AgentRecords::kSybaseCompleted, sybaseFacts},
        {AgentRecords::kSybaseCompleted2, sybaseFacts, true},
        {AgentRecords::kSybaseFailed, sybaseFailure},
        {AgentRecords::kDb2DiscoveredNodes, {F::NumberPairs}},
    };
    return all;
}

size_t widthOf(AgentField field) {
    switch (field) {
    case F::Text: return sizeof(char*);
    case F::Number32: return sizeof(uint32_t);
    case F::Number64: return sizeof(uint64_t);
    case F::NumberPairs: return sizeof(AgentNumberPairs);
    }
    return 0;
}

size_t alignmentOf(AgentField field) { return field == F::NumberPairs ? alignof(AgentNumberPairs) : widthOf(field); }

size_t aligned(size_t offset, size_t width) { return (offset + width - 1) / width * width; }

// The offset of each field in the record's struct.
std::vector<size_t> offsetsOf(const AgentRecordLayout& layout) {
    std::vector<size_t> offsets;
    size_t at = 0;
    for (AgentField field : layout.fields) {
        at = aligned(at, alignmentOf(field));
        offsets.push_back(at);
        at += widthOf(field);
    }
    return offsets;
}

void putBe(std::string& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

uint64_t getBe(const unsigned char* p, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

}  // namespace

namespace AgentRecords {

const AgentRecordLayout* find(unsigned long messageType) {
    for (const AgentRecordLayout& layout : layouts())
        if (layout.messageType == messageType) return &layout;
    return nullptr;
}

size_t recordSize(const AgentRecordLayout& layout) {
    if (layout.fields.empty()) return 0;
    const std::vector<size_t> offsets = offsetsOf(layout);
    return aligned(offsets.back() + widthOf(layout.fields.back()), sizeof(uint64_t));
}

bool encode(const AgentRecordLayout& layout, const void* record, std::string& message, std::string& error) {
    const auto* base = static_cast<const unsigned char*>(record);
    const std::vector<size_t> offsets = offsetsOf(layout);
    std::string body;
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        const unsigned char* at = base + offsets[i];
        switch (layout.fields[i]) {
        case F::Number32: {
            uint32_t value;
            std::memcpy(&value, at, sizeof value);
            putBe(body, value, 4);
            break;
        }
        case F::Number64: {
            uint64_t value;
            std::memcpy(&value, at, sizeof value);
            putBe(body, value, 8);
            break;
        }
        case F::Text: {
            const char* text;
            std::memcpy(&text, at, sizeof text);
            const size_t length = text ? std::strlen(text) : 0;
            if (length > kTextMax) {
                error = "field " + std::to_string(i + 1) + " of the record is longer than " + std::to_string(kTextMax) +
                        " bytes";
                return false;
            }
            putBe(body, length, 4);
            body.append(text ? text : "", length);
            body.append(aligned(length, 4) - length, '\0');
            break;
        }
        case F::NumberPairs: {
            AgentNumberPairs list;
            std::memcpy(&list, at, sizeof list);
            if (list.count > kPairsMax) {
                error = "field " + std::to_string(i + 1) + " of the record holds more than " +
                        std::to_string(kPairsMax) + " pairs";
                return false;
            }
            putBe(body, list.count, 4);
            for (uint32_t n = 0; n < list.count; ++n)
                for (int32_t number : list.pairs[n]) putBe(body, static_cast<uint32_t>(number), 4);
            break;
        }
        }
    }
    message.clear();
    putBe(message, layout.messageType, 4);
    putBe(message, body.size(), 4);
    message += body;
    return true;
}

bool decode(const AgentRecordLayout& layout, const unsigned char* body, size_t size, void* record,
            std::vector<char>& texts, std::string& error) {
    auto* base = static_cast<unsigned char*>(record);
    const size_t recordBytes = recordSize(layout);
    std::memset(base, 0, recordBytes);
    const std::vector<size_t> offsets = offsetsOf(layout);
    // First pass: check the body and find where each text lies.
    std::vector<std::pair<size_t, size_t>> textSpans;
    std::vector<std::pair<size_t, size_t>> pairSpans;  // where each list's pairs lie, and their count
    size_t at = 0;
    auto refuse = [&](const std::string& reason) {
        std::memset(base, 0, recordBytes);
        error = "malformed record of message type " + std::to_string(layout.messageType) + ": " + reason;
        return false;
    };
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        const std::string field = "field " + std::to_string(i + 1);
        switch (layout.fields[i]) {
        case F::Number32:
        case F::Number64: {
            const size_t width = layout.fields[i] == F::Number32 ? 4 : 8;
            if (size - at < width) return refuse(field + " is cut short");
            const uint64_t value = getBe(body + at, static_cast<int>(width));
            if (width == 4) {
                const auto narrow = static_cast<uint32_t>(value);
                std::memcpy(base + offsets[i], &narrow, sizeof narrow);
            } else {
                std::memcpy(base + offsets[i], &value, sizeof value);
            }
            at += width;
            break;
        }
        case F::Text: {
            if (size - at < 4) return refuse(field + " is cut short");
            const uint64_t length = getBe(body + at, 4);
            at += 4;
            if (length > kTextMax) return refuse(field + " is longer than " + std::to_string(kTextMax) + " bytes");
            const size_t padded = aligned(static_cast<size_t>(length), 4);
            if (size - at < padded) return refuse(field + " is cut short");
            if (std::memchr(body + at, '\0', static_cast<size_t>(length))) return refuse(field + " holds a NUL");
            textSpans.emplace_back(at, static_cast<size_t>(length));
            at += padded;
            break;
        }
        case F::NumberPairs: {
            if (size - at < 4) return refuse(field + " is cut short");
            const uint64_t count = getBe(body + at, 4);
            at += 4;
            if (count > kPairsMax) return refuse(field + " holds more than " + std::to_string(kPairsMax) + " pairs");
            if ((size - at) / 8 < count) return refuse(field + " is cut short");
            pairSpans.emplace_back(at, static_cast<size_t>(count));
            at += static_cast<size_t>(count) * 8;
            break;
        }
        }
    }
    if (at != size && !layout.laterFieldsAccepted) return refuse("bytes left after the last field");
    // Second pass: copy the pairs, then the texts, and point the record's
    // fields at them (the pairs first, at the buffer's aligned start).
    size_t total = 0;
    for (const auto& span : pairSpans) total += span.second * sizeof(int32_t[2]);
    for (const auto& span : textSpans) total += span.second + 1;
    texts.assign(total, '\0');
    size_t next = 0, textIndex = 0, pairIndex = 0;
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        if (layout.fields[i] != F::NumberPairs) continue;
        const auto& span = pairSpans[pairIndex++];
        AgentNumberPairs list{static_cast<uint32_t>(span.second), nullptr};
        if (span.second) list.pairs = reinterpret_cast<int32_t(*)[2]>(texts.data() + next);
        for (size_t n = 0; n < span.second; ++n)
            for (size_t k = 0; k < 2; ++k)
                list.pairs[n][k] =
                    static_cast<int32_t>(static_cast<uint32_t>(getBe(body + span.first + n * 8 + k * 4, 4)));
        std::memcpy(base + offsets[i], &list, sizeof list);
        next += span.second * sizeof(int32_t[2]);
    }
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        if (layout.fields[i] != F::Text) continue;
        const auto& span = textSpans[textIndex++];
        std::memcpy(texts.data() + next, body + span.first, span.second);
        char* text = texts.data() + next;
        std::memcpy(base + offsets[i], &text, sizeof text);
        next += span.second + 1;
    }
    return true;
}

}  // namespace AgentRecords
