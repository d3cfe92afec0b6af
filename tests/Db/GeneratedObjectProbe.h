#pragma once
// What a generated constructor handed its base, and the text form of a
// procedure call, read from the outside for the definition tests.

#include "platform/db/DbGenerated.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

template <class T>
struct Probe : T {
    using T::T;
    const char* keyName() const { return this->m_keyName; }
    std::ptrdiff_t keyOffset() {
        if (!this->m_keyAddress) return -1;
        return static_cast<char*>(this->m_keyAddress) - reinterpret_cast<char*>(this->getDataPtr());
    }
    std::string orderBy() const { return this->m_desc->orderBy; }
    const char* columnList() const { return this->m_columnList; }
    uint32_t kind() const { return this->m_headerType; }
    // The arguments a procedure's body is given.
    const std::vector<DbValue>& bodyArgs() const { return this->m_bodyArgs; }
};

// The values clause a procedure formats from the given arguments.
template <class P, class... A>
std::function<std::string()> clauseOf(A... args) {
    return [=] {
        P procedure(nullptr);
        procedure.setValues(args...);
        return procedure.getValuesClause();
    };
}

// The values clause and the reserve of its text form.
struct ValuesForm {
    std::string clause;
    unsigned long reserve;
};

// The values clause and reserve a procedure formats from the given arguments.
template <class P, class... A>
std::function<ValuesForm()> valuesFormOf(A... args) {
    return [=] {
        P procedure(nullptr);
        procedure.setValues(args...);
        return ValuesForm{procedure.getValuesClause(), procedure.getTextReserve()};
    };
}

// What a call records (values clause or batch, reserve), the arguments its
// body is given, as texts, and whether they were bound.
struct BoundForm {
    std::string clause;
    unsigned long reserve;
    std::vector<std::string> bound;
    int boundFlag;
};

template <class P, class... A>
std::function<BoundForm()> boundFormOf(A... args) {
    return [=] {
        Probe<P> object(nullptr);
        object.setValues(args...);
        std::vector<std::string> bound;
        for (const DbValue& value : object.bodyArgs()) bound.push_back(value.asText());
        return BoundForm{object.getValuesClause(), object.getTextReserve(), bound, object.getBoundFlag()};
    };
}

// A procedure call and what it must record and hand its body.
struct BoundCase {
    const char* name;
    std::function<BoundForm()> call;
    std::string clause;
    unsigned long reserve;
    std::vector<std::string> bound;
};

// Each call in the newer layer (inputs bound) and in the older one (text
// form only): the same text form, reserve and body arguments in both.
inline void expectBoundFormsInEitherMode(const std::vector<BoundCase>& cases) {
    for (int mode : {1, 0}) {
        DBtable::b_newDBBase = mode;
        for (const BoundCase& c : cases) {
            BoundForm got = c.call();
            EXPECT_EQ(got.clause, c.clause) << c.name << ", mode " << mode;
            EXPECT_EQ(got.reserve, c.reserve) << c.name << ", mode " << mode;
            EXPECT_EQ(got.bound, c.bound) << c.name << ", mode " << mode;
            EXPECT_EQ(got.boundFlag, mode) << c.name;
        }
    }
    DBtable::b_newDBBase = 1;
}
