// The items of one web-server record in the Halvorn properties reply.

#include "Db/Proc/GetDocumentationLink.h"
#include "catalogue/items/HalvornProperties.h"
#include "framework/LegacyFrame.h"
#include "halvorn/EvHalvornParams.h"
#include "halvorn/HalvornReplyRows.h"
#include "platform/log/EvDebug.h"

using namespace halvorn_reply;

namespace {

constexpr const char* kTag = "GetIISServerSetting";

int documentationLink(Sources&, const Row&, Value& value) {
    GetDocumentationLink link(nullptr);
    link.setValues(0);
    if (int status = getOneRow(&link, false, -1, 0); status != 0 && status != 1004) {
        EvDebug::Error(kTag, "Error [%d] returned by GetDocumentationLink", status);
        return 0;
    }
    const char* text = link.getDataPtr()->doclink;
    if (!text) {
        EvDebug::Error(kTag, "%s", "dockLink ptr is NULL");
        return 0;
    }
    EvDebug::DebugLvl(kTag, 3, "Result Documentation Link: [%s] ", text);
    value.text = text;
    return 0;
}

#define RECORD(item, form, getter, failure, line) \
    Row { Item::item, Form::form, readRecord<getter>, failure, FailureLog::Line, nullptr, line }

const Row kWebServerRows[] = {
    RECORD(WebServerName, Text, &KZGlobalParam::getIISServerName, 0, "Error [%d] returned by getIISServerName."),
    RECORD(WebServerProtocol, Number, &KZGlobalParam::getIISServerHttpProtocol, 80,
           "Error [%d] returned by getIISServerHttpProtocol."),
    RECORD(WebServerPort, Number, &KZGlobalParam::getIISServerPort, 443, "Error [%d] returned by getIISServerPort."),
    RECORD(WebServerSslPort, Number, &KZGlobalParam::getIISServerSSLPort, 1,
           "Error [%d] returned by getIISServerSSLPort."),
    RECORD(WebServerInstallLocation, Text, &KZGlobalParam::getIISServerInstallLocation, 0,
           "Error [%d] returned by getIISServerInstallLocation."),
    Row{Item::DocumentationLink, Form::Text, documentationLink, 0, FailureLog::None, nullptr, nullptr, 0, nullptr, 0,
        true},
    Row{Item::AlternateUrlEnabled, Form::Number, readParameter, 0, FailureLog::None, ENABLE_IIS_SERVER_ALTERNATE_URL,
        nullptr, 0, nullptr, 0, true},
    Row{Item::AlternateUrl, Form::Text, readParameter, 0, FailureLog::None, IIS_SERVER_ALTERNATE_URL, nullptr, 0,
        nullptr, 0, true},
    Row{Item::WebServerSelected, Form::Number, readRecord<&KZGlobalParam::IsIISServerSelected>},
    RECORD(WebServerUserName, Sealed, &KZGlobalParam::getIISServerUserName, 0,
           "Error [%d] returned by getIISServerUserName."),
};

#undef RECORD

// The item of a row in the false record.
ItemId alternateItem(ItemId item) {
    switch (item) {
    case Item::WebServerName: return Item::AltWebServerName;
    case Item::WebServerProtocol: return Item::AltWebServerProtocol;
    case Item::WebServerPort: return Item::AltWebServerPort;
    case Item::WebServerSslPort: return Item::AltWebServerSslPort;
    case Item::WebServerInstallLocation: return Item::AltWebServerInstallLocation;
    case Item::WebServerSelected: return Item::AltWebServerSelected;
    case Item::WebServerUserName: return Item::AltWebServerUserName;
    default: return item;
    }
}

}  // namespace

void EvHalvornParams::getIISServerSetting(MessageInfo* info, bool record) {
    LegacyCall* call = LegacyCall::enclosing(info);
    if (!call) return;
    Sources sources(*call);
    sources.record = record;
    // A closed session drops only the user name; the caller goes on.
    Reply reply{*this, *call, sources, false};
    for (Row row : kWebServerRows) {
        if (row.alternateOnly && record) continue;
        if (!record) row.item = alternateItem(row.item);
        writeRow(reply, row);
    }
}
