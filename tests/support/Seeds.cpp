/*
 * Collects values by column name and turns them into a single INSERT when the seed is destroyed.
 */
#include "tests/support/Seeds.h"

#include "tests/support/ServerDb.h"

#include <algorithm>

RowSeed::~RowSeed() {
    std::string columns, places;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        columns += (i ? ", " : "") + m_columns[i];
        // Placeholders count from 1 in column order, so id and name give "(id, name) VALUES (?1,
        // ?2)".
        places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    sql("INSERT INTO " + m_table + " (" + columns + ") VALUES (" + places + ")", m_values);
}

void RowSeed::set(const char* column, DbValue value) {
    const auto known = std::find(m_columns.begin(), m_columns.end(), column);
    if (known != m_columns.end()) {
        m_values[known - m_columns.begin()] = std::move(value);
        return;
    }
    m_columns.emplace_back(column);
    m_values.push_back(std::move(value));
}
