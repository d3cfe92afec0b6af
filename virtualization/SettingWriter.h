#pragma once
// The one writer of the virtual-server settings: each setting is a row that
// says where the request keeps it, how the entity reads and writes it, how it
// compares and when it is skipped, and what a change records (alert comment,
// audit parameter, change flag). The writer reads the stored value, writes
// only on a difference, logs a failed read and goes on; a failed write is
// logged and stops it, and the request fails (its transaction rolls back).

#include "msg/Common.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/msg/FkMessageBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct XmlCall;

// A value as the writer compares it: a number or flag, or a text.
struct SettingValue {
    int64_t number = 0;
    std::string text;
};

enum class SettingKind {
    Flag,      // compared as on or off
    Number,    // compared as a number
    Text,      // compared as a text
    Password,  // a password field: compared and handed on as plain text, never logged
};

enum class SettingSkip {
    Absent,         // only when the request carries the field; an empty text is written
    AbsentOrEmpty,  // only when the request carries a non-empty value
    Never,          // always: a field the request leaves out reads empty or 0
};

// What the arguments of a comment or audit parameter are.
enum class SettingArgs { None, New, OldAndNew, NowOrNoLonger };

// The messages a written value records; `changed` sets the request's change flag.
struct SettingMessages {
    unsigned long comment = 0;
    unsigned long audit = 0;
    SettingArgs commentArgs = SettingArgs::None;
    SettingArgs auditArgs = SettingArgs::None;
    bool changed = false;
    unsigned long azureComment = 0;  // the comment instead on an Azure instance
};

// The request's state that the writer records on.
struct SettingRecord {
    EvEvent& event;
    const char* tag;
    EvAlertEx& alert;
    EvGuiAudit& audit;
    bool& changed;  // a setting marked as a change was written
    bool& audited;  // an audit parameter was added
    bool azure = false;
    // The value of a row without a request field (depth 0): the caller's.
    int64_t given = 0;
    // The setting whose write failed; null while none has.
    const char* notStored = nullptr;
};

template <class Entity>
struct SettingRow {
    const char* name;  // for the log: never a value
    FkField path[4];   // from the request's record down to the field
    int depth;         // 0: the value is the record's given number
    SettingKind kind;
    SettingSkip skip;
    int (*read)(Entity&, SettingValue&);
    int (*write)(Entity&, const SettingValue&);
    const char* readFailure;   // "... [%d] ..." with the status, or a plain text; null: not logged
    const char* writeFailure;  // a plain text
    SettingMessages on;        // a written value (a flag switched on)
    SettingMessages off = {};  // a flag switched off; unused for other kinds
    // The messages of a written number, when they depend on it; null: `on`.
    SettingMessages (*messagesOf)(int64_t value) = nullptr;
    // The text of a number in comments and audit parameters; null: decimal.
    std::string (*describe)(EvEvent& event, int64_t value) = nullptr;
    // A level-3 line with the written number; null: none.
    const char* writtenLine = nullptr;
};

namespace setting_writer {

// The requested value; false when the row skips it.
bool requested(FkMessageBase& record, const FkField* path, int depth, SettingKind kind, SettingSkip skip,
               SettingValue& value);
bool same(SettingKind kind, const SettingValue& a, const SettingValue& b);
void recordChange(SettingRecord& state, const SettingMessages& messages, SettingKind kind, const SettingValue& old,
                  const SettingValue& now, std::string (*describe)(EvEvent&, int64_t));
// A null format: the failure is not logged.
void logFailure(SettingRecord& state, const char* format, int status);
// An audit parameter without arguments.
void auditParameter(SettingRecord& state, unsigned long id);
// Wipes a plain password the writer held.
void wipe(SettingValue& value);
// Fails the request over the setting that could not be written.
long notStored(XmlCall& call, const SettingRecord& state);

}  // namespace setting_writer

// Applies each row to `entity`, in order; false at a write that fails
// (`state.notStored` names it). `wrote` tells whether some row wrote.
template <class Entity>
bool writeSettings(SettingRecord& state, FkMessageBase& record, Entity& entity, const SettingRow<Entity>* rows,
                   size_t count, bool* wrote = nullptr) {
    for (size_t k = 0; k < count; ++k) {
        const SettingRow<Entity>& row = rows[k];
        SettingValue wanted, stored;
        if (row.depth == 0)
            wanted.number = state.given;
        else if (!setting_writer::requested(record, row.path, row.depth, row.kind, row.skip, wanted))
            continue;
        if (int read = row.read(entity, stored)) setting_writer::logFailure(state, row.readFailure, read);
        const bool differs = !setting_writer::same(row.kind, wanted, stored);
        const int status = differs ? row.write(entity, wanted) : 0;
        if (differs && status == 0) {
            const bool switchedOff = row.kind == SettingKind::Flag && wanted.number == 0;
            const SettingMessages& messages = row.messagesOf ? row.messagesOf(wanted.number)
                                              : switchedOff  ? row.off
                                                             : row.on;
            if (row.writtenLine) state.event.DebugLvl(state.tag, 3, row.writtenLine, static_cast<int>(wanted.number));
            setting_writer::recordChange(state, messages, row.kind, stored, wanted, row.describe);
            if (wrote) *wrote = true;
        }
        setting_writer::wipe(wanted);
        setting_writer::wipe(stored);
        if (status != 0) {
            setting_writer::logFailure(state, row.writeFailure, status);
            state.notStored = row.name;
            return false;
        }
    }
    return true;
}
template <class Entity, size_t N>
bool writeSettings(SettingRecord& state, FkMessageBase& record, Entity& entity, const SettingRow<Entity> (&rows)[N],
                   bool* wrote = nullptr) {
    return writeSettings(state, record, entity, rows, N, wrote);
}

// Row helpers over the entity's accessors.
template <class Entity, auto Getter>
int readFlag(Entity& entity, SettingValue& value) {
    bool flag = false;
    const int status = (entity.*Getter)(flag, nullptr);
    value.number = flag ? 1 : 0;
    return status;
}
template <class Entity, auto Setter>
int writeFlag(Entity& entity, const SettingValue& value) {
    return (entity.*Setter)(value.number != 0, nullptr);
}
template <class Entity, class Number, auto Getter>
int readNumber(Entity& entity, SettingValue& value) {
    Number number = 0;
    const int status = (entity.*Getter)(number, nullptr);
    value.number = static_cast<int64_t>(number);
    return status;
}
template <class Entity, class Number, auto Setter>
int writeNumber(Entity& entity, const SettingValue& value) {
    return (entity.*Setter)(static_cast<Number>(value.number), nullptr);
}
template <class Entity, auto Getter>
int readText(Entity& entity, SettingValue& value) {
    return (entity.*Getter)(value.text, nullptr);
}
template <class Entity, auto Setter>
int writeText(Entity& entity, const SettingValue& value) {
    return (entity.*Setter)(value.text, nullptr);
}
// A stored password read as plain text.
template <class Entity, auto Getter>
int readPassword(Entity& entity, SettingValue& value) {
    return (entity.*Getter)(value.text, false, nullptr);
}
