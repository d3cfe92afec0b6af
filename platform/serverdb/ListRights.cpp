#include "platform/serverdb/ListRights.h"

#include <algorithm>

long ListRights::read(std::string* error) {
    if (!m_hide) return 0;
    bool all = false;
    if (long rc = m_facts.readAll(error)) return rc;
    if (long rc = evClientsInView(m_facts, &all, &m_inView, error)) return rc;
    m_hide = !all;
    return 0;
}

std::string ListRights::restriction(const char* column, std::vector<DbValue>* params) const {
    if (!m_hide) return "";
    std::string ids = "[";
    for (long long id : m_inView) ids += (ids.size() > 1 ? "," : "") + std::to_string(id);
    params->push_back(DbValue(ids + "]"));
    return std::string(" AND ") + column + " IN (SELECT value FROM json_each(?" + std::to_string(params->size()) + "))";
}

bool ListRights::passes(long long id) const {
    return !m_hide || std::binary_search(m_inView.begin(), m_inView.end(), id);
}
