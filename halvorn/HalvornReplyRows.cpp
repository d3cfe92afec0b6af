#include "halvorn/HalvornReplyRows.h"

#include "catalogue/items/HalvornProperties.h"
#include "framework/LegacyFrame.h"
#include "platform/base/Utf8Cut.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "subclient/EditorItems.h"

namespace halvorn_reply {

namespace {

void logFailure(const char* tag, const Row& row, int status) {
    const int id = static_cast<int>(itemId(row.item));
    switch (row.log) {
    case FailureLog::ItemName: EvDebug::DebugLvl(tag, 8, "Unable to get [%d] [%s] ", id, getMessageName(id)); break;
    case FailureLog::ParamName:
        EvDebug::DebugLvl(tag, 8, "Unable to get [%s] [%s] ", row.name, getMessageName(id));
        break;
    case FailureLog::ItemOnly: EvDebug::DebugLvl(tag, 8, "Unable to get [%d] ", id); break;
    case FailureLog::Line:
        if (row.level == 0)
            EvDebug::Error(tag, row.line, status);
        else
            EvDebug::DebugLvl(tag, row.level, row.line, status);
        break;
    case FailureLog::None: break;
    }
}

}  // namespace

Sources::Sources(LegacyCall& call)
    : halvorn(KZHalvornInfo::kLocalHalvornId), halvornClient(KZHalvornInfo::kLocalHalvornId) {
    EvSecurityCheck security(call.requestValue());
    mayReadCredentials =
        security.canManageRarazize(call.userId(), static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

std::string fitted(const char* tag, ItemId item, const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    std::string cut(utf8PrefixWithin(text, limit));
    EvDebug::Error(tag, "Item [%u] of %zu bytes is cut to %zu bytes", itemId(item), text.size(), cut.size());
    return cut;
}

bool sealCredential(Reply& reply, ItemId item, const std::string& text) {
    LegacyCall& call = reply.call;
    if (!call.sessionStillOpen(call.tag())) {
        if (!reply.stopsWhenClosed) return true;
        call.abandon();
        return false;
    }
    const std::string clear = reply.sources.mayReadCredentials ? fitted(call.tag(), item, text, kTextLimit) : "";
    if (!call.items().addSealed(item, call.info(), clear, kSealedLimit))
        EvDebug::Error(call.tag(), "%s",
                       item == Item::KnowledgeBasePassword ? "Failed to EncryptData for password"
                                                           : "Failed to EncryptData for username");
    return true;
}

bool writeRow(Reply& reply, const Row& row) {
    Value value;
    value.number = row.failure;
    // A setting never stored keeps its preset value, as no failure.
    if (const int status = row.read(reply.sources, row, value); status && status != KZGP_NOT_FOUND) {
        logFailure(reply.call.tag(), row, status);
        value.number = row.failure;
        value.text.clear();
    }
    LegacyItems& items = reply.call.items();
    switch (row.form) {
    case Form::Number: items.addInt(row.item, static_cast<uint32_t>(value.number)); break;
    case Form::Text: items.addText(row.item, fitted(reply.call.tag(), row.item, value.text, kTextLimit)); break;
    case Form::NumberedText: items.addRecord(row.item, static_cast<uint32_t>(row.number), value.text); break;
    case Form::Sealed: return sealCredential(reply, row.item, value.text);
    case Form::Credential:
        items.addText(row.item, reply.sources.mayReadCredentials
                                    ? fitted(reply.call.tag(), row.item, value.text, kTextLimit)
                                    : std::string());
        break;
    }
    return true;
}

int readParameter(Sources& sources, const Row& row, Value& value) {
    if (row.form != Form::Number) return sources.settings.get(row.name, value.text);
    long long number = value.number;
    const int status = sources.settings.get(row.name, number);
    value.number = number;
    return status;
}

}  // namespace halvorn_reply
