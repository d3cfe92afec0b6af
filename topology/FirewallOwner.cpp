#include "topology/FirewallOwner.h"

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientGroup.h"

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

}  // namespace

int firewallEntityName(bool isClient, int id, std::string& name, std::string& error) {
    return isClient ? nameOf<APP_Client>(id, name, error) : nameOf<APP_ClientGroup>(id, name, error);
}

EVGui::ClientDetail firewallClientDetail(bool isClient, int id, const std::string& name) {
    EVGui::ClientDetail detail;
    detail.setint64(EVGui::ClientDetailFields::isClient, isClient ? 1 : 0);
    detail.setint64(EVGui::ClientDetailFields::id, id);
    detail.setstring(EVGui::ClientDetailFields::name, name);
    return detail;
}
