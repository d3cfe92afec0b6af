// The Halvorn settings that the apply request stores as they come: one row
// per item, naming the setting, the kind of its value, the family that
// stores it, the text a failure collects, and the audit entry and alert
// comment of a change.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "halvorn/HalvornApply.h"
#include "platform/log/EvDebug.h"
#include "subclient/EditorItems.h"

#include <iterator>
#include <string>
#include <type_traits>

using namespace halvorn_apply;

namespace {

// A setting's value: a number (-1 until read) or a text.
struct Value {
    long long number = -1;
    std::string text;
};

enum class Kind {
    Number,       // the item's u32
    Flag,         // the item's u32, true when not 0
    Text,         // the item's text, at most 2,047 characters
    TextInPlace,  // the item's text as the walker copied it
};

enum class Family {
    ByName,       // read and stored by name; failures collect and go on
    Accessor,     // a getter and a setter of the settings; failures collect
    AlwaysStore,  // stored whether or not it changed; an unreadable value is not audited
};

// The arguments of an audit entry or an alert comment.
enum class Args {
    None,
    OldNew,
    UserName,
    ProtocolWords,  // "HTTP" or "HTTPS", old then new
    WordThenUser,   // the text of 0x53000057 or 0x53000058 for the new flag, then the user's name
    PushNew,        // push 0x53000057 or 0x53000058 for the new value
    PushOldNew,     // push 0x53000059 or 0x5300005A for the old value, then the new one
    HoursMinutes,   // old hours, old minutes, new hours, new minutes
};

struct Change {
    unsigned long message = 0;  // 0: none
    Args args = Args::None;
    unsigned long offMessage = 0;  // the message when the new value is off (0: the same)
};

// A log line: its format and level (0: an error). ItemValue lines take the
// item's number, its name and the value's text (a flag's as its number, or as
// "Enabled" or "Disabled" in a FlagWord line); Code lines the accessor's result.
enum class LineArgs { ItemValue, FlagWord, Code };
struct Line {
    const char* format = nullptr;
    int level = 8;
    LineArgs args = LineArgs::ItemValue;
};

struct SettingRow;
using Read = int (*)(KZGlobalParam&, const SettingRow&, Value&);
using Write = int (*)(KZGlobalParam&, const SettingRow&, const Value&);
// The audit entry and alert comment of a change, where a row's changes say it otherwise.
using Record = void (*)(ApplyRequest&, const Value& old, const Value& now);

struct SettingRow {
    ItemId item;
    Family family;
    Kind kind;
    Read read;
    Write write;
    unsigned long error;  // the text a failure collects
    Change audit;
    Change alert;
    const char* name = nullptr;  // the parameter of a row read by name
    Line getLine{};
    Line setLine{};
    Record record = nullptr;
    unsigned long readError = 0;  // the text a failed read collects, when not `error`
    bool strictRead = false;      // an unreadable value is a failure
    bool goesOn = false;          // a failure collects and goes on
    bool logsReceived = false;    // the received value is logged
};

template <class T>
void take(Value& value, const T& read) {
    if constexpr (std::is_same_v<T, std::string>)
        value.text = read;
    else
        value.number = static_cast<long long>(read);
}

template <class T>
T give(const Value& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return value.text;
    else if constexpr (std::is_same_v<T, bool>)
        return value.number != 0;
    else
        return static_cast<T>(value.number);
}

template <class T>
int readWith(Value& value, int status, const T& read) {
    if (status == 0) take(value, read);
    return status;
}

template <class T>
int readByName(KZGlobalParam& settings, const SettingRow& row, Value& value) {
    T read{};
    return readWith(value, settings.get(row.name, read), read);
}

template <class T>
int writeByName(KZGlobalParam& settings, const SettingRow& row, const Value& value) {
    return settings.set(row.name, give<T>(value));
}

template <class Method>
struct Accessor;
template <class Type>
struct Accessor<int (KZGlobalParam::*)(Type&, void*)> {
    using ValueType = Type;
};
template <class Type>
struct Accessor<int (KZGlobalParam::*)(Type&, bool, void*)> {
    using ValueType = Type;
};
template <class Type>
struct Accessor<int (KZGlobalParam::*)(const int&, Type&, void*)> {
    using ValueType = Type;
};

template <auto Get>
int readVia(KZGlobalParam& settings, const SettingRow&, Value& value) {
    typename Accessor<decltype(Get)>::ValueType read{};
    return readWith(value, (settings.*Get)(read, nullptr), read);
}

template <auto Set, class Type>
int writeVia(KZGlobalParam& settings, const SettingRow&, const Value& value) {
    return (settings.*Set)(give<Type>(value), nullptr);
}

template <auto Get, bool Record>
int readRecord(KZGlobalParam& settings, const SettingRow&, Value& value) {
    typename Accessor<decltype(Get)>::ValueType read{};
    return readWith(value, (settings.*Get)(read, Record, nullptr), read);
}

template <auto Set, class Type, bool Record>
int writeRecord(KZGlobalParam& settings, const SettingRow&, const Value& value) {
    return (settings.*Set)(give<Type>(value), Record, nullptr);
}

template <auto Get, int Key>
int readKeyed(KZGlobalParam& settings, const SettingRow&, Value& value) {
    typename Accessor<decltype(Get)>::ValueType read{};
    return readWith(value, (settings.*Get)(Key, read, nullptr), read);
}

template <auto Set, class Type, int Key>
int writeKeyed(KZGlobalParam& settings, const SettingRow&, const Value& value) {
    return (settings.*Set)(Key, give<Type>(value), nullptr);
}

bool isText(Kind kind) { return kind == Kind::Text || kind == Kind::TextInPlace; }

// On: a flag that is set, a number that is 1.
bool isOn(Kind kind, const Value& value) { return kind == Kind::Flag ? value.number != 0 : value.number == 1; }

bool same(Kind kind, const Value& old, const Value& now) {
    if (isText(kind)) return old.text == now.text;
    if (kind == Kind::Flag) return (old.number != 0) == (now.number != 0);
    return old.number == now.number;
}

std::string shown(Kind kind, const Line& line, const Value& value) {
    if (isText(kind)) return value.text;
    if (line.args == LineArgs::FlagWord) return value.number ? "Enabled" : "Disabled";
    return std::to_string(value.number);
}

void log(ApplyRequest& request, const SettingRow& row, const Line& line, const Value& value, int status) {
    const unsigned id = itemId(row.item);
    const char* name = getMessageName(static_cast<int>(id));
    const std::string text = shown(row.kind, line, value);
    const bool error = line.level == 0;
    if (line.args == LineArgs::Code) {
        EvDebug::Error(request.tag(), line.format, static_cast<unsigned long>(status));
    } else if (error) {
        EvDebug::Error(request.tag(), line.format, id, name, text.c_str());
    } else {
        EvDebug::DebugLvl(request.tag(), line.level, line.format, id, name, text.c_str());
    }
}

const char* protocolWord(long long protocol) { return protocol == 1 ? "HTTP" : "HTTPS"; }

void pushSwitch(ApplyRequest& request, bool on, bool secondPair) {
    if (secondPair)
        request.push(on ? 0x53000059 : 0x5300005A);
    else
        request.push(on ? 0x53000057 : 0x53000058);
}

template <class Target>
void addArgs(ApplyRequest& request, Target& target, const SettingRow& row, Args args, const Value& old,
             const Value& now) {
    const bool text = isText(row.kind);
    switch (args) {
    case Args::None: break;
    case Args::OldNew:
        if (text)
            target << old.text.c_str() << now.text.c_str();
        else
            target << static_cast<int>(old.number) << static_cast<unsigned int>(now.number);
        break;
    case Args::UserName: target << request.userName().c_str(); break;
    case Args::ProtocolWords: target << protocolWord(old.number) << protocolWord(now.number); break;
    case Args::WordThenUser:
        target << request.event().evPrintf(isOn(row.kind, now) ? 0x53000057 : 0x53000058).c_str()
               << request.userName().c_str();
        break;
    case Args::PushNew: pushSwitch(request, isOn(row.kind, now), false); break;
    case Args::PushOldNew:
        pushSwitch(request, isOn(row.kind, old), true);
        pushSwitch(request, isOn(row.kind, now), true);
        break;
    case Args::HoursMinutes: {
        // The stored minutes divide as a signed number, the item's as an unsigned one.
        const int oldMinutes = static_cast<int>(old.number);
        const unsigned newMinutes = static_cast<unsigned>(now.number);
        target << oldMinutes / 60 << oldMinutes % 60 << newMinutes / 60 << newMinutes % 60;
        break;
    }
    }
}

unsigned long messageOf(const SettingRow& row, const Change& change, const Value& now) {
    return change.offMessage && !isOn(row.kind, now) ? change.offMessage : change.message;
}

void recordChange(ApplyRequest& request, const SettingRow& row, const Value& old, const Value& now) {
    if (row.record) return row.record(request, old, now);
    if (row.audit.message) {
        EvMessageContainer entry;
        entry.SetMessageID(static_cast<int>(messageOf(row, row.audit, now)), true);
        addArgs(request, entry, row, row.audit.args, old, now);
        request.audit().addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    }
    if (row.alert.message) {
        request.alert().SetComments(messageOf(row, row.alert, now));
        addArgs(request, request.alert(), row, row.alert.args, old, now);
    }
}

// 7152: 1 and 0 audit and comment their own words; any other value an entry without a message.
void recordScheduler(ApplyRequest& request, const Value&, const Value& now) {
    if (now.number == 1 || now.number == 0) {
        const unsigned long message = now.number == 1 ? 0x5300000D : 0x5300000E;
        request.auditChange(static_cast<int>(message));
        request.alertChange(message);
    } else {
        request.auditChange(0);
    }
}

// 7151: 1 audits and comments the level, 0 only comments.
void recordSnmpLevel(ApplyRequest& request, const Value&, const Value& now) {
    const unsigned level = static_cast<unsigned>(now.number);
    if (level == 1) {
        request.auditChange(0x550002C4, level);
        request.alertChange(0x5300000F, level);
    } else if (level == 0) {
        request.alertChange(0x53000010);
    }
}

// 16036: the two switches of the bit set, each compared alone.
void recordMultiplexing(ApplyRequest& request, const Value& old, const Value& now) {
    constexpr struct {
        long long bit;
        int audit;
    } kSwitches[] = {{0x1, 0x550002DE}, {0x2, 0x5500039B}};
    for (const auto& change : kSwitches) {
        const bool on = (now.number & change.bit) != 0;
        if (((old.number & change.bit) != 0) == on) continue;
        request.alertChange(0x530003D4);
        pushSwitch(request, on, false);
        request.auditChange(change.audit, request.userName().c_str());
    }
}

constexpr Line codeLine(const char* format) { return Line{format, 0, LineArgs::Code}; }
constexpr Line errorLine(const char* format) { return Line{format, 0}; }

constexpr Line kGetNumber{"Unable to get [%u] [%s] = [%s]"};
constexpr Line kSetNumber = errorLine("Unable to set [%u] [%s] = [%s]");
constexpr Line kGetFlag{"Unable to get [%d] [%s]"};
constexpr Line kSetFlag = errorLine("Unable to set [%d] [%s]");

#define BY_NAME(item, param, kind, type, error, audit, alert, setLine)                                                \
    SettingRow {                                                                                                      \
        Item::item, Family::ByName, Kind::kind, readByName<type>, writeByName<type>, Msg::error, audit, alert, param, \
            kGetNumber, setLine, nullptr, 0, false, true                                                              \
    }
#define VIA(get, set, type) readVia<&KZGlobalParam::get>, writeVia<&KZGlobalParam::set, type>
#define RECORD(get, set, type, record) \
    readRecord<&KZGlobalParam::get, record>, writeRecord<&KZGlobalParam::set, type, record>
#define KEYED(get, set, type, key) readKeyed<&KZGlobalParam::get, key>, writeKeyed<&KZGlobalParam::set, type, key>
#define ALWAYS(item, param, error, audit, alert)                                                                 \
    SettingRow {                                                                                                 \
        Item::item, Family::AlwaysStore, Kind::Number, readByName<long long>, writeByName<unsigned>, Msg::error, \
            audit, alert, param, Line{}, kSetNumber, nullptr, 0, false, false, true                              \
    }

constexpr Change oldNew(unsigned long message) { return Change{message, Args::OldNew}; }
constexpr Change byUser(unsigned long message) { return Change{message, Args::UserName}; }
constexpr Change bare(unsigned long message) { return Change{message}; }
constexpr Change pushNew(unsigned long message) { return Change{message, Args::PushNew}; }
constexpr Change pushOldNew(unsigned long message) { return Change{message, Args::PushOldNew}; }
constexpr Change onOff(unsigned long on, unsigned long off, Args args = Args::None) { return Change{on, args, off}; }

const SettingRow kSettingRows[] = {
    // Stored by name.
    BY_NAME(AlternateUrlEnabled, ENABLE_IIS_SERVER_ALTERNATE_URL, Number, long long, GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
            onOff(0x530001A1, 0x530001A2), onOff(0x530001A1, 0x530001A2), (Line{"Unable to set [%u] [%s] = [%s]"})),
    BY_NAME(AlternateUrl, IIS_SERVER_ALTERNATE_URL, Text, std::string, GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
            bare(0x550002B5), oldNew(0x530001A3), (Line{"Unable to set [%u] [%s] = [%s]"})),
    BY_NAME(AccountsSsoUrlEnabled, ENABLE_KZACCOUNTS_SSO_URL, Number, long long, GUIMSG_HJPROP_FAIL_KZACCOUNTS_SSO_URL,
            onOff(0x530005E5, 0x530005E6), onOff(0x530005E5, 0x530005E6), (Line{"Unable to set [%u] [%s] = [%s]"})),
    BY_NAME(AccountsSsoUrl, KZACCOUNTS_SSO_URL, Text, std::string, GUIMSG_HJPROP_FAIL_KZACCOUNTS_SSO_URL,
            bare(0x55000575), oldNew(0x530005E7), (Line{"Unable to set [%u] [%s] = [%s]"})),

    // Through the accessors of the settings.
    {Item::AltWebServerName, Family::Accessor, Kind::Text,
     RECORD(getIISServerName, setIISServerName, std::string, false), Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
     oldNew(0x550002B6), oldNew(0x53000001)},
    {Item::WebServerName, Family::Accessor, Kind::Text, RECORD(getIISServerName, setIISServerName, std::string, true),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME, oldNew(0x550002B6), oldNew(0x53000001)},
    {Item::AltWebServerInstallLocation, Family::Accessor, Kind::Text,
     RECORD(getIISServerInstallLocation, setIISServerInstallLocation, std::string, false),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_INSTALL_LOC, oldNew(0x550002C2), oldNew(0x53000002)},
    {Item::WebServerInstallLocation, Family::Accessor, Kind::Text,
     RECORD(getIISServerInstallLocation, setIISServerInstallLocation, std::string, true),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_INSTALL_LOC, oldNew(0x550002C2), oldNew(0x53000002)},
    {Item::BooksOnlineAlias, Family::Accessor, Kind::Text,
     VIA(getIISServerBooksOnlineAlias, setIISServerBooksOnlineAlias, std::string),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_BOOKS_ALIAS, oldNew(0x550002BA), oldNew(0x53000003)},
    {Item::ReportConsoleUrl, Family::Accessor, Kind::Text, VIA(getReportConsoleURL, setReportConsoleURL, std::string),
     Msg::GUIMSG_HJPROP_FAIL_REPORT_SERVER_URL, oldNew(0x550003F0), oldNew(0x53000001)},
    {Item::WebServerPort, Family::Accessor, Kind::Number, RECORD(getIISServerPort, setIISServerPort, int, true),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_PORT, oldNew(0x550002B7), oldNew(0x550002B7)},
    {Item::AltWebServerPort, Family::Accessor, Kind::Number, RECORD(getIISServerPort, setIISServerPort, int, false),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_PORT, oldNew(0x550002B7), oldNew(0x550002B7)},
    {Item::AltWebServerSslPort, Family::Accessor, Kind::Number,
     RECORD(getIISServerSSLPort, setIISServerSSLPort, int, false), Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
     oldNew(0x550002B8), oldNew(0x550002B8)},
    {Item::WebServerSslPort, Family::Accessor, Kind::Number,
     RECORD(getIISServerSSLPort, setIISServerSSLPort, int, true), Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
     oldNew(0x550002B8), oldNew(0x550002B8)},
    {Item::WebServerProtocol,
     Family::Accessor,
     Kind::Number,
     RECORD(getIISServerHttpProtocol, setIISServerHttpProtocol, int, true),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
     {0x5500032C, Args::ProtocolWords},
     {0x5500032C, Args::ProtocolWords}},
    {Item::AltWebServerProtocol,
     Family::Accessor,
     Kind::Number,
     RECORD(getIISServerHttpProtocol, setIISServerHttpProtocol, int, false),
     Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_NAME,
     {0x5500032C, Args::ProtocolWords},
     {0x5500032C, Args::ProtocolWords}},
    {Item::AltWebServerSelected, Family::Accessor, Kind::Flag,
     RECORD(IsIISServerSelected, setIISServerSelected, bool, false), Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_SEL,
     onOff(0x55000329, 0x5500032A, Args::UserName), onOff(0x53000005, 0x53000004), nullptr, kGetFlag, kSetFlag},
    {Item::WebServerSelected, Family::Accessor, Kind::Flag,
     RECORD(IsIISServerSelected, setIISServerSelected, bool, true), Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_SEL,
     onOff(0x55000329, 0x5500032A, Args::UserName), onOff(0x53000005, 0x53000004), nullptr, kGetFlag, kSetFlag},
    {Item::JobControllerRetention, Family::Accessor, Kind::Number,
     VIA(getJobControllerJobRetentionTime, setJobControllerJobRetentionTime, unsigned long),
     Msg::GUIMSG_HJPROP_FAIL_JOB_RETENTION, oldNew(0x550002C3), oldNew(0x5300000C), nullptr, kGetNumber, kSetNumber,
     nullptr, 0, false, false, true},
    {Item::SchedulerEnabled,
     Family::Accessor,
     Kind::Number,
     VIA(getSchedulerEnabledProperty, setSchedulerEnabledProperty, int),
     Msg::GUIMSG_HJPROP_FAIL_SCH,
     {},
     {},
     nullptr,
     kGetNumber,
     kSetNumber,
     recordScheduler,
     0,
     false,
     false,
     true},
    {Item::SnmpSupportLevel,
     Family::Accessor,
     Kind::Number,
     VIA(getSNMPSupportLevel, setSNMPSupportLevel, int),
     Msg::GUIMSG_HJPROP_FAIL_SNMP,
     {},
     {},
     nullptr,
     kGetNumber,
     kSetNumber,
     recordSnmpLevel,
     0,
     false,
     false,
     true},
    {Item::SecureAgentInstall,
     Family::Accessor,
     Kind::Flag,
     VIA(getUseSecureAgentInstall, setUseSecureAgentInstall, int),
     Msg::GUIMSG_HJPROP_FAIL_SECURE_AGENT_INSTALL,
     {0x55000328, Args::WordThenUser},
     pushNew(0x53000060),
     nullptr,
     kGetNumber,
     (Line{"Unable to set [%d] [%s] = [%s", 0, LineArgs::FlagWord}),
     nullptr,
     0,
     false,
     false,
     true},
    {Item::AuditRetentionKind1, Family::Accessor, Kind::Number,
     KEYED(getAuditTrailRetention, setAuditTrailRetention, int, 1), Msg::GUIMSG_HJPROP_FAIL_AUDIT, oldNew(0x550002C7),
     oldNew(0x53000014), nullptr, kGetNumber, kSetNumber, nullptr, 0, false, false, true},
    {Item::AuditRetentionKind2, Family::Accessor, Kind::Number,
     KEYED(getAuditTrailRetention, setAuditTrailRetention, int, 2), Msg::GUIMSG_HJPROP_FAIL_AUDIT, oldNew(0x550002C7),
     oldNew(0x53000014), nullptr, kGetNumber, kSetNumber, nullptr, 0, false, false, true},
    {Item::AuditRetentionKind3, Family::Accessor, Kind::Number,
     KEYED(getAuditTrailRetention, setAuditTrailRetention, int, 3), Msg::GUIMSG_HJPROP_FAIL_AUDIT, oldNew(0x550002C7),
     oldNew(0x53000014), nullptr, kGetNumber, kSetNumber, nullptr, 0, false, false, true},
    {Item::AuditRetentionKind4, Family::Accessor, Kind::Number,
     KEYED(getAuditTrailRetention, setAuditTrailRetention, int, 4), Msg::GUIMSG_HJPROP_FAIL_AUDIT, oldNew(0x550002C7),
     oldNew(0x53000014), nullptr, kGetNumber, kSetNumber, nullptr, 0, false, false, true},
    {Item::JobsCompletePastOperWindow, Family::Accessor, Kind::Flag,
     VIA(getJobsCompletePastOperWindowOption, setJobsCompletePastOperWindowOption, int), Msg::GUIMSG_HJPROP_FAIL_CRJ,
     byUser(0x55000586), pushOldNew(0x53000015), nullptr, kGetFlag, kSetFlag},
    {Item::JobsCompleteIfActivityDisabled, Family::Accessor, Kind::Flag,
     VIA(getJobsCompleteIfActDisabledOption, setJobsCompleteIfActDisabledOption, int), Msg::GUIMSG_HJPROP_FAIL_CRJ,
     byUser(0x550002CA), pushNew(0x53000017), nullptr, kGetFlag, kSetFlag},
    {Item::JobsQueuedIfJobsRunning, Family::Accessor, Kind::Flag,
     VIA(getJobsQueuedIfJobsRunningOption, setJobsQueuedIfJobsRunningOption, int), Msg::GUIMSG_HJPROP_FAIL_CRJ,
     byUser(0x550002C9), pushOldNew(0x53000018), nullptr, kGetFlag, kSetFlag},
    {Item::PatchDisableReboot, Family::Accessor, Kind::Flag,
     VIA(getPatchDisableRebootOption, setPatchDisableRebootOption, int), Msg::GUIMSG_HJPROP_FAIL_DISABLE_REBOOT,
     byUser(0x550002CB), pushOldNew(0x53000019), nullptr, Line{"Unable to get [%u] [%s]"},
     errorLine("Unable to set [%u] [%s]")},
    {Item::AutoSuspendWebRestores, Family::Accessor, Kind::Flag,
     VIA(getAutoSuspendWebRestoresOption, setAutoSuspendWebRestoresOption, int),
     Msg::GUIMSG_HJPROP_AUTO_SUSPEND_WEB_RESTORES, byUser(0x550002ED), pushOldNew(0x5300005C), nullptr,
     codeLine("Error [%lu] returned by getAutoSuspendWebRestoresOption ."),
     codeLine("Error [%lu] returned by setAutoSuspendWebRestoresOption.")},
    {Item::DrDumpClientLogWildCard, Family::Accessor, Kind::Text,
     VIA(getDRDumpClientLogWildCard, setDRDumpClientLogWildCard, std::string), Msg::GUIMSG_OQPROP_FAIL_ER_Wild_Card,
     oldNew(0x550002E3), oldNew(0x530003AC), nullptr, kGetNumber, Line{"Unable to set [%u] [%s] = [%s]"}, nullptr, 0,
     false, true},
    {Item::Description,
     Family::Accessor,
     Kind::TextInPlace,
     VIA(getUserDescription, setUserDescription, std::string),
     Msg::GUIMSG_HJPROP_FAIL_SENDER,
     bare(0x550002F9),
     {},
     nullptr,
     kGetNumber,
     codeLine("Error [%lu] returned by setUserDescription."),
     nullptr,
     Msg::GUIMSG_HJPROP_FAIL_SECURE_AGENT_INSTALL},

    // Stored whether or not they changed.
    ALWAYS(JobAliveRetry, JOB_ALIVE_RETRY_PARAM, GUIMSG_HJPROP_FAIL_JOBALIVE, oldNew(0x550002D6), oldNew(0x53000027)),
    ALWAYS(JobAliveInterval, JOB_ALIVE_INTERVAL_PARAM, GUIMSG_HJPROP_FAIL_JOBALIVE, oldNew(0x550002D7),
           oldNew(0x53000028)),
    ALWAYS(JobActivityHighWaterMark, JM_JOB_ACTIVITY_LEVEL_HIGH_WATER_MARK, GUIMSG_HJPROP_FAIL_HIGH_WATERMARK,
           oldNew(0x550002D8), oldNew(0x53000029)),
    ALWAYS(JobActivityLowWaterMark, JM_JOB_ACTIVITY_LEVEL_LOW_WATER_MARK, GUIMSG_HJPROP_FAIL_LOW_WATERMARK,
           oldNew(0x550002D9), oldNew(0x5300002A)),
    ALWAYS(DrNumFullBackups, DR_NUM_FULL_BACKUPS, GUIMSG_HJPROP_FAIL_ERFULL, oldNew(0x550002E5), oldNew(0x53000033)),
    ALWAYS(DbSpaceCheckInterval, DB_SPACE_CHECK_INTERVAL, GUIMSG_HJPROP_FAIL_DBSPC, byUser(0x550002E6),
           (Change{0x53000034, Args::HoursMinutes})),
    ALWAYS(DbSpaceCheckInfoLevel, DB_SPACE_CHECK_INFO_LEVEL, GUIMSG_HJPROP_FAIL_DBSPC_INFO, oldNew(0x550002E7),
           oldNew(0x53000035)),
    ALWAYS(DbSpaceCheckMinorLevel, DB_SPACE_CHECK_MINOR_LEVEL, GUIMSG_HJPROP_FAIL_DBSPC_MINOR, oldNew(0x550002E8),
           oldNew(0x53000036)),
    ALWAYS(DbSpaceCheckMajorLevel, DB_SPACE_CHECK_MAJOR_LEVEL, GUIMSG_HJPROP_FAIL_DBSPC_MAJOR, oldNew(0x550002E9),
           oldNew(0x53000037)),
    ALWAYS(DbSpaceCheckCriticalLevel, DB_SPACE_CHECK_CRITICAL_LEVEL, GUIMSG_HJPROP_FAIL_DBSPC_CRITICAL,
           oldNew(0x550002EA), oldNew(0x53000038)),
    ALWAYS(QueueScheduledJobs, RM_QUEUE_SCHEDULED_JOB, GUIMSG_HJPROP_FAIL_QUEUE_JOBS, byUser(0x550002DC),
           pushNew(0x5300002C)),
    ALWAYS(BackupDisabledAgents, JM_DSBKP_DISABLED_AGENTS, GUIMSG_HJPROP_BKP_DIS_CLIENTS, byUser(0x550002DD),
           pushNew(0x5300002C)),
    ALWAYS(BackupInterruptsBackup, RM_BACKUP_INTERRUPT_BACKUP, GUIMSG_HJPROP_FAIL_BACKINT, byUser(0x550002DF),
           pushNew(0x5300002D)),
    ALWAYS(RestoreInterruptsOtherJobs, RM_RESTORE_INTERRUPT_OTHER_JOBS, GUIMSG_HJPROP_FAIL_RESTINT, byUser(0x550002E0),
           pushNew(0x5300002E)),
    ALWAYS(OtherJobsInterruptAuxCopy, RM_OTHER_JOBS_INTERRUPT_AUXCOPY, GUIMSG_HJPROP_FAIL_AUXINT, byUser(0x550002E1),
           pushNew(0x53000030)),
    {Item::OracleAgentMultiplexing,
     Family::AlwaysStore,
     Kind::Number,
     readByName<long long>,
     writeByName<unsigned>,
     Msg::GUIMSG_HJPROP_FAIL_ORACLE_MULTIPLEXING,
     {},
     {},
     JM_ENABLE_MPLEXING_ORACLEAGENTS,
     Line{},
     kSetNumber,
     recordMultiplexing,
     0,
     false,
     false,
     true},
    {Item::ThrottleJobs, Family::AlwaysStore, Kind::Flag, VIA(IsThrottleJobsEnabled, setThrottleJobs, bool),
     Msg::GUIMSG_HJPROP_FAIL_JOBTHROTTLE, byUser(0x550004AF), pushNew(0x5300002C), nullptr, Line{}, kSetNumber, nullptr,
     0, false, false, true},
    {Item::ShowPseudoVmJobs, Family::AlwaysStore, Kind::Flag,
     VIA(IsJMShowPseudoVMJobsEnabled, setJMShowPseudoVMJobs, bool), Msg::GUIMSG_HJPROP_FAIL_SHOW_PSEUDO_VM_JOBS,
     byUser(0x55000708), pushNew(0x5300002C), nullptr, Line{}, kSetNumber, nullptr, 0, false, false, true},
    {Item::ShowAgedData,
     Family::AlwaysStore,
     Kind::Number,
     readByName<long long>,
     writeByName<unsigned>,
     Msg::GUIMSG_HJPROP_FAIL_JOBPREC,
     bare(0x550002DB),
     {},
     SHOW_AGED_DATA,
     errorLine("Unable to get [%d] [%s] = [%s]"),
     kSetNumber,
     nullptr,
     0,
     true,
     false,
     true},
};

#undef BY_NAME
#undef VIA
#undef RECORD
#undef KEYED
#undef ALWAYS

Value received(const SettingRow& row, const char* value, unsigned length) {
    Value now;
    if (row.kind == Kind::Text)
        now.text = itemText(value, length);
    else if (row.kind == Kind::TextInPlace)
        now.text = itemText(value, length, length);
    else
        now.number = itemNumber(value, length);
    return now;
}

// The read of an always-stored setting: false when its value is not known.
bool readAlwaysStored(ApplyRequest& request, const SettingRow& row, Value& old, bool& failed) {
    const int status = row.read(request.settings(), row, old);
    if (status == 0) return old.number >= 0;
    if (status == KZGP_NOT_FOUND || !row.strictRead) return false;
    log(request, row, row.getLine, old, status);
    request.collect(row.error);
    failed = true;
    return false;
}

Flow applySetting(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const SettingRow& row = *rowIn(kSettingRows, itemId(item));
    Value now = received(row, value, length);
    if (row.logsReceived) request.received(item, static_cast<unsigned>(now.number));

    Value old;
    if (row.kind == Kind::Flag) {
        // A flag is stored as the boolean its setter takes; one never stored reads as off.
        now.number = now.number != 0;
        old.number = 0;
    }
    bool known = false;
    if (row.family == Family::AlwaysStore) {
        bool failed = false;
        known = readAlwaysStored(request, row, old, failed);
        if (failed) return Flow::Next;
    } else if (int status = row.read(request.settings(), row, old); status && status != KZGP_NOT_FOUND) {
        log(request, row, row.getLine, now, status);
        request.collect(row.readError ? row.readError : row.error);
        if (!row.goesOn) return Flow::Next;
    }
    const bool changed =
        row.family == Family::AlwaysStore ? known && !same(row.kind, old, now) : !same(row.kind, old, now);
    if (row.family != Family::AlwaysStore && !changed) return Flow::Next;

    if (int status = row.write(request.settings(), row, now)) {
        log(request, row, row.setLine, now, status);
        request.collect(row.error);
        // What was not stored is neither audited nor commented.
        return Flow::Next;
    }
    if (changed) recordChange(request, row, old, now);
    return Flow::Next;
}

}  // namespace

namespace halvorn_apply {

ItemHandler settingItem(uint32_t id) { return rowIn(kSettingRows, id) ? applySetting : nullptr; }

}  // namespace halvorn_apply
