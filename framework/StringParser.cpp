#include "framework/StringParser.h"

#include <algorithm>

std::vector<std::string>& StringParser::getComponents(int minimumCount) {
    int count = 0;
    auto start = m_text.cbegin();
    while (start != m_text.cend()) {
        ++count;
        const auto end = std::find_if(m_text.cbegin(), m_text.cend(), NthDelimiter(count, m_delimiter));
        const auto itemStart = count >= 2 ? start + 1 : start;
        m_items.emplace_back(itemStart, end);
        start = end;
    }
    for (int added = count; minimumCount != 0 && added < minimumCount; ++added) m_items.emplace_back();
    return m_items;
}
