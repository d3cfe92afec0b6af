#pragma once
// The member servers of a candidate list's answer as texts: "id:name", and
// ">id:name" of the object server a member server serves.

#include "msg/KzEntities.h"

#include <string>
#include <vector>

inline std::string clientText(KzEntities::ClientEntity& client) {
    return std::to_string(client.getint64(KzEntities::ClientEntityFields::clientId)) + ":" +
           client.getstring(KzEntities::ClientEntityFields::clientName);
}

// The entries of `list` (null: none) in order.
inline std::vector<std::string> memberServerTexts(std::vector<KzEntities::MemberServerEntity>* list) {
    std::vector<std::string> texts;
    if (list)
        for (KzEntities::MemberServerEntity& entry : *list) {
            namespace Fields = KzEntities::MemberServerEntityFields;
            auto* client = entry.getObjectAccessor<KzEntities::ClientEntity>(false, Fields::client);
            auto* parent = entry.getObjectAccessor<KzEntities::ClientEntity>(false, Fields::objectServer);
            texts.push_back((client ? clientText(*client) : "?") + (parent ? ">" + clientText(*parent) : ""));
        }
    return texts;
}
