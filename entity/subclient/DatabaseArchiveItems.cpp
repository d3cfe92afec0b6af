// The database-archiving items: the Oracle subclient type.

#include "entity/subclient/DatabaseItemSupport.h"

#include <string>

namespace {

constexpr const char* kFamily = "Database archive options and Oracle subclient type items";

// The type is stored as its decimal text.
ItemEnd oracleSubclientTypeItem(SubclientEdit& edit) {
    auto* oracle = database_items::slot<OracleBackpack>(edit);
    if (!oracle) return ItemEnd::Next;
    if (int rc = oracle->setSubclientType(std::to_string(edit.number()), edit.tran())) {
        edit.event.Error(SubclientEdit::kTag, "Error [%d] returned from setSubclientType", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

const ItemBody kOracleSubclientType{oracleSubclientTypeItem};

}  // namespace

std::vector<EditorItem> databaseArchiveItemRows() {
    return {
        {Item::DatabaseSubclientType, "ORACLE_SUBCLIENT_TYPE_ITEM", kFamily, &kOracleSubclientType},
    };
}
