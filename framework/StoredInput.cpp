#include "framework/StoredInput.h"

#include <cstdint>

bool isEntityId(long long id) { return id >= 0 && id <= INT32_MAX; }

bool fitsColumn(const DbObjectDesc& table, std::string_view column, std::string_view text) {
    for (int i = 0; i < table.columnCount; ++i)
        if (column == table.columns[i].name) return table.columns[i].width == 0 || text.size() < table.columns[i].width;
    return false;
}

std::string widthRefusal(std::initializer_list<ColumnText> texts) {
    for (const ColumnText& column : texts)
        if (column.text.size() >= column.width)
            return std::string("The ") + column.what + " is longer than " + std::to_string(column.width - 1) +
                   " characters.";
    return {};
}
