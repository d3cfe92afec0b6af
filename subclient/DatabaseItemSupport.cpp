#include "subclient/DatabaseItemSupport.h"

#include <openssl/crypto.h>

#include <vector>

namespace database_items {

void logNoConfiguration(const SubclientEdit& edit, const char* what) {
    edit.event.Error(SubclientEdit::kTag, "Item [%u] skipped: no %s of its agent for apptype [%u]", edit.itemId, what,
                     edit.sc.m_appType);
}

ItemEnd failed(const SubclientEdit& edit, const char* text, int rc) {
    edit.event.Error(SubclientEdit::kTag, text, rc);
    return ItemEnd::Fail;
}

bool forceFullForTableBrowse(SubclientEdit& edit, Subclient& backpack) {
    unsigned long id = 0;
    backpack.getSubclientId(id);
    edit.event.DebugLvl(SubclientEdit::kTag, 5,
                        "Enable Table Browse Selected for Backpack[%ld], forcing next backup to FULL",
                        static_cast<long>(id));
    constexpr int kFull = 1, kIncremental = 2;
    if (int rc = backpack.removeBackupTime(kFull, edit.tran())) {
        edit.event.Error(SubclientEdit::kTag,
                         "Failed to remove full backup reference time for backpack[%ld], error [%d]",
                         static_cast<long>(id), rc);
        return false;
    }
    if (int rc = backpack.removeBackupTime(kIncremental, edit.tran())) {
        edit.event.Error(SubclientEdit::kTag,
                         "Failed to remove incr backup reference time for backpack[%ld], error [%d]",
                         static_cast<long>(id), rc);
        return false;
    }
    return true;
}

PreparedPassword::PreparedPassword(SubclientEdit& edit, const char* failure) {
    EvExternal external(0);
    std::vector<char> stored(EvSubClient::kTextSize);
    unsigned long capacity = stored.size();
    prepared = external.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                                 EvExternal::kPassword, clear, nullptr, &capacity, stored.data()) == 1;
    if (prepared) storedForm.assign(stored.data(), std::min<size_t>(capacity, stored.size()));
    OPENSSL_cleanse(stored.data(), stored.size());
    if (!prepared) edit.event.Error(SubclientEdit::kTag, "%s", failure);
}

PreparedPassword::~PreparedPassword() { OPENSSL_cleanse(clear.data(), clear.size()); }

bool PreparedPassword::sameAs(const std::string& stored) {
    EvExternal external(0);
    bool same = false;
    return !external.compareToOldPassword(stored, clear, same) || same;
}

}  // namespace database_items
