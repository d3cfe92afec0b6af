#pragma once
// The frame of the search-engine requests: the console road. A reading
// request answers its response, or the generic response of a failure; a
// changing request answers the generic response always (respondGeneric),
// in a transaction of its own, after the manage check:
//
//   bool mayManageX(XmlCall& call) { return mayManageSearchEngines(call, kXObject); }
//   constexpr auto kX = searchEngineChanging("setX", mayManageX);

#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"

#include <string>
#include <vector>

// What a refused caller's alert names: its comment message (its arguments the
// object word and the security manager's text) and the object word.
struct SearchEngineObject {
    unsigned long alertComment;
    const char* word;
};

// The objects of the changing requests: a cloud's properties, a cloud's
// deletion and a server's removal.
inline constexpr SearchEngineObject kCloudPropertiesObject{Msg::PermissionDenied, "Content Indexing Engine Properties"};
inline constexpr SearchEngineObject kCloudObject{Msg::DeletionPermissionDenied, "Content Indexing Engine"};
inline constexpr SearchEngineObject kCloudServerObject{Msg::DeletionPermissionDenied, "Content Indexing Server"};
// A server's settings on its client: its configuration and JVM memory.
inline constexpr SearchEngineObject kServerSettingsObject{Msg::PermissionDenied, "Content Indexing Server"};

constexpr XmlFrame searchEngineReading(const char* tag) {
    return XmlFrame::console(tag).sets(EVGui::RegisterSubsystem);
}

// The manage check runs first: a refused request is not decoded.
constexpr XmlFrame searchEngineChanging(const char* tag, bool (*mayManage)(XmlCall& call)) {
    return searchEngineReading(tag).owned().rights(mayManage).rightsFirst();
}

// A request that changes a server's settings on its client: answered as a
// reading request, after the manage check, its steps committed one by one.
constexpr XmlFrame searchServerSetting(const char* tag, bool (*mayManage)(XmlCall& call)) {
    return searchEngineReading(tag).rights(mayManage).rightsFirst();
}

bool mayManageSearchServer(XmlCall& call);

// Whether the caller may manage the local Halvorn (canManageRarazize); a
// refusal is logged and raises the manage alert (1020, condition 12) with the
// object's comment. The frame then answers code 1 with the security text.
bool mayManageSearchEngines(XmlCall& call, const SearchEngineObject& object);

// The caller's name as the envelope holds it.
std::string searchEngineCaller(const XmlCall& call);

// One parameter of an audit record: its message and the message's texts.
struct SearchEngineAuditParam {
    unsigned long message;
    std::vector<std::string> texts;
};

// One audit record of `operation` by the caller, on the request's transaction
// (a worker records its changes after its last write): it is kept only with
// the change; a record that cannot be written is logged, the change stands.
void recordSearchEngineChange(XmlCall& call, unsigned long operation,
                              const std::vector<SearchEngineAuditParam>& params);
