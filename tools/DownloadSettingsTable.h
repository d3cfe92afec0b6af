#pragma once
// The software-update download settings, one row each: how the settings
// service keeps a setting, where the console's XML record and the older
// dialog's items carry it, the message of a failed write, the audit comment
// of a change and the registry value that mirrors it. The XML and the legacy
// get and set all read them from here.

#include "catalogue/ItemId.h"

#include <cstdint>
#include <string>

class FkMessageBase;
struct FkField;

enum class DownloadSetting {
    FtpSite,
    FtpSiteUserName,
    FtpOperationType,
    PassiveFtp,
    PassiveFtpProxy,
    FtpSitePassword,
    HttpProxyServer,
    HttpProxyUserName,
    HttpProxyPassword,
    FtpProxyServer,
    FtpProxyUserName,
    FtpProxyPassword,
    FtpProxyLocation,
    PatchDirectory,
    PatchDirectoryUserName,
    PatchDirectoryPassword,
    UnixShareLocation,
    UnixUserName,
    UnixShareClient,
    UnixShareFlag,
    DownloadProtocol,
    HttpSite,
    HttpUseToken,
    ConfigFilePrefix,
    SoftwareShare,
};

// A setting's value: a text (a password's stored form), a number (a flag as
// 0 or 1), or a host and its port.
struct DownloadValue {
    std::string text;
    long long number = 0;

    bool operator==(const DownloadValue& other) const { return text == other.text && number == other.number; }
    bool operator!=(const DownloadValue& other) const { return !(*this == other); }
};

enum class DownloadKind {
    Text,
    Secret,  // a password, kept in its stored form only
    Number,
    Flag,    // true or false, as 1 or 0
    Server,  // a host (text) and its port (number), written together
};

// Where the XML record carries a setting: its field, in a credential or
// client record the field inside it, a server's port field, and a part of
// the FTP flags word its bits. A setting the record does not carry has none.
struct DownloadXmlPlace {
    const FkField* field = nullptr;
    const FkField* inner = nullptr;
    const FkField* port = nullptr;
    long long bits = 0;
};

// How the older dialog carries a setting.
enum class DownloadItemForm {
    Text,
    SealedName,      // sealed for the caller; the set opens it as a text
    SealedPassword,  // sealed; the set opens it as a password, the get sends only the FTP site's
    Number,
    NumberedText,  // a server: its port, then its host
    FlagBits,      // a part of the transfer flags word
    TrueFalse,     // "true" or "false"
    NotCarried,
};

struct DownloadSettingRow {
    DownloadSetting setting;
    // The setting's name, which its accessors follow ("get" and "set" before it).
    const char* name;
    DownloadKind kind;
    // Read and write on the settings service; a setting never stored reads
    // as its default (empty, 0, false).
    int (*read)(DownloadValue& value, void* tran);
    int (*write)(const DownloadValue& value, void* tran);
    DownloadXmlPlace xml;
    // The name the XML set's failure line gives it.
    const char* xmlSetName;
    ItemId item;
    DownloadItemForm form;
    unsigned long failureMessage;
    unsigned long auditComment;
    // The value under "SoftwareCache" of the local settings that mirrors it,
    // and the line of a mirror that fails; null when none.
    const char* registryValue;
    const char* registryFailureLine;
};

const DownloadSettingRow& downloadSetting(DownloadSetting setting);
// Every row, in the order the XML set writes them (the share last).
const DownloadSettingRow* downloadSettingsBegin();
const DownloadSettingRow* downloadSettingsEnd();
// The row the set of the older dialog takes item `item` for, or null.
const DownloadSettingRow* downloadSettingOfItem(uint32_t item);

// Whether the XML record carries the row's setting (a credential's field and
// a server's host and port all set), and its value then: a part of the FTP
// flags word or a flag as its bits give it (a flag without bits is true when
// not 0).
bool carriedDownloadSetting(const DownloadSettingRow& row, FkMessageBase& record, DownloadValue& value);
// The value put into the XML record where the row says; a part of the FTP
// flags word is ORed into it.
void placeDownloadSetting(const DownloadSettingRow& row, FkMessageBase& record, const DownloadValue& value);

// The row's value read, 0 or the settings service's code (logged by the caller).
int readDownloadSetting(const DownloadSettingRow& row, DownloadValue& value, void* tran = nullptr);

// `text` written to the row's registry value: false, after the row's failure
// line under `tag`, when it cannot be written.
bool mirrorDownloadSetting(const DownloadSettingRow& row, const std::string& text, const char* tag);
