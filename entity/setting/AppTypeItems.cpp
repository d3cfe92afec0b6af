#include "entity/setting/AppTypeItems.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Items the request accepts without effect: the routing item among them.
const ItemId kIgnored[] = {Item::SqlDebugSettings, Item::InstanceExtraText, Item::PropertyRequest};
const AppTypeItemBody kIgnoredWriter{[](AppTypeRequest&) { return ItemEnd::Next; }};

std::vector<AppTypeItem> buildTable() {
    std::vector<AppTypeItem> rows = commonAppTypeItemRows();
    for (const std::vector<AppTypeItem>& more :
         {agentAppTypeItemRows(), mailAppTypeItemRows(), replicationAppTypeItemRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    for (ItemId item : kIgnored) rows.push_back({item, &kIgnoredWriter});
    return rows;
}

}  // namespace

const std::vector<AppTypeItem>& appTypeItems() {
    static const std::vector<AppTypeItem> rows = buildTable();
    return rows;
}

const AppTypeItem* findAppTypeItem(uint32_t id) {
    const std::vector<AppTypeItem>& rows = appTypeItems();
    auto row = std::find_if(rows.begin(), rows.end(), [id](const AppTypeItem& r) { return itemId(r.id) == id; });
    return row == rows.end() ? nullptr : &*row;
}

bool isIgnoredAppTypeItem(uint32_t id) {
    return std::any_of(std::begin(kIgnored), std::end(kIgnored), [id](ItemId item) { return itemId(item) == id; });
}
