#pragma once
// The records that agent programs exchange with the server in a session,
// typed by message type. A record in memory is a plain struct of its fields
// in order with their natural alignment: a text is a `char*` (null sends an
// empty text), a 32-bit number a uint32_t, a 64-bit number a uint64_t, a
// list of number pairs an AgentNumberPairs. On the wire a record is an XDR
// message: its 32-bit type and body size, then the fields, numbers
// big-endian, texts as their 32-bit length, their bytes and zeros up to a
// multiple of four, a list of pairs as its 32-bit count and the pairs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class AgentField : uint8_t { Text, Number32, Number64, NumberPairs };

// A list of pairs of signed 32-bit numbers, `count` of them at `pairs`.
struct AgentNumberPairs {
    uint32_t count;
    int32_t (*pairs)[2];
};

struct AgentRecordLayout {
    unsigned long messageType;
    std::vector<AgentField> fields;
    // A later agent may add fields after these: they are read past, unread.
    bool laterFieldsAccepted = false;
};

namespace AgentRecords {

// The longest text a record carries, and the most pairs a list holds.
constexpr size_t kTextMax = 16384;
constexpr size_t kPairsMax = 65536;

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

// Message types of the Sybase browse agent: both inits carry the eleven
// texts of the working set; a completion the server's facts (two numbers, a
// text, a number, a text, two numbers, the backup-server text), a failure
// two numbers and its text.
constexpr unsigned long kSybaseInit = 0x47000001;
constexpr unsigned long kSybaseInit2 = 0x47000026;
constexpr unsigned long kSybaseCompleted = 0x47000003;
constexpr unsigned long kSybaseFailed = 0x47000004;
constexpr unsigned long kSybaseCompleted2 = 0x47000027;

// The partition nodes the Db2 discovery tool reports (Db2discover_t): a
// list of (node number, client id) pairs, the client -1 when unknown.
constexpr unsigned long kDb2DiscoveredNodes = 0x3b000021;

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
// layout: short, with bytes left over (unless the layout accepts later
// fields), a text over kTextMax or holding NUL, a list over kPairsMax. The
// pairs of a list lie in `texts` too.
bool decode(const AgentRecordLayout& layout, const unsigned char* body, size_t size, void* record,
            std::vector<char>& texts, std::string& error);

}  // namespace AgentRecords
