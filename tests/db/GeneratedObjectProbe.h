#pragma once
// What a generated constructor handed its base, and the text form of a
// procedure call, read from the outside for the definition tests.

#include "platform/db/DbGenerated.h"

#include <gtest/gtest.h>

#include <strings.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// A description text for comparing, "(null)" when there is none.
inline std::string textOrNull(const char* value) { return value ? value : "(null)"; }

// What every generated procedure and query states, checked against a row
// `f` of expected facts (its desc, header, columns, tag, params, valuesFormat);
// the schema each table checks in its own way.
template <class Facts>
void expectObjectFacts(const Facts& f) {
    const DbObjectDesc& d = f.desc;
    const std::string name = d.className;
    EXPECT_STREQ(d.headerPath, f.header) << name;
    EXPECT_EQ(std::string(d.label), std::string(d.headerType == 2 ? "Procedure " : "Cursor ") + name);
    EXPECT_EQ(strcasecmp(d.dbName, d.className), 0) << name;
    EXPECT_EQ(d.columnCount, f.columns) << name;
    EXPECT_EQ(textOrNull(d.tag), textOrNull(f.tag)) << name;
    EXPECT_STREQ(d.paramKinds, f.params) << name;
    EXPECT_EQ(textOrNull(d.valuesFormat), textOrNull(f.valuesFormat)) << name;
    EXPECT_EQ(d.primaryKeyCount + d.foreignKeyCount, 0) << name;
    EXPECT_EQ(d.serialColumn, nullptr) << name;
}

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

// One row of a table of text forms: the clause and reserve a call gives.
struct ValuesFormCase {
    const char* name;
    std::function<ValuesForm()> form;
    std::string clause;
    unsigned long reserve;
};

inline void expectValuesForms(const std::vector<ValuesFormCase>& cases) {
    for (const ValuesFormCase& c : cases) {
        ValuesForm form = c.form();
        EXPECT_EQ(form.clause, c.clause) << c.name;
        EXPECT_EQ(form.reserve, c.reserve) << c.name;
    }
}

// Whether a generated class offers getDataPtr() and setValues.
template <class T, class = void>
struct HasDataPtr : std::false_type {};
template <class T>
struct HasDataPtr<T, std::void_t<decltype(&T::getDataPtr)>> : std::true_type {};
template <class T, class = void>
struct HasSetValues : std::false_type {};
template <class T>
struct HasSetValues<T, std::void_t<decltype(&T::setValues)>> : std::true_type {};
