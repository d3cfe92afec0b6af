// The Halvorn's web settings as the console reads and changes them. Every
// setting is a global parameter; one table row says where it sits in the
// messages, how it is read and written and what a change records. Each
// write stands by itself: a change that fails part way keeps, and records,
// the writes before it.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/GenericRespAnswers.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <string>

namespace {

constexpr const char* kGetTag = "EvAppMgr::onGetWebServerConfigReq";
constexpr const char* kSetTag = "EvAppMgr::onSetWebConfigReq";

constexpr auto kGetWebServerConfig = XmlFrame::appGeneric(kGetTag)
                                         .sets(App::RegisterSubsystem, Common::RegisterSubsystem)
                                         .lines(kDefaultLines.withEncode("Error [%d] return from respMsg::serialize."));
// The set request is decoded once its passwords were sealed in its text.
constexpr auto kSetWebServerConfig = XmlFrame::appGeneric(kSetTag)
                                         .sets(App::RegisterSubsystem, Common::RegisterSubsystem)
                                         .lines(kDefaultLines.withDecode("Unable to unserialize the req XMLStr")
                                                    .withEncode("Error [%d] return from respMsg::serialize."))
                                         .decodesOnCall()
                                         .onDecodeFailure({kXmlFailureCode, kXmlNoText});

constexpr long kWebSettingsAlert = 1020, kWebSettingsCondition = 7;
constexpr int kWebSettingsOperation = 0x54000142;
constexpr int kPasswordChanged = 0x550002BD;
constexpr unsigned long kPasswordChangedComment = 0x53000007;

struct Value {
    std::string text;
    long long number = 0;
};

// How a setting is carried: a text, a switch or selected flag (0 or 1), a
// number, or the HTTP protocol (a number recorded as "HTTP" or "HTTPS").
enum class Kind { Text, Flag, Number, Protocol };
// What a change record carries: nothing, the old and the new value, or the caller's name.
enum class Args { None, OldNew, UserName };

using Reader = int (*)(KZGlobalParam&, Value&);
using Writer = int (*)(KZGlobalParam&, const Value&);

struct Change {
    int auditOn, auditOff;
    Args auditArgs;
    unsigned long alertOn, alertOff;
    Args alertArgs;
};

struct Setting {
    const FkField& reply;
    const FkField& request;
    Kind kind;
    Reader read;
    Writer write;
    // The accessor pair, or the parameter's constant for the generic members.
    const char* getter;
    const char* setter;
    const char* parameter;
    Change change;
};

template <auto Get>
int readText(KZGlobalParam& settings, Value& value) {
    return (settings.*Get)(value.text, nullptr);
}
template <auto Set>
int writeText(KZGlobalParam& settings, const Value& value) {
    return (settings.*Set)(value.text, nullptr);
}
template <auto Get, bool Record>
int readRecordText(KZGlobalParam& settings, Value& value) {
    return (settings.*Get)(value.text, Record, nullptr);
}
template <auto Set, bool Record>
int writeRecordText(KZGlobalParam& settings, const Value& value) {
    return (settings.*Set)(value.text, Record, nullptr);
}
template <auto Get, bool Record>
int readRecordNumber(KZGlobalParam& settings, Value& value) {
    int number = 0;
    const int rc = (settings.*Get)(number, Record, nullptr);
    value.number = number;
    return rc;
}
template <auto Set, bool Record>
int writeRecordNumber(KZGlobalParam& settings, const Value& value) {
    const int number = static_cast<int>(value.number);
    return (settings.*Set)(number, Record, nullptr);
}
template <bool Record>
int readSelected(KZGlobalParam& settings, Value& value) {
    bool selected = false;
    const int rc = settings.IsIISServerSelected(selected, Record, nullptr);
    value.number = selected ? 1 : 0;
    return rc;
}
template <bool Record>
int writeSelected(KZGlobalParam& settings, const Value& value) {
    return settings.setIISServerSelected(value.number != 0, Record, nullptr);
}
template <const char* Name>
int readNamedText(KZGlobalParam& settings, Value& value) {
    return settings.get(Name, value.text, nullptr);
}
template <const char* Name>
int writeNamedText(KZGlobalParam& settings, const Value& value) {
    return settings.set(Name, value.text, nullptr);
}
template <const char* Name>
int readNamedNumber(KZGlobalParam& settings, Value& value) {
    int number = 0;
    const int rc = settings.get(Name, number, nullptr);
    value.number = number;
    return rc;
}
template <const char* Name>
int writeNamedNumber(KZGlobalParam& settings, const Value& value) {
    return settings.set(Name, static_cast<int>(value.number), nullptr);
}

namespace Reply = App::GetWebServerConfigRespFields;
namespace Request = App::SetWebServerConfigReqFields;

#define PLAIN(get, set) readText<&KZGlobalParam::get>, writeText<&KZGlobalParam::set>, #get, #set, nullptr
#define RECORD(read, write, get, set, record) \
    read<&KZGlobalParam::get, record>, write<&KZGlobalParam::set, record>, #get, #set, nullptr
#define NAMED(read, write, name) read<name>, write<name>, nullptr, nullptr, #name

constexpr Change textChange(int audit, unsigned long alert) {
    return {audit, audit, Args::OldNew, alert, alert, Args::OldNew};
}
constexpr Change urlChange(int audit, unsigned long alert) {
    return {audit, audit, Args::None, alert, alert, Args::OldNew};
}
constexpr Change switchChange(int on, int off) {
    return {on, off, Args::None, static_cast<unsigned long>(on), static_cast<unsigned long>(off), Args::None};
}
constexpr Change numberChange(int id) {
    return {id, id, Args::OldNew, static_cast<unsigned long>(id), static_cast<unsigned long>(id), Args::OldNew};
}
constexpr Change kSelectedChange = {0x55000329, 0x5500032A, Args::UserName, 0x53000005, 0x53000004, Args::None};

// In field order, the order of a change.
const Setting kSettings[] = {
    {Reply::reportConsoleUrl, Request::reportConsoleUrl, Kind::Text, PLAIN(getReportConsoleURL, setReportConsoleURL),
     textChange(0x550003F0, 0x53000001)},
    {Reply::ssoUrlEnabled, Request::ssoUrlEnabled, Kind::Flag,
     NAMED(readNamedNumber, writeNamedNumber, ENABLE_KZACCOUNTS_SSO_URL), switchChange(0x530005E5, 0x530005E6)},
    {Reply::ssoUrl, Request::ssoUrl, Kind::Text, NAMED(readNamedText, writeNamedText, KZACCOUNTS_SSO_URL),
     urlChange(0x55000575, 0x530005E7)},
    {Reply::otherServerSelected, Request::otherServerSelected, Kind::Flag, readSelected<false>, writeSelected<false>,
     "IsIISServerSelected", "setIISServerSelected", nullptr, kSelectedChange},
    {Reply::otherServerName, Request::otherServerName, Kind::Text,
     RECORD(readRecordText, writeRecordText, getIISServerName, setIISServerName, false),
     textChange(0x550002B6, 0x53000001)},
    {Reply::alternateUrlEnabled, Request::alternateUrlEnabled, Kind::Flag,
     NAMED(readNamedNumber, writeNamedNumber, ENABLE_IIS_SERVER_ALTERNATE_URL), switchChange(0x530001A1, 0x530001A2)},
    {Reply::alternateUrl, Request::alternateUrl, Kind::Text,
     NAMED(readNamedText, writeNamedText, IIS_SERVER_ALTERNATE_URL), urlChange(0x550002B5, 0x530001A3)},
    {Reply::serverSelected, Request::serverSelected, Kind::Flag, readSelected<true>, writeSelected<true>,
     "IsIISServerSelected", "setIISServerSelected", nullptr, kSelectedChange},
    {Reply::serverName, Request::serverName, Kind::Text,
     RECORD(readRecordText, writeRecordText, getIISServerName, setIISServerName, true),
     textChange(0x550002B6, 0x53000001)},
    {Reply::httpProtocol, Request::httpProtocol, Kind::Protocol,
     RECORD(readRecordNumber, writeRecordNumber, getIISServerHttpProtocol, setIISServerHttpProtocol, true),
     numberChange(0x5500032C)},
    {Reply::port, Request::port, Kind::Number,
     RECORD(readRecordNumber, writeRecordNumber, getIISServerPort, setIISServerPort, true), numberChange(0x550002B7)},
    {Reply::sslPort, Request::sslPort, Kind::Number,
     RECORD(readRecordNumber, writeRecordNumber, getIISServerSSLPort, setIISServerSSLPort, true),
     numberChange(0x550002B8)},
    {Reply::installLocation, Request::installLocation, Kind::Text,
     RECORD(readRecordText, writeRecordText, getIISServerInstallLocation, setIISServerInstallLocation, true),
     textChange(0x550002C2, 0x53000002)},
};

// The user name of the credentials (the password is the credential step's own).
constexpr size_t kUserNameWidth = 2048;
const Setting kUserName = {Reply::credentials, Request::credentials, Kind::Text,
                           RECORD(readRecordText, writeRecordText, getIISServerUserName, setIISServerUserName, true),
                           textChange(0x550002BC, 0x53000006)};

#undef PLAIN
#undef RECORD
#undef NAMED

// The read answers the ports before the protocol.
constexpr int kReadOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 12};

// The stored value; a parameter never stored reads as the starting value,
// without an error.
int readSetting(KZGlobalParam& settings, const Setting& setting, Value& value) {
    const int rc = setting.read(settings, value);
    if (rc != 0) value = Value();
    return rc == KZGP_NOT_FOUND ? 0 : rc;
}

// How an accessor is named in the log: the member, or the generic member and
// its parameter ("get-NAME" in the read, "get - NAME" in the change).
std::string accessorName(const Setting& setting, bool write, const char* separator) {
    if (!setting.parameter) return write ? setting.setter : setting.getter;
    return std::string(write ? "set" : "get") + separator + setting.parameter;
}

void logAccessorFailure(const char* tag, const Setting& setting, bool write, const char* separator, int code) {
    EvDebug::Error(tag, "Error [%lu] returned by %s.", static_cast<unsigned long>(code),
                   accessorName(setting, write, separator).c_str());
}

const char* protocolName(long long protocol) { return protocol == 1 ? "HTTP" : "HTTPS"; }

// The value as a change record carries it.
template <class Record>
void putValue(Record& record, const Setting& setting, const Value& value) {
    switch (setting.kind) {
    case Kind::Text: record << value.text.c_str(); break;
    case Kind::Protocol: record << protocolName(value.number); break;
    default: record << static_cast<int>(value.number); break;
    }
}

template <class Record>
void putArguments(Record& record, Args args, const Setting& setting, const Value& old, const Value& requested,
                  const char* userName) {
    if (args == Args::OldNew) {
        putValue(record, setting, old);
        putValue(record, setting, requested);
    } else if (args == Args::UserName) {
        record << userName;
    }
}

// What one change of the request records, sent after the last write.
class ChangeRecords {
public:
    ChangeRecords(const MessageInfo* info, unsigned long halvornId) : m_userName(info->userName) {
        m_alert.setWhomId(static_cast<long>(info->userId), nullptr);
        m_alert.setHalvornId(static_cast<long>(halvornId), nullptr);
        m_alert.setAlert(kWebSettingsAlert, nullptr);
        m_alert.setCondition(kWebSettingsCondition);
        m_audit.setGUIAuditOperation(kWebSettingsOperation, static_cast<int>(info->userId));
    }

    void changed(const Setting& setting, const Value& old, const Value& requested) {
        const bool on = requested.number != 0;
        const Change& change = setting.change;
        EvMessageContainer parameter;
        parameter.SetMessageID(on ? change.auditOn : change.auditOff, true);
        putArguments(parameter, change.auditArgs, setting, old, requested, m_userName.c_str());
        m_audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        m_alert.SetComments(on ? change.alertOn : change.alertOff);
        putArguments(m_alert, change.alertArgs, setting, old, requested, m_userName.c_str());
    }
    void passwordChanged() {
        m_alert.SetComments(kPasswordChangedComment);
        EvMessageContainer parameter;
        parameter.SetMessageID(kPasswordChanged, true);
        parameter << m_userName.c_str();
        m_audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    }
    void send() {
        if (m_alert.getEventMsgCount() != 0) m_alert.sendAlert(0, 0, 0);
        if (m_audit.numParam() != 0) m_audit.guiAudit(0);
    }

private:
    std::string m_userName;
    EvAlertEx m_alert;
    EvGuiAudit m_audit{nullptr};
};

Value requestedValue(const App::SetWebServerConfigReq& request, const Setting& setting) {
    Value value;
    if (setting.kind == Kind::Text)
        value.text = request.getstring(setting.request);
    else if (setting.kind == Kind::Flag)
        value.number = request.getint64(setting.request) != 0 ? 1 : 0;
    else  // in the width the setting is stored in, so that it is compared as it would be stored
        value.number = static_cast<int>(request.getint64(setting.request));
    return value;
}

// A stored switch other than 0 or 1 differs from either and is rewritten.
bool sameValue(const Setting& setting, const Value& stored, const Value& requested) {
    return setting.kind == Kind::Text ? stored.text == requested.text : stored.number == requested.number;
}

// One setting of the change: false when reading or writing it failed.
bool changeSetting(KZGlobalParam& settings, const Setting& setting, const Value& requested, ChangeRecords& records) {
    Value stored;
    if (int rc = readSetting(settings, setting, stored)) {
        logAccessorFailure(kSetTag, setting, false, " - ", rc);
        return false;
    }
    if (sameValue(setting, stored, requested)) return true;
    if (int rc = setting.write(settings, requested)) {
        logAccessorFailure(kSetTag, setting, true, " - ", rc);
        return false;
    }
    records.changed(setting, stored, requested);
    return true;
}

// The user name, then the password in its stored form; false on a failure.
bool changeCredentials(KZGlobalParam& settings, const Common::UserPassword& credentials, ChangeRecords& records) {
    Value userName;
    userName.text = credentials.getstring(Common::UserPasswordFields::userName);
    if (!changeSetting(settings, kUserName, userName, records)) return false;

    std::string stored;
    if (int rc = settings.getIISServerPassword(stored, true, nullptr); rc != 0 && rc != KZGP_NOT_FOUND) {
        EvDebug::Error(kSetTag, "Error [%lu] returned by getIISServerPassword.", static_cast<unsigned long>(rc));
        return false;
    }
    const FkProtectedText& requested = credentials.getpstringobjectByRef(Common::UserPasswordFields::password);
    if (requested.value == stored) return true;
    if (int rc = settings.setIISServerPassword(requested.value, true, nullptr)) {
        EvDebug::Error(kSetTag, "Error [%lu] returned by setIISServerPassword.", static_cast<unsigned long>(rc));
        return false;
    }
    // Recorded once stored: a password that could not be stored is not named changed.
    records.passwordChanged();
    return true;
}

// The caller's right and the platform focus, which both requests need
// first: 0, or the message of the failure.
unsigned long refusal(XmlCall& call, const char* tag, std::string& argument) {
    if (call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) != 1) {
        EvDebug::Error(tag, "%s", call.security.getResponseString().c_str());
        argument = call.info->userName;
        return Msg::GUIMSG_VOVIZU_SCHED_ManageOqPermission;
    }
    KZPI_Rarazizer platform;
    const char* focus = KZPI_Focus::getFocus();
    if (platform.setFocus(focus) == 0) {
        EvDebug::Error(tag, "Failed oq.setFocus for vmname [%s].", focus ? focus : "");
        return Msg::GUIMSG_GENERIC_FAILURE;
    }
    return 0;
}

}  // namespace

void HalvornHandlers::setGenericResp(App::GenericResp& response, int code, int messageId, long long requestValue) {
    setGenericResp(response, code, messageId, requestValue, std::string());
}

void HalvornHandlers::setGenericResp(App::GenericResp& response, int code, int messageId, long long requestValue,
                                     const std::string& argument) {
    EvEvent event;
    event.setLocaleId(requestValue);
    if (!argument.empty()) event << argument.c_str();
    char text[1025] = {};
    event.evPrintf(static_cast<unsigned long>(messageId), text, sizeof text - 1);
    SetGenericResp(response, code, std::string(text));
}

int HalvornHandlers::onGetWebServerConfigReq(MessageInfo* info, std::string& xml) {
    runXmlFrame(kGetWebServerConfig, info, xml, nullptr, [&](XmlCall& call) -> long {
        App::GenericResp failure;
        std::string argument;
        if (unsigned long message = refusal(call, kGetTag, argument)) {
            setGenericResp(failure, 1, static_cast<int>(message), static_cast<long long>(info->requestValue()),
                           argument);
            return call.respond(failure);
        }
        KZGlobalParam settings;
        App::GetWebServerConfigResp reply;
        for (int index : kReadOrder) {
            const Setting& setting = kSettings[index];
            Value value;
            if (int rc = readSetting(settings, setting, value)) logAccessorFailure(kGetTag, setting, false, "-", rc);
            if (setting.kind == Kind::Text)
                reply.setstring(setting.reply, value.text);
            else
                reply.setint64(setting.reply, setting.kind == Kind::Flag ? (value.number != 0 ? 1 : 0) : value.number);
        }
        Value userName;
        if (int rc = readSetting(settings, kUserName, userName)) logAccessorFailure(kGetTag, kUserName, false, "-", rc);
        // The password is never read.
        reply.getObjectAccessor<Common::UserPassword>(true, Reply::credentials)
            ->setstring(Common::UserPasswordFields::userName, userName.text);
        return call.respond(reply);
    });
    EvDebug::DebugLvl(kGetTag, 8, "Response XML = [%s]", xml.c_str());
    return 0;
}

int HalvornHandlers::onSetWebServerConfigReq(MessageInfo* info, std::string& xml) {
    App::SetWebServerConfigReq request;
    runXmlFrame(kSetWebServerConfig, info, xml, &request, [&](XmlCall& call) -> long {
        const long long requestValue = static_cast<long long>(info->requestValue());
        App::GenericResp failure;
        auto answer = [&](unsigned long message, const std::string& argument = {}) {
            setGenericResp(failure, 1, static_cast<int>(message), requestValue, argument);
            return call.respond(failure);
        };
        std::string argument;
        if (unsigned long message = refusal(call, kSetTag, argument)) return answer(message, argument);
        KZPI_Rarazizer platform;
        KZHalvornInfo halvorn(call.event, platform);
        halvorn.setFocus(KZPI_Focus::getFocus());
        ChangeRecords records(info, halvorn.id());

        {
            App::SetWebServerConfigReq sealed;
            if (!EvExternal(0).preProcessXMLStringForPassword(info, sealed, xml)) {
                EvDebug::Error(kSetTag, "%s", "Failed to pre-process the passwords of the request.");
                return answer(Msg::GUIMSG_XMLERROR);
            }
        }
        if (call.decode() != 0) return answer(Msg::GUIMSG_GENREP_ERROR_UNSERIALIZE_XML_MSG);
        // The Halvorn's properties reply carries the user name in 2,047 characters.
        if (auto* credentials = request.getObjectAccessor<Common::UserPassword>(false, Request::credentials)) {
            const std::string userName = credentials->getstring(Common::UserPasswordFields::userName);
            if (const std::string wide = widthRefusal({{"user name", userName, kUserNameWidth}}); !wide.empty()) {
                EvDebug::Error(kSetTag, "%s", wide.c_str());
                SetGenericResp(failure, 1, wide);
                return call.respond(failure);
            }
        }

        KZGlobalParam settings;
        bool stored = true;
        for (const Setting& setting : kSettings) {
            if (!request.isSet(setting.request)) continue;
            if (!(stored = changeSetting(settings, setting, requestedValue(request, setting), records))) break;
        }
        if (stored && request.isSet(Request::credentials)) {
            auto* credentials = request.getObjectAccessor<Common::UserPassword>(false, Request::credentials);
            if (credentials->isSet(Common::UserPasswordFields::userName) &&
                credentials->isSet(Common::UserPasswordFields::password))
                stored = ::changeCredentials(settings, *credentials, records);
        }
        // What was stored before a failure is recorded all the same.
        records.send();
        if (!stored) return answer(Msg::GUIMSG_DBERROR);
        return call.respond(App::SetWebServerConfigResp());
    });
    return 0;
}
