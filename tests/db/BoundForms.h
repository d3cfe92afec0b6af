#pragma once
// A procedure or query call as the definition tests read it: the text form it
// records, its reserve and the arguments its body is given, in both layer modes.

#include "tests/db/GeneratedObjectProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
