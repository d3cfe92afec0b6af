/*
 * Keeps registry keys per entity in one table and turns a list of requested keys into inserts,
 * updates and deletes. The saving entry points resolve the entity to a type and id, then meet in
 * save(), which compares each requested key with its stored row and writes the differences in one
 * transaction. The recorder hears of them after that transaction has succeeded. Protected values
 * are decrypted for comparison and encrypted again for writing. Reading returns them in stored
 * form to the console, or masked to a client's request. Removals from client groups are also noted
 * in a second table, which the group push reads.
 */
#include "platform/settings/KzRegistryManagerSvr.h"

#include <openssl/crypto.h>

#include <ctime>
#include <vector>

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/RegDiff.h"

namespace AppKey = App::RegistryKeyInfoFields;
namespace GuiKey = EVGui::RegistryKeyInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

namespace {

const char kTag[] = "KzRegistryManagerSvr";
// The encryptionType that marks text as encrypted by KZPassword. It decides whether plainText()
// decrypts, and getRegistryKeysFromDB() puts it on the values it hands out, so a value that comes
// back unchanged is decrypted correctly.
constexpr int kStoredForm = 5;

// The entity types that keep additional settings, and the field of their id.
struct EntityIdField {
    int64_t type;
    FkField field;
};
// entityRef() refuses a type that has no row here, so a new kind of entity needs its type and id
// field added before its keys can be saved or listed.
const EntityIdField kEntityIdFields[] = {
    {3, Entity::clientId},             // a client
    {15, Entity::userGroupId},         // a user group
    {28, Entity::clientGroupId},       // a client group
    {61, Entity::settingsProviderId},  // a directory provider
    {150, Entity::changedEntityId},    // a search cloud
};

using RegistryKey = KzRegistryManagerSvr::RegistryKey;

// A row as read from the table. For a protected key the encrypted text is in protectedStored and
// key.isProtected is derived from it; the clear text is not held here.
struct StoredKey {
    int64_t rowId = 0;
    RegistryKey key;
    std::string protectedStored;
};

// A difference held back until the transaction has ended. An added key leaves `before` empty, a
// removed one leaves `after` empty.
struct Change {
    enum Kind { Added, Changed, Removed } kind;
    RegistryKey before;
    RegistryKey after;
};

// The clear text of a protected value, wiped when it goes.
class PlainText {
public:
    PlainText() = default;
    // Copying is disabled so that a secret cannot be duplicated by accident; functions fill a
    // PlainText through a reference instead.
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;
    ~PlainText() { OPENSSL_cleanse(m_text.data(), m_text.size()); }

    std::string& text() { return m_text; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Gives the clear text of a value in either form. Text whose type is not kStoredForm is taken as
// already clear and cannot fail; false means that decryption failed and `plain` was left as it
// was.
bool plainText(const FkProtectedText& text, PlainText& plain) {
    if (text.encryptionType != kStoredForm) {
        plain.text() = text.value;
        return true;
    }
    // One byte more than the stored text, which leaves room for a terminator when the clear text
    // is as long as its stored form.
    std::vector<char> buffer(text.value.size() + 1);
    unsigned long capacity = buffer.size();
    const bool decrypted = KZPassword().decrypt(text.value.c_str(), buffer.data(), &capacity);
    // After the call `capacity` is used as the length of the clear text, no longer as the size of
    // the buffer.
    if (decrypted) plain.text().assign(buffer.data(), capacity);
    // The vector would free its memory with the secret still in it, so it is wiped on failure as
    // well as on success.
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return decrypted;
}

// Encrypts for the protectedValue column. The fixed buffer bounds the result to kMaxShortForm
// characters; when encryption fails, `stored` is unchanged and save() gives up the whole request.
bool storedForm(const std::string& plain, std::string& stored) {
    char buffer[KZPassword::kMaxShortForm + 1];
    unsigned long capacity = sizeof buffer;
    if (!KZPassword().encryptStrong(plain.c_str(), buffer, &capacity)) return false;
    stored.assign(buffer, capacity);
    return true;
}

// The key as a request names it; `plain` receives a protected value in clear.
RegistryKey requestedKey(const App::RegistryKeyInfo& info, PlainText& plain, bool& readable) {
    RegistryKey key;
    key.path = info.getstring(AppKey::path);
    key.name = info.getstring(AppKey::keyName);
    key.type = info.getstring(AppKey::type);
    key.value = info.getstring(AppKey::value);
    key.comment = info.getstring(AppKey::comment);
    // Stays true for unprotected keys, so false means one thing: a protected value was given and
    // could not be decrypted.
    readable = true;
    if (info.isSet(AppKey::protectedValue)) {
        const FkProtectedText& text = info.getpstringobjectByRef(AppKey::protectedValue);
        // A protected value that is set but empty does not make the key protected; the ordinary
        // value is then used.
        if (!text.value.empty()) {
            key.isProtected = true;
            // Any ordinary value sent along with a protected one is dropped, so it reaches neither
            // the value column nor the recorder.
            key.value.clear();
            readable = plainText(text, plain);
        }
    }
    return key;
}

// Looks a key up by entity, path and name. A missing key is no error: the result is 0 with `found`
// false. `stored` is filled only when a row was found, and the column numbers below follow the
// order of the SELECT list.
long findKey(DBtran* tran, int64_t type, int64_t id, const RegistryKey& key, StoredKey& stored, bool& found,
             std::string& error) {
    std::vector<DbRow> rows;
    long rc =
        dbQuery(tran,
                "SELECT id, keyPath, keyName, valueType, value, protectedValue, comment FROM KzEntityRegistryKeys "
                "WHERE entityType = ?1 AND entityId = ?2 AND keyPath = ?3 AND keyName = ?4",
                {static_cast<long long>(type), static_cast<long long>(id), key.path, key.name}, &rows, &error);
    found = rc == 0 && !rows.empty();
    if (found) {
        const DbRow& row = rows[0];
        stored.rowId = row[0].asInt64();
        stored.key.path = row[1].asText();
        stored.key.name = row[2].asText();
        stored.key.type = row[3].asText();
        stored.key.value = row[4].asText();
        stored.protectedStored = row[5].asText();
        // The table has no flag for protection: a key counts as protected when its protectedValue
        // column is not empty.
        stored.key.isProtected = !stored.protectedStored.empty();
        stored.key.comment = row[6].asText();
    }
    return rc;
}

// Tells whether saving would change nothing, so that save() can skip the write and the record of
// it. Path and name are left out because the row was found by them.
bool sameKey(const StoredKey& stored, const RegistryKey& wanted, const PlainText& plain) {
    if (stored.key.type != wanted.type || stored.key.value != wanted.value || stored.key.comment != wanted.comment ||
        stored.key.isProtected != wanted.isProtected)
        return false;
    if (!wanted.isProtected) return true;
    PlainText storedPlain;
    // Protected values are compared in clear, so the answer does not depend on encryption giving
    // the same text twice. A stored value that can no longer be decrypted counts as different and
    // is replaced by the new one.
    return plainText({stored.protectedStored, kStoredForm}, storedPlain) && storedPlain.text() == plain.text();
}

}  // namespace

// Copies just the fields that are set, so a field missing from the console key stays unset in the
// application key instead of becoming an empty text or zero.
void KzRegistryManagerSvr::EvGuiToApp(const std::vector<EVGui::RegistryKeyInfo>& from,
                                      std::vector<App::RegistryKeyInfo>& to) {
    for (const EVGui::RegistryKeyInfo& gui : from) {
        App::RegistryKeyInfo app;
        const FkField texts[][2] = {{GuiKey::keyName, AppKey::keyName},
                                    {GuiKey::type, AppKey::type},
                                    {GuiKey::value, AppKey::value},
                                    {GuiKey::path, AppKey::path},
                                    {GuiKey::comment, AppKey::comment}};
        for (const auto& pair : texts)
            if (gui.isSet(pair[0])) app.setstring(pair[1], gui.getstring(pair[0]));
        const FkField numbers[][2] = {
            {GuiKey::deleted, AppKey::deleted}, {GuiKey::flag18, AppKey::flag18}, {GuiKey::flag25, AppKey::flag26}};
        for (const auto& pair : numbers)
            if (gui.isSet(pair[0])) app.setint64(pair[1], gui.getint64(pair[0]));
        if (gui.isSet(GuiKey::protectedValue))
            app.setpstringobject(AppKey::protectedValue, gui.getpstringobjectByRef(GuiKey::protectedValue));
        to.push_back(app);
    }
}

int KzRegistryManagerSvr::saveRegistryKeysFromCLI(const KzEntities::GenericEntity& entity,
                                                  std::vector<App::RegistryKeyInfo>& keys, RegDiff& diff, bool& changed,
                                                  bool& removed) {
    changed = removed = false;
    EntityRef ref;
    // Both flags are cleared before this check, so they are false for the caller even when the
    // entity is refused.
    if (!entityRef(entity, ref)) return kFailed;
    return save(ref, keys, diff, changed, removed);
}

int KzRegistryManagerSvr::saveRegistryKeysFromCLI(const KzEntities::GenericEntity& entity,
                                                  std::vector<App::RegistryKeyInfo>& keys, RegDiff& diff,
                                                  bool& changed) {
    bool removed = false;
    return saveRegistryKeysFromCLI(entity, keys, diff, changed, removed);
}

// For callers that may not want the flag: `changed` can be null. When it is not, it is written on
// failure too, and is then false.
int KzRegistryManagerSvr::saveRegistryKeysFromCLI(const KzEntities::GenericEntity& entity,
                                                  std::vector<App::RegistryKeyInfo>& keys, RegDiff& diff,
                                                  bool* changed) {
    bool changedHere = false;
    int rc = saveRegistryKeysFromCLI(entity, keys, diff, changedHere);
    if (changed) *changed = changedHere;
    return rc;
}

int KzRegistryManagerSvr::saveRegistryKeysInDB(uint64_t clientId, EVGui::RegistryTaskResp& keys,
                                               std::list<registryKeyDiff>& diffs) {
    std::vector<App::RegistryKeyInfo> appKeys;
    // Without a list the pointer is null and save() runs with no keys, which changes nothing and
    // is not a failure.
    if (const auto* list =
            keys.getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, false))
        EvGuiToApp(*list, appKeys);
    RegGuiDiff diff(diffs);
    bool changed = false;
    bool removed = false;
    return save({3, static_cast<int64_t>(clientId)}, appKeys, diff, changed, removed);
}

// Protected values leave here still encrypted. If the console sends such a key back untouched,
// requestedKey() decrypts it, sameKey() finds it equal and nothing is written. On failure `keys`
// is not altered.
int KzRegistryManagerSvr::getRegistryKeysFromDB(const KzEntities::GenericEntity& entity,
                                                EVGui::RegistryTaskResp& keys) {
    EntityRef ref;
    if (!entityRef(entity, ref)) return kFailed;
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(m_tran,
                      "SELECT keyPath, keyName, valueType, value, protectedValue, comment FROM KzEntityRegistryKeys "
                      "WHERE entityType = ?1 AND entityId = ?2 ORDER BY keyPath, keyName",
                      {static_cast<long long>(ref.type), static_cast<long long>(ref.id)}, &rows, &error);
    if (rc != 0) {
        EvDebug::Error(kTag, "Failed to read the additional settings of entity type [%lld] id [%lld]: %s",
                       static_cast<long long>(ref.type), static_cast<long long>(ref.id), error.c_str());
        return kFailed;
    }
    std::vector<EVGui::RegistryKeyInfo> list;
    for (const DbRow& row : rows) {
        EVGui::RegistryKeyInfo info;
        info.setstring(GuiKey::path, row[0].asText());
        info.setstring(GuiKey::keyName, row[1].asText());
        info.setstring(GuiKey::type, row[2].asText());
        info.setstring(GuiKey::value, row[3].asText());
        if (!row[4].asText().empty()) info.setpstringobject(GuiKey::protectedValue, {row[4].asText(), kStoredForm});
        info.setstring(GuiKey::comment, row[5].asText());
        list.push_back(info);
    }
    keys.setlistobject(EVGui::RegistryTaskRespFields::registryKeys, list);
    return 0;
}

int KzRegistryManagerSvr::fetchClientRegistryList(App::FetchClientRegistry& request, unsigned long clientId) {
    namespace Key = App::RegistryKeyInfoFields;
    constexpr long long kClientEntity = 3;
    auto* keyList = request.getObjectAccessor<App::KeyInfoList>(true, App::FetchClientRegistryFields::keys);
    auto* asked = keyList->getlistobject<App::RegistryKeyInfo>(App::KeyInfoListFields::keys, true);
    std::vector<App::RegistryKeyInfo> found;
    // `asked` points into the request's own list, so the answers are collected apart and replace
    // it after the loop. A failed query therefore returns with the request's list as it was. A key
    // asked for twice is answered twice.
    for (const App::RegistryKeyInfo& key : *asked) {
        std::vector<DbRow> rows;
        std::string error;
        if (long rc = dbQuery(m_tran,
                              "SELECT keyPath, keyName, valueType, value, protectedValue FROM KzEntityRegistryKeys "
                              "WHERE entityType = ?1 AND entityId = ?2 AND keyPath = ?3 AND keyName = ?4",
                              {kClientEntity, static_cast<long long>(clientId), key.getstring(Key::path),
                               key.getstring(Key::keyName)},
                              &rows, &error)) {
            EvDebug::Error(kTag, "Failed to read the registry keys of client [%lu] (%ld): %s", clientId, rc,
                           error.c_str());
            return kFailed;
        }
        for (const DbRow& row : rows) {
            App::RegistryKeyInfo value;
            value.setstring(Key::path, row[0].asText());
            value.setstring(Key::keyName, row[1].asText());
            value.setstring(Key::type, row[2].asText());
            // Protection is seen from the non-empty protectedValue column; the mask goes out
            // without the value being decrypted.
            value.setstring(Key::value, row[4].asText().empty() ? row[3].asText() : kMaskedValue);
            found.push_back(value);
        }
    }
    keyList->setlistobject(App::KeyInfoListFields::keys, found);
    return 0;
}

// Finds which field holds the id for the entity's type. The id must be set and above zero: a
// client (type 3) with clientId 0 is refused, as is a type outside the table. `ref` is meaningful
// only when this returns true.
bool KzRegistryManagerSvr::entityRef(const KzEntities::GenericEntity& entity, EntityRef& ref) {
    ref.type = entity.getint64(Entity::entityType);
    for (const EntityIdField& idField : kEntityIdFields) {
        if (idField.type == ref.type) {
            ref.id = entity.getint64(idField.field);
            if (entity.isSet(idField.field) && ref.id > 0) return true;
            EvDebug::Error(kTag, "Entity of type [%lld] names no id", static_cast<long long>(ref.type));
            return false;
        }
    }
    EvDebug::Error(kTag, "Entities of type [%lld] keep no additional settings", static_cast<long long>(ref.type));
    return false;
}

// The common path of the saving methods. Keys are handled in request order, and the first failure
// ends the loop, so later keys are not looked at.
int KzRegistryManagerSvr::save(const EntityRef& ref, const std::vector<App::RegistryKeyInfo>& keys, RegDiff& diff,
                               bool& changed, bool& removed) {
    changed = removed = false;
    const long long type = ref.type;
    const long long id = ref.id;
    std::string error;
    TranWrapper tran(m_tran, kTag);
    long rc = tran.ensureTran(&error);
    std::vector<Change> changes;
    // Taken once, so the rows written by one save share the same modification time.
    const long long now = static_cast<long long>(std::time(nullptr));
    for (size_t i = 0; rc == 0 && i < keys.size(); ++i) {
        PlainText plain;
        bool readable;
        RegistryKey wanted = requestedKey(keys[i], plain, readable);
        // Checked before the deleted mark, so a deletion also needs a name and a readable
        // protected value. An empty path is accepted.
        if (wanted.name.empty() || !readable) {
            error = wanted.name.empty() ? "a key has no name" : "a protected value cannot be read";
            rc = kFailed;
            break;
        }
        StoredKey stored;
        bool found = false;
        // Reads through the same transaction, so a key named twice in one request sees its earlier
        // write: an addition followed by a deletion is found and removed, and both are recorded.
        rc = findKey(tran, type, id, wanted, stored, found, error);
        if (rc != 0) break;
        if (keys[i].getint64(AppKey::deleted) == 1) {
            if (found) {
                rc = dbExecute(tran, "DELETE FROM KzEntityRegistryKeys WHERE id = ?1",
                               {static_cast<long long>(stored.rowId)}, &error);
                // The row is gone after the delete, so the next push could not tell the group's
                // clients to drop this key. Its path and name are noted for that, and OR IGNORE
                // lets a note that already exists stand.
                if (rc == 0 && type == kClientGroupEntity)
                    rc = dbExecute(tran,
                                   "INSERT OR IGNORE INTO KzClientGroupRemovedRegistryKeys (clientGroupId, keyPath, "
                                   "keyName) VALUES (?1, ?2, ?3)",
                                   {id, stored.key.path, stored.key.name}, &error);
                changes.push_back({Change::Removed, stored.key, {}});
            }
            // Also reached when the key was not stored, which makes deleting it a no-op. If a
            // statement above failed, the loop condition sees rc and stops.
            continue;
        }
        // An unchanged key is neither written nor recorded, so its modification time stays and
        // `changed` is not raised by it.
        if (found && sameKey(stored, wanted, plain)) continue;
        std::string protectedStored;
        if (wanted.isProtected && !storedForm(plain.text(), protectedStored)) {
            error = "a protected value cannot be stored";
            rc = kFailed;
            break;
        }
        if (found) {
            // Path and name are not updated, so the row keeps the spelling it was first stored
            // with. An unprotected key writes an empty protectedValue, which turns a formerly
            // protected key back into an ordinary one.
            rc = dbExecute(
                tran,
                "UPDATE KzEntityRegistryKeys SET valueType = ?2, value = ?3, protectedValue = ?4, "
                "comment = ?5, modified = ?6 WHERE id = ?1",
                {static_cast<long long>(stored.rowId), wanted.type, wanted.value, protectedStored, wanted.comment, now},
                &error);
            changes.push_back({Change::Changed, stored.key, wanted});
        } else {
            rc = dbExecute(
                tran,
                "INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, valueType, "
                "value, protectedValue, comment, modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                {type, id, wanted.path, wanted.name, wanted.type, wanted.value, protectedStored, wanted.comment, now},
                &error);
            // A key that returns to the group must leave the list of removed keys, or the next
            // push would send it and then withdraw it again.
            if (rc == 0 && type == kClientGroupEntity)
                rc = dbExecute(tran,
                               "DELETE FROM KzClientGroupRemovedRegistryKeys WHERE clientGroupId = ?1 AND keyPath = ?2 "
                               "AND keyName = ?3",
                               {id, wanted.path, wanted.name}, &error);
            changes.push_back({Change::Added, {}, wanted});
        }
    }
    if (rc == 0) rc = tran.commitIfOwnTran(&error);
    if (rc != 0) {
        std::string rollbackError;
        tran.rollbackIfOwnTran(&rollbackError);
        EvDebug::Error(kTag, "Failed to save the additional settings of entity type [%lld] id [%lld]: %s", type, id,
                       error.c_str());
        return kFailed;
    }
    // Recording waits for the end of the transaction because a recorder cannot be told to take a
    // difference back. On failure this point is not reached and the collected changes are dropped.
    for (const Change& change : changes) {
        if (change.kind == Change::Added)
            diff.keyAdded(change.after);
        else if (change.kind == Change::Changed)
            diff.keyChanged(change.before, change.after);
        else
            diff.keyRemoved(change.before);
    }
    changed = !changes.empty();
    for (const Change& change : changes) removed = removed || change.kind == Change::Removed;
    return 0;
}
