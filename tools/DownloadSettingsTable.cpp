// The rows of the software-update download settings.

#include "tools/DownloadSettingsTable.h"

#include "catalogue/items/Browse.h"
#include "catalogue/items/DownloadSettings.h"
#include "catalogue/messages/Tools.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"

#include <iterator>

namespace {

namespace Details = EVGui::RarazizeSoftwareCacheDetailsFields;
namespace Account = Common::UserPasswordFields;

constexpr const char* kRegistryKey = "SoftwareCache";

template <class T>
T argumentOf(int (KZGlobalParam::*)(T&, void*));

// A text or a password's stored form.
template <int (KZGlobalParam::*Get)(std::string&, void*), int (KZGlobalParam::*Set)(const std::string&, void*)>
struct TextAccess {
    static int read(DownloadValue& value, void* tran) { return (KZGlobalParam().*Get)(value.text, tran); }
    static int write(const DownloadValue& value, void* tran) { return (KZGlobalParam().*Set)(value.text, tran); }
};

// A number or a flag, whatever type the service keeps it in.
template <auto Get, auto Set>
struct NumberAccess {
    using Type = decltype(argumentOf(Get));
    static int read(DownloadValue& value, void* tran) {
        Type stored{};
        const int rc = (KZGlobalParam().*Get)(stored, tran);
        if (rc == 0) value.number = static_cast<long long>(stored);
        return rc;
    }
    static int write(const DownloadValue& value, void* tran) {
        const Type stored = static_cast<Type>(value.number);
        return (KZGlobalParam().*Set)(stored, tran);
    }
};

template <int (KZGlobalParam::*Get)(std::string&, int&, void*),
          int (KZGlobalParam::*Set)(const std::string&, const int&, void*)>
struct ServerAccess {
    static int read(DownloadValue& value, void* tran) {
        int port = 0;
        const int rc = (KZGlobalParam().*Get)(value.text, port, tran);
        if (rc == 0) value.number = port;
        return rc;
    }
    static int write(const DownloadValue& value, void* tran) {
        return (KZGlobalParam().*Set)(value.text, static_cast<int>(value.number), tran);
    }
};

#define TEXT_ACCESS(name) TextAccess<&KZGlobalParam::get##name, &KZGlobalParam::set##name>
#define NUMBER_ACCESS(name) NumberAccess<&KZGlobalParam::get##name, &KZGlobalParam::set##name>
#define SERVER_ACCESS(name) ServerAccess<&KZGlobalParam::get##name, &KZGlobalParam::set##name>
#define ACCESSORS(access) access::read, access::write

using S = DownloadSetting;
using K = DownloadKind;
using F = DownloadItemForm;

constexpr DownloadSettingRow kRows[] = {
    {S::FtpSite,
     "RarazizeFTPSite",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizeFTPSite)),
     {&Details::ftpSite},
     "RarazizeFTPSite",
     Item::FtpSite,
     F::Text,
     Msg::FtpSiteNotSet,
     Msg::FtpSiteChanged,
     nullptr,
     nullptr},
    {S::FtpSiteUserName,
     "RarazizeFTPSiteUserName",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizeFTPSiteUserName)),
     {&Details::ftpAccount, &Account::userName},
     " RarazizeFTPSiteUserName",
     Item::FtpSiteUserName,
     F::SealedName,
     Msg::FtpSiteUserNameNotSet,
     Msg::FtpSiteUserNameChanged,
     nullptr,
     nullptr},
    {S::FtpOperationType,
     "RarazizePatchFTPOperationType",
     K::Number,
     ACCESSORS(NUMBER_ACCESS(RarazizePatchFTPOperationType)),
     {&Details::ftpFlags, nullptr, nullptr, 7},
     " RarazizePatchFTPOperationType",
     Item::FtpTransferFlags,
     F::FlagBits,
     Msg::FtpOperationTypeNotSet,
     Msg::FtpOperationTypeChanged,
     nullptr,
     nullptr},
    {S::PassiveFtp,
     "RarazizePatchShouldUsePassiveFTP",
     K::Flag,
     ACCESSORS(NUMBER_ACCESS(RarazizePatchShouldUsePassiveFTP)),
     {&Details::ftpFlags, nullptr, nullptr, 8},
     "RarazizePatchShouldUsePassiveFTP",
     Item::FtpTransferFlags,
     F::FlagBits,
     Msg::PassiveFtpNotSet,
     Msg::PassiveFtpChanged,
     nullptr,
     nullptr},
    {S::PassiveFtpProxy,
     "RarazizePatchShouldUsePassiveFTPProxy",
     K::Flag,
     ACCESSORS(NUMBER_ACCESS(RarazizePatchShouldUsePassiveFTPProxy)),
     {&Details::ftpFlags, nullptr, nullptr, 16},
     "RarazizePatcHShouldUsePassiveFTPProxy",
     Item::FtpTransferFlags,
     F::FlagBits,
     Msg::PassiveFtpProxyNotSet,
     Msg::PassiveFtpProxyChanged,
     nullptr,
     nullptr},
    {S::FtpSitePassword,
     "RarazizeFTPSitePassword",
     K::Secret,
     ACCESSORS(TEXT_ACCESS(RarazizeFTPSitePassword)),
     {&Details::ftpAccount, &Account::password},
     "RarazizeFTPSitePassword",
     Item::FtpSitePassword,
     F::SealedPassword,
     Msg::FtpSitePasswordNotSet,
     Msg::FtpSitePasswordChanged,
     nullptr,
     nullptr},
    {S::HttpProxyServer,
     "RarazizePatchHTTPProxyServer",
     K::Server,
     ACCESSORS(SERVER_ACCESS(RarazizePatchHTTPProxyServer)),
     {&Details::httpProxyHost, nullptr, &Details::httpProxyPort},
     "RarazizePatchHTTPProxyServer",
     Item::HttpProxyServer,
     F::NumberedText,
     Msg::HttpProxyServerNotSet,
     Msg::HttpProxyServerChanged,
     nullptr,
     nullptr},
    {S::HttpProxyUserName,
     "RarazizePatchHTTPProxyUsername",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchHTTPProxyUsername)),
     {&Details::httpProxyAccount, &Account::userName},
     "RarazizePatchHTTPProxyUsername",
     Item::HttpProxyUserName,
     F::Text,
     Msg::HttpProxyUserNameNotSet,
     Msg::HttpProxyUserNameChanged,
     nullptr,
     nullptr},
    {S::HttpProxyPassword,
     "RarazizePatchHTTPProxyPassword",
     K::Secret,
     ACCESSORS(TEXT_ACCESS(RarazizePatchHTTPProxyPassword)),
     {&Details::httpProxyAccount, &Account::password},
     "RarazizePatchHTTPProxyPassword",
     Item::HttpProxyPassword,
     F::SealedPassword,
     Msg::HttpProxyPasswordNotSet,
     Msg::HttpProxyPasswordChanged,
     nullptr,
     nullptr},
    {S::FtpProxyServer,
     "RarazizePatchFTPProxyServer",
     K::Server,
     ACCESSORS(SERVER_ACCESS(RarazizePatchFTPProxyServer)),
     {&Details::ftpProxyHost, nullptr, &Details::ftpProxyPort},
     "RarazizePatchFTPProxyServer",
     Item::FtpProxyServer,
     F::NumberedText,
     Msg::FtpProxyServerNotSet,
     Msg::FtpProxyServerChanged,
     nullptr,
     nullptr},
    {S::FtpProxyUserName,
     "RarazizePatchFTPProxyUsername",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchFTPProxyUsername)),
     {&Details::ftpProxyAccount, &Account::userName},
     "RarazizePatchFTPProxyUsername",
     Item::FtpProxyUserName,
     F::Text,
     Msg::FtpProxyUserNameNotSet,
     Msg::FtpProxyUserNameChanged,
     nullptr,
     nullptr},
    {S::FtpProxyPassword,
     "RarazizePatchFTPProxyPassword",
     K::Secret,
     ACCESSORS(TEXT_ACCESS(RarazizePatchFTPProxyPassword)),
     {&Details::ftpProxyAccount, &Account::password},
     "RarazizePatchFTPProxyPassword",
     Item::FtpProxyPassword,
     F::SealedPassword,
     Msg::FtpProxyPasswordNotSet,
     Msg::FtpProxyPasswordChanged,
     nullptr,
     nullptr},
    {S::FtpProxyLocation,
     "RarazizePatchFTPProxyLocation",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchFTPProxyLocation)),
     {&Details::ftpProxyLocation},
     "RarazizePatchFTPProxyLocation",
     Item::FtpProxyLocation,
     F::Text,
     Msg::FtpProxyLocationNotSet,
     Msg::FtpProxyLocationChanged,
     nullptr,
     nullptr},
    {S::PatchDirectory,
     "RarazizePatchDirectory",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchDirectory)),
     {&Details::cacheDirectory},
     "RarazizePatchDirectory",
     Item::PatchLocation,
     F::Text,
     Msg::PatchDirectoryNotSet,
     Msg::PatchDirectoryChanged,
     "dHOME",
     "Failed to set the patch location in the registry"},
    {S::PatchDirectoryUserName,
     "RarazizePatchDirectoryUserName",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchDirectoryUserName)),
     {&Details::cacheDirectoryAccount, &Account::userName},
     " RarazizePatchDirectoryUserName",
     Item::PatchLocationUserName,
     F::SealedName,
     Msg::PatchDirectoryUserNameNotSet,
     Msg::PatchDirectoryUserNameChanged,
     "sUser",
     "Failed to set the patch location user name in the registry"},
    {S::PatchDirectoryPassword,
     "RarazizePatchDirectoryPassword",
     K::Secret,
     ACCESSORS(TEXT_ACCESS(RarazizePatchDirectoryPassword)),
     {&Details::cacheDirectoryAccount, &Account::password},
     "RarazizePatchDirectoryPassword",
     Item::PatchLocationPassword,
     F::SealedPassword,
     Msg::PatchDirectoryPasswordNotSet,
     Msg::PatchDirectoryPasswordChanged,
     "pACCESS",
     "Failed to set the patch location password in the registry"},
    {S::UnixShareLocation,
     "RarazizePatchUnixShareLocation",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchUnixShareLocation)),
     {&Details::unixShareLocation},
     "RarazizePatchUnixShareLocation",
     Item::UnixShareLocation,
     F::Text,
     Msg::UnixShareLocationNotSet,
     Msg::UnixShareLocationChanged,
     nullptr,
     nullptr},
    {S::UnixUserName,
     "RarazizePatchUnixUserName",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchUnixUserName)),
     {&Details::unixUserName},
     "RarazizePatchUnixUserName",
     Item::UnixShareUserName,
     F::SealedName,
     Msg::UnixShareUserNameNotSet,
     Msg::UnixShareUserNameChanged,
     nullptr,
     nullptr},
    {S::UnixShareClient,
     "RarazizePatchUnixShareClient",
     K::Number,
     ACCESSORS(NUMBER_ACCESS(RarazizePatchUnixShareClient)),
     {&Details::unixShareClient, &KzEntities::ClientEntityFields::clientId},
     "RarazizePatchUnixShareClient",
     Item::ClientEntry,
     F::Number,
     Msg::UnixShareClientNotSet,
     Msg::UnixShareClientChanged,
     nullptr,
     nullptr},
    {S::UnixShareFlag,
     "RarazizePatchUnixShareFlag",
     K::Flag,
     ACCESSORS(NUMBER_ACCESS(RarazizePatchUnixShareFlag)),
     {&Details::unixShareFlag, nullptr, nullptr, 1},
     "RarazizePatchUnixShareFlag",
     Item::UnixShareFlag,
     F::Number,
     Msg::UnixShareFlagNotSet,
     Msg::UnixShareFlagChanged,
     nullptr,
     nullptr},
    {S::DownloadProtocol,
     "RarazizePatchDownloadProtocol",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizePatchDownloadProtocol)),
     {&Details::downloadProtocol},
     "RarazizePatchDownloadProtocol",
     Item::DownloadProtocol,
     F::Text,
     Msg::DownloadProtocolNotSet,
     Msg::DownloadProtocolChanged,
     nullptr,
     nullptr},
    {S::HttpSite,
     "RarazizeHTTPSite",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizeHTTPSite)),
     {&Details::httpSite},
     "RarazizeHTTPSite",
     Item::HttpSite,
     F::Text,
     Msg::HttpSiteNotSet,
     Msg::HttpSiteChanged,
     nullptr,
     nullptr},
    {S::HttpUseToken,
     "RarazizeHTTPUseToken",
     K::Flag,
     ACCESSORS(NUMBER_ACCESS(RarazizeHTTPUseToken)),
     {&Details::httpUseToken},
     "RarazizeHTTPUseToken",
     Item::HttpUseToken,
     F::TrueFalse,
     Msg::HttpUseTokenNotSet,
     Msg::ServiceTokenChanged,
     nullptr,
     nullptr},
    {S::ConfigFilePrefix,
     "RarazizeConfigFilePrefix",
     K::Text,
     ACCESSORS(TEXT_ACCESS(RarazizeConfigFilePrefix)),
     {&Details::configFilePrefix},
     "RarazizeConfigFilePrefix",
     Item::ConfigFilePrefix,
     F::Text,
     Msg::ConfigFilePrefixNotSet,
     Msg::ConfigFilePrefixChanged,
     nullptr,
     nullptr},
    {S::SoftwareShare,
     "SoftwareShare",
     K::Text,
     ACCESSORS(TEXT_ACCESS(SoftwareShare)),
     {},
     "SoftwareShare",
     Item::SoftwareShare,
     F::NotCarried,
     Msg::SoftwareShareNotStored,
     Msg::SoftwareShareChanged,
     nullptr,
     nullptr},
};

#undef TEXT_ACCESS
#undef NUMBER_ACCESS
#undef SERVER_ACCESS
#undef ACCESSORS

constexpr bool rowsInSettingOrder() {
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<size_t>(kRows[i].setting) != i) return false;
    return true;
}
static_assert(rowsInSettingOrder(), "each setting's row stands at its number");

}  // namespace

const DownloadSettingRow& downloadSetting(DownloadSetting setting) { return kRows[static_cast<size_t>(setting)]; }

const DownloadSettingRow* downloadSettingsBegin() { return std::begin(kRows); }
const DownloadSettingRow* downloadSettingsEnd() { return std::end(kRows); }

const DownloadSettingRow* downloadSettingOfItem(uint32_t item) {
    for (const DownloadSettingRow& row : kRows)
        if (itemId(row.item) == item && row.form != DownloadItemForm::FlagBits) return &row;
    return nullptr;
}

namespace {

// The record that holds the row's value: the record itself, or the
// credential or client record inside it (made when `create`).
FkMessageBase* holder(const DownloadSettingRow& row, FkMessageBase& record, bool create) {
    return row.xml.inner ? record.getObjectAccessor(create, *row.xml.field) : &record;
}

const FkField& valueField(const DownloadSettingRow& row) { return row.xml.inner ? *row.xml.inner : *row.xml.field; }

}  // namespace

bool carriedDownloadSetting(const DownloadSettingRow& row, FkMessageBase& record, DownloadValue& value) {
    value = DownloadValue();
    if (!row.xml.field) return false;
    const FkMessageBase* place = holder(row, record, false);
    const FkField& field = valueField(row);
    if (!place || !place->isSet(field) || (row.xml.port && !record.isSet(*row.xml.port))) return false;
    switch (row.kind) {
    case DownloadKind::Secret: value.text = place->getpstringobjectByRef(field).value; break;
    case DownloadKind::Text: value.text = place->getstring(field); break;
    case DownloadKind::Server:
        value.text = place->getstring(field);
        value.number = record.getint64(*row.xml.port);
        break;
    case DownloadKind::Number:
    case DownloadKind::Flag: {
        const long long carried = place->getint64(field);
        const long long kept = row.xml.bits ? (carried & row.xml.bits) : carried;
        value.number = row.kind == DownloadKind::Flag ? (kept != 0 ? 1 : 0) : kept;
        break;
    }
    }
    return true;
}

void placeDownloadSetting(const DownloadSettingRow& row, FkMessageBase& record, const DownloadValue& value) {
    FkMessageBase* place = holder(row, record, true);
    if (!place) return;
    const FkField& field = valueField(row);
    switch (row.kind) {
    case DownloadKind::Secret:  // no answer carries a password
        break;
    case DownloadKind::Text: place->setstring(field, value.text); break;
    case DownloadKind::Server:
        record.setint64(*row.xml.port, value.number);
        place->setstring(field, value.text);
        break;
    case DownloadKind::Number:
    case DownloadKind::Flag: {
        const long long shown = row.kind == DownloadKind::Flag ? (value.number != 0 ? 1 : 0) : value.number;
        if (row.form != DownloadItemForm::FlagBits) {
            place->setint64(field, shown);
            break;
        }
        const long long part = row.kind == DownloadKind::Flag ? (shown != 0 ? row.xml.bits : 0) : value.number;
        place->setint64(field, place->getint64(field) | part);
        break;
    }
    }
}

int readDownloadSetting(const DownloadSettingRow& row, DownloadValue& value, void* tran) {
    value = DownloadValue();
    const int rc = row.read(value, tran);
    if (rc == KZGP_NOT_FOUND) return 0;
    if (rc != 0) value = DownloadValue();
    return rc;
}

bool mirrorDownloadSetting(const DownloadSettingRow& row, const std::string& text, const char* tag) {
    if (!row.registryValue) return true;
    if (KZPlatformInfo().setString(kRegistryKey, row.registryValue, text) == 0) return true;
    EvDebug::Error(tag, "%s", row.registryFailureLine);
    return false;
}
