#pragma once
// The writers of the plain items. A row names the entity a setting lives on,
// its getter and setter, the kind of the setting and its message ids; the
// writer reads the stored value, compares it with the item's, writes and
// records it when it differs. Set-only writers store the value unread and
// record nothing.

#include "subclient/EditorItems.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// How a setting compares with the item, what its setter receives and how a
// change is recorded.
enum class SettingKind {
    // N: the stored number against the item number (widened without sign),
    // which the setter receives; the old value with its stored type and the
    // new one as a 32-bit unsigned number are recorded.
    Number,
    // F: the stored flag as 0 or 1 against the item number as a whole, so any
    // number but 0 and 1 is a change; the setter gets true for non-zero.
    Flag,
    // FN: the stored flag against the flag the item number stands for.
    NormalisedFlag,
    // FI: a stored number against the item number, passed unchanged.
    IntegerFlag,
    // FL: a stored 64-bit number against the item number; the setter gets 0 or 1.
    WideFlag,
    // L: a stored 64-bit number against the item number, passed widened.
    WideNumberFlag,
    // T: texts compared byte-wise; the old and the new text are recorded.
    Text,
    // The stored flag against the item number read as true only for 1.
    FlagIfOne,
};

constexpr bool isFlagKind(SettingKind kind) { return kind != SettingKind::Number && kind != SettingKind::Text; }

// The message ids of a setting: one id for a number or a text, the on and the
// off id for a flag. A flag's change carries the integer 0 on the alert, or no
// argument at all.
struct ChangeRecord {
    uint32_t id = 0;
    uint32_t offId = 0;
    bool zeroOnAlert = true;
};

// The failure texts of a setting (each with the result code in "%d"): a
// failing getter logs its text and takes the failure exit, and without a text
// its result is not tested; a failing setter always takes the failure exit,
// logged with its text or, without one, with the item's name.
struct SettingFailures {
    const char* getter = nullptr;
    const char* setter = nullptr;
};

// Where a row's entity is found; null skips the item.
template <class Entity, class Edit = SubclientEdit>
using SettingTarget = Entity* (*)(Edit&);

// The subclient of the request's application id.
inline Subclient* requestSubclient(SubclientEdit& edit) { return edit.sc.m_appId.getSubclient(); }

// The configuration slot of the request's agent type, as the class the row's
// accessors belong to.
template <class Conf>
Conf* agentSlot(SubclientEdit& edit) {
    return dynamic_cast<Conf*>(edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId));
}

// A configuration an item needs and no earlier item of the request filled:
// the item is skipped with a log line.
template <class Conf>
Conf* loadedOrSkipped(SubclientEdit& edit, Conf* conf) {
    if (!conf)
        edit.event.Error(SubclientEdit::kTag, "Item [%d] skipped: the agent's configuration is not loaded",
                         static_cast<int>(edit.itemId));
    return conf;
}

// Whether an item applies to the request (agent types, policy association);
// null: always.
template <class Edit = SubclientEdit>
using BasicSettingCondition = bool (*)(const Edit&);
using SettingCondition = BasicSettingCondition<>;

namespace item_writers {

template <class T>
using Argument = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;

// The item's value as a set-only setter takes it.
template <class T, class Edit>
T valueOf(const Edit& edit) {
    if constexpr (std::is_same_v<T, std::string>)
        return edit.text();
    else if constexpr (std::is_same_v<T, bool>)
        return edit.flag();
    else
        return static_cast<T>(edit.number());
}

}  // namespace item_writers

// `Edit` is the request the writer walks: its current item (number, flag,
// text), its transaction, its log tag and the way it records a change.
template <SettingKind Kind, class Entity, class Stored, class Passed = Stored, class Edit = SubclientEdit>
class CompareAndSet : public BasicItemWriter<Edit> {
    static_assert(std::is_same_v<Stored, std::string> == (Kind == SettingKind::Text), "texts are the text kind");
    static_assert(std::is_same_v<Stored, bool> || std::is_same_v<Stored, int> || std::is_same_v<Stored, unsigned> ||
                      std::is_same_v<Stored, unsigned long> || std::is_same_v<Stored, long> ||
                      std::is_same_v<Stored, long long> || std::is_same_v<Stored, std::string>,
                  "a setting is stored as a flag, a number or a text");

public:
    using Getter = int (Entity::*)(Stored&, void*);
    using Setter = int (Entity::*)(item_writers::Argument<Passed>, void*);

    CompareAndSet(SettingTarget<Entity, Edit> target, Getter get, Setter set, ChangeRecord record,
                  SettingFailures failures = {}, BasicSettingCondition<Edit> condition = nullptr)
        : m_target(target), m_get(get), m_set(set), m_record(record), m_failures(failures), m_condition(condition) {}

    ItemEnd apply(Edit& edit) const override {
        if (m_condition && !m_condition(edit)) return ItemEnd::Next;
        Entity* entity = m_target(edit);
        if (!entity) return ItemEnd::Next;
        Stored stored{};
        if (int rc = (entity->*m_get)(stored, edit.tran()); rc && !Edit::readsAsDefault(rc) && m_failures.getter) {
            edit.event.Error(Edit::kTag, m_failures.getter, rc);
            return ItemEnd::Fail;
        }
        if (!changed(stored, edit)) return ItemEnd::Next;
        if (int rc = (entity->*m_set)(passed(edit), edit.tran())) {
            if (m_failures.setter)
                edit.event.Error(Edit::kTag, m_failures.setter, rc);
            else
                edit.event.Error(Edit::kTag, "Unable to set [%d] [%s], error [%d]", static_cast<int>(edit.itemId),
                                 getMessageName(static_cast<int>(edit.itemId)), rc);
            return ItemEnd::Fail;
        }
        record(edit, stored);
        return ItemEnd::Next;
    }

private:
    // The truth an item of a flag kind stands for.
    static bool truth(const Edit& edit) {
        if constexpr (Kind == SettingKind::FlagIfOne)
            return edit.number() == 1;
        else
            return edit.flag();
    }

    static bool changed(const Stored& stored, const Edit& edit) {
        if constexpr (Kind == SettingKind::Text)
            return stored != edit.text();
        else if constexpr (Kind == SettingKind::Flag)
            return (stored ? 1u : 0u) != edit.number();
        else if constexpr (Kind == SettingKind::NormalisedFlag || Kind == SettingKind::FlagIfOne)
            return static_cast<bool>(stored) != truth(edit);
        else
            return static_cast<int64_t>(stored) != static_cast<int64_t>(edit.number());
    }

    static Passed passed(const Edit& edit) {
        if constexpr (Kind == SettingKind::Text)
            return edit.text();
        else if constexpr (Kind == SettingKind::Flag || Kind == SettingKind::NormalisedFlag ||
                           Kind == SettingKind::FlagIfOne)
            return static_cast<Passed>(truth(edit));
        else if constexpr (Kind == SettingKind::WideFlag)
            return static_cast<Passed>(edit.flag() ? 1 : 0);
        else
            return static_cast<Passed>(edit.number());
    }

    void record(Edit& edit, const Stored& stored) const {
        if constexpr (Kind == SettingKind::Text) {
            edit.recordChange(m_record.id, stored, edit.text());
        } else if constexpr (isFlagKind(Kind)) {
            edit.recordFlag(truth(edit) ? m_record.id : m_record.offId, m_record.zeroOnAlert);
        } else if constexpr (std::is_same_v<Stored, long> || std::is_same_v<Stored, long long>) {
            // 64-bit sizes and counts, recorded as the unsigned numbers they are
            edit.recordChange(m_record.id, static_cast<unsigned long>(stored), edit.number());
        } else {
            edit.recordChange(m_record.id, stored, edit.number());
        }
    }

    SettingTarget<Entity, Edit> m_target;
    Getter m_get;
    Setter m_set;
    ChangeRecord m_record;
    SettingFailures m_failures;
    BasicSettingCondition<Edit> m_condition;
};

// A setting that lives on another object, or under other operations, by
// agent family: the first route whose condition holds applies; with none the
// item is passed over.
class FirstRoute : public ItemWriter {
public:
    struct Route {
        SettingCondition applies;  // null: always
        const ItemWriter* writer;
    };
    explicit FirstRoute(std::vector<Route> routes) : m_routes(std::move(routes)) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        for (const Route& route : m_routes)
            if (!route.applies || route.applies(edit)) return route.writer->apply(edit);
        return ItemEnd::Next;
    }

private:
    std::vector<Route> m_routes;
};

// A setting written without reading it: a failing setter logs its text (with
// the result code and the item number) and takes the failure exit.
template <class Entity, class Passed>
class SetOnly : public ItemWriter {
public:
    using Setter = int (Entity::*)(item_writers::Argument<Passed>, void*);

    SetOnly(SettingTarget<Entity> target, Setter set, const char* failure)
        : m_target(target), m_set(set), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        Entity* entity = m_target(edit);
        if (!entity) return ItemEnd::Next;
        if (int rc = (entity->*m_set)(item_writers::valueOf<Passed>(edit), edit.tran())) {
            edit.event.Error(SubclientEdit::kTag, m_failure, rc, static_cast<int>(edit.number()));
            return ItemEnd::Fail;
        }
        return ItemEnd::Next;
    }

private:
    SettingTarget<Entity> m_target;
    Setter m_set;
    const char* m_failure;
};

// The failure text that names the operation, as most settings log it.
#define ITEM_RETURNED_FROM(OPERATION) "Error [%d] returned from " #OPERATION
