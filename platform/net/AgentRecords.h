#pragma once
// The records that agent programs exchange with the server in a session,
// typed by message type. A record in memory is a plain struct of its fields
// in order with their natural alignment: a text is a `char*` (null sends an
// empty text), a 32-bit number a uint32_t, a 64-bit number a uint64_t. On
// the wire a record is an XDR message: its 32-bit type and body size, then
// the fields, numbers big-endian and texts as their 32-bit length, their
// bytes and zeros up to a multiple of four.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class AgentField : uint8_t { Text, Number32, Number64 };

struct AgentRecordLayout {
    unsigned long messageType;
    std::vector<AgentField> fields;
};

namespace AgentRecords {

// The longest text a record carries.
constexpr size_t kTextMax = 16384;

// Message types of the PostgreSQL browse agent.
constexpr unsigned long kPostgreSqlInit = 0x5e000001;
constexpr unsigned long kPostgreSqlCompleted = 0x5e000003;
constexpr unsigned long kPostgreSqlCompletedWithVersion = 0x5e00000b;
constexpr unsigned long kPostgreSqlFailed = 0x5e000004;

// Message types of the MySQL browse agent: the init record is
// `mysqlInitData_t` (platform/services/DatabaseAgentRecords.h), the replies
// carry three texts (the second the agent's text or the data directory, the
// third the version).
constexpr unsigned long kMySqlInit = 0x57000001;
constexpr unsigned long kMySqlCompleted = 0x57000003;
constexpr unsigned long kMySqlFailed = 0x57000004;

// Message types of the Sybase IQ agent's instance check: its reply carries
// the agent's text first (three texts, as the PostgreSQL replies).
constexpr unsigned long kSybaseIqInstanceChecked = 0x5f000001;
constexpr unsigned long kSybaseIqCheckFailed = 0x5f000002;

// The layout of `messageType`, or null when no record has that type.
const AgentRecordLayout* find(unsigned long messageType);
// The size of the struct that holds a record of `layout`.
size_t recordSize(const AgentRecordLayout& layout);
// The XDR message of the record at `record`; false with the reason when a
// text is longer than kTextMax.
bool encode(const AgentRecordLayout& layout, const void* record, std::string& message, std::string& error);
// Decodes an XDR body into the record at `record` (recordSize bytes); its
// texts point into `texts`, which holds them with their NULs. False with the
// reason, the record zeroed, when the body is not a whole record of the
// layout: short, with bytes left over, a text over kTextMax or holding NUL.
bool decode(const AgentRecordLayout& layout, const unsigned char* body, size_t size, void* record,
            std::vector<char>& texts, std::string& error);

}  // namespace AgentRecords
