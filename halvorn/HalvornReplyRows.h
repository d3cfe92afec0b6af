#pragma once
// The rows of the Halvorn properties reply: each row names its item, where
// its value comes from, how it goes out, what it carries when the lookup
// fails and how that failure is logged. The reply and the web-server
// records walk such tables; what a row cannot say is a writer of its own.

#include "catalogue/ItemId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>
#include <type_traits>

class LegacyCall;
class EvHalvornParams;

namespace halvorn_reply {

// A value as a row reads it: a number, or a text.
struct Value {
    long long number = 0;
    std::string text;
};

constexpr unsigned long kCentralServerClient = 2;

// What the rows read from, made once for the reply.
struct Sources {
    // The sources of the local Halvorn for the caller of `call`.
    explicit Sources(LegacyCall& call);
    KZGlobalParam settings;
    KZHalvorn halvorn;
    // The central server's own client.
    ClientProperties centralServer{kCentralServerClient};
    // The web-server record the rows of getIISServerSetting read.
    bool record = true;
    // Whether the caller may read credentials (Administrative Management on the local Halvorn).
    bool mayReadCredentials = false;
    // The Halvorn's client number, and whether the caller asks for the agents' job priorities.
    unsigned long halvornClient = 0;
    bool priorities = false;
};

// How an item goes out.
enum class Form {
    Number,        // four bytes
    Text,          // the characters without NUL, at most kTextLimit bytes
    NumberedText,  // {row number, text}
    Sealed,        // the text sealed for the caller, after a session check
    Credential,    // a text only a caller who may read credentials gets (empty otherwise)
};

// How a failed lookup is logged.
enum class FailureLog {
    ItemName,   // level 8 "Unable to get [item] [name] "
    ParamName,  // level 8 "Unable to get [parameter] [name] "
    ItemOnly,   // level 8 "Unable to get [item] "
    Line,       // the row's line with the lookup's code, at the row's level (0: an error)
    None,
};

struct Row;
struct Reply;
// The step of a row: false when the reply must stop (its session closed).
using Writer = bool (*)(Reply&, const Row&);
using Reader = int (*)(Sources&, const Row&, Value&);

struct Row {
    ItemId item;
    Form form;
    Reader read;
    // The value sent when the lookup fails (numbers), before it is read.
    long long failure = 0;
    FailureLog log = FailureLog::ItemName;
    // The parameter a reader by name reads; a row's own line for FailureLog::Line.
    const char* name = nullptr;
    const char* line = nullptr;
    int level = 0;
    // A writer of the row's own, where a plain item does not say it.
    Writer write = nullptr;
    // The number before the text of Form::NumberedText.
    long long number = 0;
    // Only in the false web-server record.
    bool alternateOnly = false;
};

// The reply being written, for the writers.
struct Reply {
    EvHalvornParams& front;
    LegacyCall& call;
    Sources& sources;
    // Whether a session found closed before a sealed item ends the request.
    bool stopsWhenClosed = true;
};

constexpr size_t kTextLimit = 2047;
constexpr size_t kSealedLimit = 2048;

// Sends a row as its form says, after its lookup; false when the session
// closed before a sealed item.
bool writeRow(Reply& reply, const Row& row);
// The rows of a table in order; false when one stopped the reply.
template <size_t N>
bool writeRows(Reply& reply, const Row (&rows)[N]) {
    for (const Row& row : rows)
        if (!(row.write ? row.write(reply, row) : writeRow(reply, row))) return false;
    return true;
}

// `text` cut to `limit` bytes between two characters; the cut is logged.
std::string fitted(const char* tag, ItemId item, const std::string& text, size_t limit);
// Seals `text` for the caller after the session check: false when the
// session is closed (the reply then stops); a text the caller may not read
// goes out empty.
bool sealCredential(Reply& reply, ItemId item, const std::string& text);

// Readers.
int readParameter(Sources& sources, const Row& row, Value& value);

template <class Method>
struct Getter;
template <class Owner, class Type>
struct Getter<int (Owner::*)(Type&, void*)> {
    using OwnerType = Owner;
    using ValueType = std::remove_cv_t<Type>;
};

template <class Owner>
Owner& ownerOf(Sources& sources) {
    if constexpr (std::is_same_v<Owner, KZGlobalParam>) return sources.settings;
    if constexpr (std::is_same_v<Owner, KZHalvorn>) return sources.halvorn;
    if constexpr (std::is_base_of_v<Owner, ClientProperties>) return sources.centralServer;
}

// A row read through a getter of the settings, the Halvorn or the central
// server's client properties; the value is sent as the getter left it.
template <auto Get>
int readVia(Sources& sources, const Row&, Value& value) {
    using Traits = Getter<decltype(Get)>;
    using Type = typename Traits::ValueType;
    Type read{};
    if constexpr (std::is_same_v<Type, std::string>)
        read = value.text;
    else
        read = static_cast<Type>(value.number);
    const int status = (ownerOf<typename Traits::OwnerType>(sources).*Get)(read, nullptr);
    if constexpr (std::is_same_v<Type, std::string>)
        value.text = read;
    else
        value.number = static_cast<long long>(read);
    return status;
}

// The same for a getter of a web-server record, the record the sources name.
template <class Type>
int readRecordValue(Sources& sources, int (KZGlobalParam::*get)(Type&, bool, void*), Value& value) {
    if constexpr (std::is_same_v<Type, std::string>) {
        return (sources.settings.*get)(value.text, sources.record, nullptr);
    } else {
        Type read = static_cast<Type>(value.number);
        const int status = (sources.settings.*get)(read, sources.record, nullptr);
        value.number = static_cast<long long>(read);
        return status;
    }
}

template <auto Get>
int readRecord(Sources& sources, const Row&, Value& value) {
    return readRecordValue(sources, Get, value);
}

}  // namespace halvorn_reply
