#include "topology/FirewallOwner.h"

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientGroup.h"
#include "platform/db/DbIdList.h"

namespace {

template <class Table>
int nameOf(int id, std::string& name, std::string& error) {
    Table table(nullptr);
    table.setWhere("id = %d", id);
    const int rc = getOneRow(&table, false, 0, 0);
    if (rc == 0) name = table.getDataPtr()->name;
    if (rc != 0 && rc != 100) error = table.getErrorStr(rc);
    return rc;
}

template <class Table>
int namesOf(const std::vector<int>& ids, std::unordered_map<int, std::string>& names, std::string& error) {
    Table table(nullptr);
    table.setWhere("id IN (SELECT value FROM json_each('%s'))", dbIdList(ids).c_str());
    int rows = 0, rc = 0;
    while ((rc = getNextRow(&table, &rows, -1, 0)) == 0) names[table.getDataPtr()->id] = table.getDataPtr()->name;
    if (rc == 100) return 0;
    error = table.getErrorStr(rc);
    return rc;
}

}  // namespace

int firewallEntityName(bool isClient, int id, std::string& name, std::string& error) {
    return isClient ? nameOf<APP_Client>(id, name, error) : nameOf<APP_ClientGroup>(id, name, error);
}

int firewallEntityNames(bool isClient, const std::vector<int>& ids, std::unordered_map<int, std::string>& names,
                        std::string& error) {
    if (ids.empty()) return 0;
    return isClient ? namesOf<APP_Client>(ids, names, error) : namesOf<APP_ClientGroup>(ids, names, error);
}

EVGui::ClientDetail firewallClientDetail(bool isClient, int id, const std::string& name) {
    EVGui::ClientDetail detail;
    detail.setint64(EVGui::ClientDetailFields::isClient, isClient ? 1 : 0);
    detail.setint64(EVGui::ClientDetailFields::id, id);
    detail.setstring(EVGui::ClientDetailFields::name, name);
    return detail;
}
