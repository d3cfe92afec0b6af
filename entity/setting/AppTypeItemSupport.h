#pragma once
// What the item bodies of the agent-type property request share: reading a
// setting and writing it when it changed, deciphering a sealed name or
// password, comparing and storing a password, the objects an item works on.

#include "entity/setting/AppTypeItems.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <memory>
#include <string>

namespace app_type_items {

using R = AppTypeRequest;
constexpr const char* kTag = AppTypeRequest::kTag;

template <class Agent, class T>
using Getter = int (Agent::*)(T&, void*);
template <class Agent, class T>
using Setter = int (Agent::*)(item_writers::Argument<T>, void*);

// The client's name, empty when it has none.
std::string clientName(unsigned long clientId);

// The item's sealed name or password in plain text (and a password's stored
// form); false, after the line, when it does not decipher.
bool decrypted(R& r, int kind, std::string& plain, std::string* storedForm = nullptr);

// A write that failed: logged with `line` (the code in "%d"), or with the
// item's name when there is none; the item fails.
ItemEnd notStored(R& r, const char* line, int rc);

// Reads the stored value, and when `wanted` differs writes it and records
// the change with `recorded(stored)`. A getter failure text ends the item
// when the read fails; a failed write fails the item without record.
template <class Agent, class T, class Recorded>
ItemEnd changeSetting(R& r, Agent& agent, Getter<Agent, T> get, Setter<Agent, T> set, const T& wanted,
                      const char* getFailure, const char* setFailure, Recorded recorded) {
    T stored{};
    if (int rc = (agent.*get)(stored, nullptr); rc && !R::readsAsDefault(rc) && getFailure) {
        r.event.Error(kTag, getFailure, rc);
        return ItemEnd::Next;
    }
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = (agent.*set)(wanted, nullptr)) return notStored(r, setFailure, rc);
    recorded(stored);
    return ItemEnd::Next;
}

// Compares the stored password with the item's plain one and writes its
// stored form when they differ; `recorded` records the change. A failed
// write fails the item.
template <class Agent, class Recorded>
ItemEnd changePassword(R& r, Agent& agent, Getter<Agent, std::string> get, Setter<Agent, std::string> set,
                       const char* getFailure, const char* setFailure, Recorded recorded) {
    std::string plain, storedForm;
    if (!decrypted(r, EvExternal::kPassword, plain, &storedForm)) return ItemEnd::Next;
    std::string stored;
    bool same = false;
    const int rc = (agent.*get)(stored, nullptr);
    const bool compared = (rc == 0 || R::readsAsDefault(rc)) && EvExternal(0).compareToOldPassword(stored, plain, same);
    OPENSSL_cleanse(plain.data(), plain.size());
    if (rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, getFailure, rc);
        return ItemEnd::Next;
    }
    if (!compared) {
        r.event.Error(kTag, "Unable to compare passwords.");
        return ItemEnd::Next;
    }
    if (same) return ItemEnd::Next;
    if (int failed = (agent.*set)(storedForm, nullptr)) return notStored(r, setFailure, failed);
    recorded();
    return ItemEnd::Next;
}

template <unsigned long Type>
bool agentTypeIs(const R& r) {
    return r.appType == Type;
}

// The request's agent object of class `Agent`; a staged one is written after the item.
template <class Agent, bool Staged = false>
Agent* newAgent(R& r) {
    Agent* agent = r.agent<Agent>(false);
    if (Staged) r.staged = agent;
    return agent;
}

// The request's Exchange instance of class `Instance`, looked up when asked.
template <class Instance = MsExchangeMBoxInstance>
std::unique_ptr<Instance> exchangeInstance(R& r, bool lookedUp = true) {
    auto instance = std::make_unique<Instance>(r.exchangeInstance);
    if (lookedUp) instance->lookup(nullptr);
    return instance;
}

// Whether the frame agent an item works on was named by an earlier item;
// an item before it is skipped with a line.
bool frameAgentNamed(R& r, KZApplicationType& agent, const char* agentName);

// The install-completion check of the request's agent after an account change.
void checkInstall(R& r);

template <ItemEnd (*Function)(R&)>
const AppTypeItemWriter* body() {
    static const AppTypeItemBody writer{Function};
    return &writer;
}

}  // namespace app_type_items
