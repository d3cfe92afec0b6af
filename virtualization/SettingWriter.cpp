#include "virtualization/SettingWriter.h"

#include "framework/XmlCall.h"
#include "virtualization/ProtectedTexts.h"

#include <openssl/crypto.h>

#include <cstring>

namespace setting_writer {

bool requested(FkMessageBase& record, const FkField* path, int depth, SettingKind kind, SettingSkip skip,
               SettingValue& value) {
    FkMessageBase* holder = &record;
    for (int i = 0; i + 1 < depth && holder; ++i) holder = holder->getObjectAccessor(false, path[i]);
    const FkField& field = path[depth - 1];
    const bool present = holder && holder->isSet(field);
    if (!present && skip != SettingSkip::Never) return false;
    if (present) {
        if (kind == SettingKind::Password)
            value.text = plainTextOf(holder->getpstringobjectByRef(field));
        else if (kind == SettingKind::Text)
            value.text = holder->getstringByRef(field);
        else
            value.number = holder->getint64(field);
    }
    if (kind == SettingKind::Flag) value.number = value.number != 0;
    const bool empty = kind == SettingKind::Text || kind == SettingKind::Password ? value.text.empty() : false;
    return !(empty && skip == SettingSkip::AbsentOrEmpty);
}

bool same(SettingKind kind, const SettingValue& a, const SettingValue& b) {
    switch (kind) {
    case SettingKind::Flag: return (a.number != 0) == (b.number != 0);
    case SettingKind::Number: return a.number == b.number;
    default: return a.text == b.text;
    }
}

namespace {

std::string textOf(SettingKind kind, const SettingValue& value, std::string (*describe)(EvEvent&, int64_t),
                   EvEvent& event) {
    if (kind == SettingKind::Text) return value.text;
    if (describe) return describe(event, value.number);
    return std::to_string(value.number);
}

}  // namespace

void recordChange(SettingRecord& state, const SettingMessages& messages, SettingKind kind, const SettingValue& old,
                  const SettingValue& now, std::string (*describe)(EvEvent&, int64_t)) {
    // A password is never an argument: its rows record their message alone.
    const bool valued = kind != SettingKind::Password;
    const std::string oldText = valued ? textOf(kind, old, describe, state.event) : std::string();
    const std::string newText = valued ? textOf(kind, now, describe, state.event) : std::string();
    const char* nowOrNoLonger = now.number != 0 ? "now" : "no longer";
    const unsigned long comment = state.azure && messages.azureComment ? messages.azureComment : messages.comment;
    if (comment) {
        state.alert.SetComments(comment);
        switch (messages.commentArgs) {
        case SettingArgs::None: break;
        case SettingArgs::New: state.alert << newText; break;
        case SettingArgs::OldAndNew: state.alert << oldText << newText; break;
        case SettingArgs::NowOrNoLonger: state.alert << nowOrNoLonger; break;
        }
    }
    if (messages.audit) {
        EvMessageContainer parameter;
        parameter.SetMessageID(static_cast<int>(messages.audit), true);
        switch (messages.auditArgs) {
        case SettingArgs::None: break;
        case SettingArgs::New: parameter << newText.c_str(); break;
        case SettingArgs::OldAndNew: parameter << oldText.c_str() << newText.c_str(); break;
        case SettingArgs::NowOrNoLonger: parameter << nowOrNoLonger; break;
        }
        state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        state.audited = true;
    }
    if (messages.changed) state.changed = true;
}

void logFailure(SettingRecord& state, const char* format, int status) {
    if (!format) return;
    if (std::strstr(format, "%d"))
        state.event.Error(state.tag, format, status);
    else
        state.event.Error(state.tag, "%s", format);
}

void auditParameter(SettingRecord& state, unsigned long id) {
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(id), true);
    state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    state.audited = true;
}

long notStored(XmlCall& call, const SettingRecord& state) {
    return call.fail(std::string("The setting [") + (state.notStored ? state.notStored : "") + "] could not be saved.");
}

void wipe(SettingValue& value) {
    if (!value.text.empty()) OPENSSL_cleanse(value.text.data(), value.text.size());
    value.text.clear();
}

}  // namespace setting_writer
