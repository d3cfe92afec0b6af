/*
 * Collects what a table class states about itself into one plain value and compares it field by
 * field with an expected one. factsOf makes a Probe of the table type and passes its row
 * description, key name, key offset and order text to describe, which checks the description for
 * consistency and returns the TableFacts. expectFacts then reports differences under the name
 * given to it.
 */
#pragma once
// What a table object hands its base and its row description states,
// gathered for tables of expected facts.

#include "platform/db/DbGenerated.h"
#include "tests/db/GeneratedObjectProbe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

using KeyMap = std::map<std::string, std::map<std::string, std::string>>;

struct TableFacts {
    std::string primaryWhere;
    size_t primaryData;
    int serialColNum;
    std::string keyName;  // handed to the library; "" for none
    std::ptrdiff_t keyOffset;
    std::string orderBy;
    std::string structDef;
    KeyMap foreignKeys;
};

inline TableFacts describe(KZDBRowBase* base, const char* keyName, std::ptrdiff_t keyOffset, std::string orderBy) {
    // The cast is unchecked, so the description must really be a KZDBGeneratedRow.
    auto* row = static_cast<KZDBGeneratedRow*>(base);
    std::vector<KZDBDataTypeBase*> keys = row->getPrimaryData();
    for (KZDBDataTypeBase* key : keys) EXPECT_NE(key, nullptr) << row->getTableName();
    // A column missing from the map, or mapped without a data entry, shows up as unequal sizes.
    EXPECT_EQ(row->columnMap().size(), row->getData().size()) << row->getTableName();
    EXPECT_EQ(row->getHeaderType(), 1);
    // A null key name becomes "" here because a std::string must not be built from a null pointer.
    return {row->getPrimaryWhere(), keys.size(),         row->getSerialColNum(), keyName ? keyName : "", keyOffset,
            std::move(orderBy),     row->getStructDef(), row->getForeignKeyMap()};
}

template <class T>
TableFacts factsOf() {
    Probe<T> table(nullptr);
    return describe(table.getRowDescription(), table.keyName(), table.keyOffset(), table.orderBy());
}

inline void expectFacts(const char* name, const TableFacts& got, const TableFacts& want) {
    EXPECT_EQ(got.primaryWhere, want.primaryWhere) << name;
    EXPECT_EQ(got.primaryData, want.primaryData) << name;
    EXPECT_EQ(got.serialColNum, want.serialColNum) << name;
    EXPECT_EQ(got.keyName, want.keyName) << name;
    EXPECT_EQ(got.keyOffset, want.keyOffset) << name;
    EXPECT_EQ(got.orderBy, want.orderBy) << name;
    EXPECT_EQ(got.structDef, want.structDef) << name;
    EXPECT_EQ(got.foreignKeys, want.foreignKeys) << name;
}
