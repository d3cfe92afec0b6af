// The apply request's items of the Halvorn entity (the mail server, update
// intervals and display switches, staged and saved after the walk), the ER
// archive group, the renames of the Halvorn with its central server's client,
// and the network-error retry settings of that client.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "halvorn/HalvornApply.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/media/ERAppId.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>

using namespace halvorn_apply;

namespace {

// The client name column's room.
constexpr size_t kClientNameLimit = 510;

enum class Kind { Number, Flag, Text };
enum class Failure { Collect, AnswerAndContinue, None };
enum class Args { OldNew, UserName, None, PushNew };

using Read = int (*)(KZHalvorn&, long long&, std::string&);
using Write = int (*)(KZHalvorn&, long long, const std::string&);

template <class Type>
struct Setting;
template <class Type>
struct Setting<int (KZHalvorn::*)(Type&, void*)> {
    using ValueType = Type;
};

template <auto Get>
int readSetting(KZHalvorn& halvorn, long long& number, std::string& text) {
    using Type = typename Setting<decltype(Get)>::ValueType;
    if constexpr (std::is_same_v<Type, std::string>) {
        return (halvorn.*Get)(text, nullptr);
    } else {
        Type value{};
        const int status = (halvorn.*Get)(value, nullptr);
        // A signed setting compares with the item's u32 in its unsigned width.
        if constexpr (std::is_signed_v<Type>)
            number = static_cast<long long>(static_cast<std::make_unsigned_t<Type>>(value));
        else
            number = static_cast<long long>(value);
        return status;
    }
}

template <auto Set, class Type>
int writeSetting(KZHalvorn& halvorn, long long number, const std::string& text) {
    if constexpr (std::is_same_v<Type, std::string>)
        return (halvorn.*Set)(text);
    else if constexpr (std::is_same_v<Type, bool>)
        return (halvorn.*Set)(number != 0);
    else
        return (halvorn.*Set)(static_cast<Type>(number));
}

struct EntityRow {
    ItemId item;
    Kind kind;
    Read read;
    Write write;
    const char* readLine;  // its %lu the getter's result; null: results not tested
    const char* storeLine;
    Failure failure;
    unsigned long readText;  // what a failed read collects or answers
    unsigned long storeText;
    int audit;
    Args auditArgs;
    unsigned long alert;
    Args alertArgs;
};

#define VIA(get, set, type) readSetting<&KZHalvorn::get>, writeSetting<&KZHalvorn::set, type>

const EntityRow kEntityRows[] = {
    {Item::SmtpServer, Kind::Text, VIA(getSMTPServerName, setSMTPServerName, std::string),
     "Error [%lu] returned by getSMTPServer.", "Error [%lu] returned by setSMTPServer.", Failure::Collect,
     Msg::GUIMSG_HJPROP_FAIL_MAILSRVR, Msg::GUIMSG_HJPROP_FAIL_MAILSRVR, 0x550002CE, Args::OldNew, 0x5300001C,
     Args::OldNew},
    {Item::AlertSendersAddress, Kind::Text, VIA(getAlertSendersAddress, setAlertSendersAddress, std::string),
     "Error [%lu] returned by getAlertSendersAddress.", "Error [%lu] returned by setAlertSendersAddress.",
     Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_SENDER, Msg::GUIMSG_HJPROP_FAIL_SENDER, 0x550002CF, Args::OldNew,
     0x5300001D, Args::OldNew},
    {Item::SmtpPort, Kind::Number, VIA(getSmtpServerPort, setSmtpServerPort, unsigned short),
     "Error [%lu] returned by getSmtpServerPort.", "Error [%lu] returned by setSmtpServerPort.", Failure::Collect,
     Msg::GUIMSG_HJPROP_FAIL_SMTP_PORT, Msg::GUIMSG_HJPROP_FAIL_SMTP_PORT, 0x550002D0, Args::OldNew, 0x5300001E,
     Args::OldNew},
    {Item::SmtpMaxMessageSizeKb, Kind::Number, VIA(getSmtpMaxMessageSizeKB, setSmtpMaxMessageSizeKB, unsigned long),
     "Error [%lu] returned by getSmtpMaxMessageSizeKB.", "Error [%lu] returned by setSmtpMaxMessageSizeKB.",
     Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_GET_SMTP_MSG_SIZ, Msg::GUIMSG_HJPROP_FAIL_SET_SMTP_MSG_SIZ, 0x550002D1,
     Args::OldNew, 0x5300001F, Args::OldNew},
    {Item::DataReplicationUpdateMin, Kind::Number,
     VIA(getDataReplicationUpdateMin, setDataReplicationUpdateMin, unsigned long),
     "Error [%lu] returned by getDataReplicationUpdateMin .", "Error [%lu] returned by setDataReplicationUpdateMin.",
     Failure::Collect, Msg::GUIMSG_HJPROP_FLR_UPDATE_INTERVAL, Msg::GUIMSG_HJPROP_FLR_UPDATE_INTERVAL, 0x550002EB,
     Args::OldNew, 0x53000039, Args::OldNew},
    {Item::DataClassificationUpdateMin, Kind::Number,
     VIA(getDataClassificationUpdateMin, setDataClassificationUpdateMin, unsigned long),
     "Error [%lu] returned by getDataClassificationUpdateMin .",
     "Error [%lu] returned by setDataClassificationUpdateMin.", Failure::Collect, Msg::GUIMSG_HJPROP_DC_UPDATE_INTERVAL,
     Msg::GUIMSG_HJPROP_DC_UPDATE_INTERVAL, 0x550002EC, Args::OldNew, 0x5300003A, Args::OldNew},
    {Item::HideNco, Kind::Flag, VIA(isHideNCOEnabled, setHideNCO, bool), nullptr, nullptr, Failure::None, 0, 0,
     0x550002EE, Args::UserName, 0x5300003B, Args::PushNew},
    {Item::UseExactIndexForRestore, Kind::Flag, VIA(isUseExactIndexForRestore, setUseExactIndexForRestore, bool),
     nullptr, nullptr, Failure::None, 0, 0, 0x550002EF, Args::UserName, 0x5300003C, Args::PushNew},
    {Item::SmtpSslRequired, Kind::Number, VIA(getIsSLLRequired, setIsSLLRequired, int),
     "Error [%ld] returned by getIsSLLRequired.", "Error [%lu] returned by setIsSLLRequired.",
     Failure::AnswerAndContinue, Msg::GUIMSG_SMTP_ISSSL_FAILED, Msg::GUIMSG_SMTP_ISSSL_FAILED, 0x550002FF,
     Args::UserName, 0x530003DE, Args::None},
    {Item::SmtpCredentialsRequired, Kind::Number, VIA(getIsCredRequired, setIsCredRequired, int),
     "Error [%ld] returned by getIsCredRequired.", "Error [%ld] returned by setIsCredRequired.",
     Failure::AnswerAndContinue, Msg::GUIMSG_SMTP_AUTHENTICATION_FAILED, Msg::GUIMSG_SMTP_AUTHENTICATION_FAILED,
     0x55000300, Args::UserName, 0x530003DF, Args::None},
    {Item::SmtpUserName, Kind::Text, VIA(getSMTPUsername, setSMTPUsername, std::string),
     "Error [%lu] returned by getSMTPUsername.", "Error [%lu] returned by setSMTPUsername.", Failure::AnswerAndContinue,
     Msg::GUIMSG_SMTP_USERNAME_FAILED, Msg::GUIMSG_SMTP_USERNAME_FAILED, 0x55000302, Args::OldNew, 0x530003DC,
     Args::OldNew},
    {Item::SmtpDisplayName, Kind::Text, VIA(getSMTPDisplayName, setSMTPDisplayName, std::string),
     "Error [%lu] returned by getSMTPDisplayName.", "Error [%lu] returned by setSMTPDisplayName.", Failure::Collect,
     Msg::GUIMSG_HJPROP_FAIL_SAVE, Msg::GUIMSG_HJPROP_FAIL_SAVE, 0x55000303, Args::OldNew, 0x530003DD, Args::OldNew},
    {Item::SmtpStartTls, Kind::Number, VIA(getIsStartTLS, setIsStartTLS, int), "Error [%lu] returned by getIsStartTLS.",
     "Error [%lu] returned by setIsStartTLS.", Failure::AnswerAndContinue, Msg::GUIMSG_SMTP_ISSSL_FAILED,
     Msg::GUIMSG_SMTP_ISSSL_FAILED, 0x550002FF, Args::UserName, 0x530003DE, Args::None},
};

#undef VIA

Flow failed(ApplyRequest& request, const EntityRow& row, const char* line, int status, unsigned long text) {
    EvDebug::Error(request.tag(), line, static_cast<unsigned long>(status));
    if (row.failure == Failure::AnswerAndContinue)
        request.answerAndContinue(text);
    else
        request.collect(text);
    return Flow::Next;
}

template <class Target>
void addArgs(ApplyRequest& request, Target& target, const EntityRow& row, Args args, long long oldNumber,
             const std::string& oldText, long long newNumber, const std::string& newText) {
    switch (args) {
    case Args::OldNew:
        if (row.kind == Kind::Text)
            target << oldText.c_str() << newText.c_str();
        else
            target << static_cast<unsigned>(oldNumber) << static_cast<unsigned>(newNumber);
        break;
    case Args::UserName: target << request.userName().c_str(); break;
    case Args::PushNew: request.push(newNumber ? 0x53000057 : 0x53000058); break;
    case Args::None: break;
    }
}

Flow applyEntitySetting(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const EntityRow& row = *rowIn(kEntityRows, itemId(item));
    long long wantedNumber = itemNumber(value, length), storedNumber = 0;
    const std::string wantedText = row.kind == Kind::Text ? itemText(value, length, length) : std::string();
    std::string storedText;
    if (row.kind == Kind::Flag) wantedNumber = wantedNumber != 0;
    const int read = row.read(request.halvorn(), storedNumber, storedText);
    if (read && row.readLine) return failed(request, row, row.readLine, read, row.readText);
    if (row.kind == Kind::Text ? storedText == wantedText : storedNumber == wantedNumber) return Flow::Next;
    if (const int status = row.write(request.halvorn(), wantedNumber, wantedText); status && row.storeLine)
        return failed(request, row, row.storeLine, status, row.storeText);
    request.afterSave([&request, &row, storedNumber, storedText, wantedNumber, wantedText] {
        EvMessageContainer entry;
        entry.SetMessageID(row.audit, true);
        addArgs(request, entry, row, row.auditArgs, storedNumber, storedText, wantedNumber, wantedText);
        request.audit().addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
        request.alert().SetComments(row.alert);
        addArgs(request, request.alert(), row, row.alertArgs, storedNumber, storedText, wantedNumber, wantedText);
    });
    return Flow::Next;
}

// 7182: a port outside 1 to 65,535 is refused rather than stored cut to 16 bits.
Flow smtpPort(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t port = itemNumber(value, length);
    if (port == 0 || port > 65535) {
        EvDebug::Error(request.tag(), "SMTP port [%u] is not a port number.", port);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SMTP_PORT);
        return Flow::Next;
    }
    return applyEntitySetting(request, item, value, length);
}

Flow erArchiveGroup(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    const uint32_t group = itemNumber(value, length);
    const std::string name = length > 4 ? itemText(value + 4, length - 4) : std::string();
    ERAppId er;
    unsigned long stored = 0;
    if (int status = er.getERArchiveGroup(stored); status && status != KZGP_NOT_FOUND) {
        EvDebug::Error(request.tag(), "Error [%lu] returned by getERArchiveGroup.", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERSP);
        return Flow::Next;
    }
    if (stored == group) return Flow::Next;
    if (int status = er.setERArchiveGroup(group)) {
        EvDebug::Error(request.tag(), "Error [%lu] returned by setERArchiveGroup.", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ERSP);
        return Flow::Next;
    }
    request.auditChange(0x550002CC, name.c_str());
    request.alertChange(0x5300001A, name);
    return Flow::Next;
}

// A failure that has no text of its own: logged, collected with the save's text.
Flow failedWithoutSave(ApplyRequest& request, const char* line, int status) {
    EvDebug::Error(request.tag(), line, static_cast<unsigned long>(status));
    request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
    return Flow::Next;
}

// 7915 and 7918: the Halvorn renamed with its central server's client; 7915
// also renames the client on its machine first.
Flow rename(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t clientId = itemNumber(value, length);
    const std::string wanted = length > 4 ? itemText(value + 4, length - 4) : std::string();
    const unsigned long halvornClient = KZHalvornInfo::kLocalHalvornId;
    KZClient client(halvornClient, clientId);
    if (int status = client.lookup())
        return failedWithoutSave(request, "Error [%lu] returned from KZClient->lookup.", status);
    std::string name, hostName;
    if (int status = client.getName(name))
        return failedWithoutSave(request, "Error [%lu] returned from getName.", status);
    if (int status = client.getNetworkHostname(hostName))
        return failedWithoutSave(request, "Error [%lu] returned from getNetworkHostname.", status);
    // Nothing is half renamed: a name the client's row cannot hold is refused first.
    if (wanted.empty() || wanted.size() > kClientNameLimit) {
        EvDebug::Error(request.tag(), "The new name of client [%u] is empty or longer than %zu characters.", clientId,
                       kClientNameLimit);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        return Flow::Next;
    }
    if (item == Item::PushedClientName) {
        KZRemoteClientUpdate update(hostName);
        KZPI_Focus::setFocus(KZPI_Focus::getFocus());
        if (wanted != name) {
            update.setOldClientName(name);
            update.setNewClientName(wanted);
        }
        update.setClientID(clientId);
        if (!update.update()) {
            EvDebug::DebugLvl(request.tag(), 7, "%s", "failed to update remote client names ");
            request.answerAndContinue(Msg::RemoteClientNamesNotUpdated);
            return Flow::Next;
        }
        EvDebug::DebugLvl(request.tag(), 7, "%s", " Remote Client Registry Names Updated successfully ");
    }
    KZClient renamed(halvornClient, clientId);
    if (int status = renamed.lookup())
        return failedWithoutSave(request, "Error [%lu] returned from KZClient->lookup.", status);
    if (wanted == name) return Flow::Next;
    if (int status = renamed.setName(wanted))
        return failedWithoutSave(request, "Error [%lu] returned from setName.", status);
    request.halvorn().setHalvornName(wanted);
    if (int status = renamed.update()) return failedWithoutSave(request, "Error [%lu] returned from update.", status);
    request.auditChange(item == Item::PushedClientName ? 0x550002F0 : 0x550002F1, request.userName().c_str());
    return Flow::Next;
}

// 15915: the network-error retry settings of the Halvorn's client.
Flow networkErrorRetry(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    struct {
        uint32_t flag;
        int32_t frequency, count;
    } wanted{};
    std::memcpy(&wanted, value, std::min<size_t>(length, sizeof wanted));
    const unsigned long clientId = KZHalvornInfo::kLocalHalvornId;
    ClientProperties properties(clientId);
    bool storedFlag = false;
    int storedFrequency = 0, storedCount = 0;
    constexpr struct {
        const char* line;
    } kReads[] = {{"Error [%lu] returned by getNetworkErrorRetryFlag."},
                  {"Error [%lu] returned by getNetworkErrorRetryFreq."},
                  {"Error [%lu] returned by getNetworkErrorRetryCount."}};
    const int reads[] = {properties.getNetworkErrorRetryFlag(storedFlag),
                         properties.getNetworkErrorRetryFreq(storedFrequency),
                         properties.getNetworkErrorRetryCount(storedCount)};
    for (size_t i = 0; i < std::size(reads); ++i)
        if (reads[i]) return failedWithoutSave(request, kReads[i].line, reads[i]);
    bool stored = false;
    if ((storedFlag ? 1u : 0u) != wanted.flag) {
        properties.setNetworkErrorRetryFlag(wanted.flag != 0);
        stored = true;
    }
    if (storedFrequency != wanted.frequency) {
        properties.setNetworkErrorRetryFreq(wanted.frequency);
        stored = true;
    }
    if (storedCount != wanted.count) {
        properties.setNetworkErrorRetryCount(wanted.count);
        stored = true;
    }
    if (!stored) return Flow::Next;
    EvExternal(0).notifyEvMgrcSetNetworkRetryInterval(static_cast<int>(clientId), wanted.flag != 0, wanted.frequency,
                                                      wanted.count);
    request.auditChange(0x550002FD, request.userName().c_str());
    return Flow::Next;
}

const ApplyItem kEntityItems[] = {
    {Item::SmtpPort, smtpPort},         {Item::StoragePolicy, erArchiveGroup},        {Item::PushedClientName, rename},
    {Item::RecordedClientName, rename}, {Item::NetworkErrorRetry, networkErrorRetry},
};

}  // namespace

namespace halvorn_apply {

ItemHandler halvornEntityItem(uint32_t id) {
    if (ItemHandler handler = handlerIn(kEntityItems, id)) return handler;
    return rowIn(kEntityRows, id) ? applyEntitySetting : nullptr;
}

}  // namespace halvorn_apply
