#pragma once
// The items of the agent-type property request: one row per item id with the
// writer that applies it.

#include "catalogue/ItemId.h"
#include "entity/setting/AppTypeRequest.h"
#include "subclient/ItemWriters.h"

#include <vector>

using AppTypeItemWriter = BasicItemWriter<AppTypeRequest>;
using AppTypeItemBody = BasicItemBody<AppTypeRequest>;

struct AppTypeItem {
    ItemId id;
    const AppTypeItemWriter* writer;
};

// The row of an item id; null for an id the request passes over.
const AppTypeItem* findAppTypeItem(uint32_t id);
// Whether an item is accepted without effect.
bool isIgnoredAppTypeItem(uint32_t id);
// Every row, for the check that each id has one row.
const std::vector<AppTypeItem>& appTypeItems();

// The rows of the common, file-system, archiving, data-classification and
// database items.
std::vector<AppTypeItem> commonAppTypeItemRows();
// The rows of the items below 9000: credentials, Exchange messages, time
// zone and description, content-index settings, storage policy and level.
std::vector<AppTypeItem> agentAppTypeItemRows();
// The rows of the Exchange, Dunvary, Lotus Notes and SharePoint items.
std::vector<AppTypeItem> mailAppTypeItemRows();
// The rows of the file-replication and quick-recovery credential items.
std::vector<AppTypeItem> replicationAppTypeItemRows();

// The end item's work for the request's agent type.
ItemEnd applyEndItem(AppTypeRequest& request);
// The steps after the last item.
void applyAfterLastItem(AppTypeRequest& request);
