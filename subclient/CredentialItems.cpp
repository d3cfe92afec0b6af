// The filer, UNC and archiving-user credentials, the NAS catalog options, the
// subclient's description and the request options of the editor.
// Credentials arrive sealed by the console and are kept in their stored
// form; a password is compared with the stored one and recorded by its
// message alone, never as text.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "subclient/ItemWriters.h"

#include <openssl/crypto.h>

#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr int kNasCatalogReason = 28;
constexpr int kFullBackupTime = 1;

bool notPolicyAssociated(const SubclientEdit& edit) { return edit.subclientPolicyId == 0; }

// The configuration slot of `appType`, whatever agent the request edits.
SubclientConf* slotOf(SubclientEdit& edit, unsigned long appType) {
    return edit.sc.returnSubclientConfByApptype(appType, edit.sc.m_backupSetId);
}
SubclientConf* filerSlot(SubclientEdit& edit) { return slotOf(edit, AppType::NetAppDataMigrator); }
// The user of the mailbox archivers: the Exchange archivers', the Notes
// archiver's, else the Exchange data migrators'.
SubclientConf* archiverSlot(SubclientEdit& edit) {
    const unsigned long type = edit.sc.m_appType;
    if (AppTypeSet::exchangeArchiverUserAgents(type) || AppTypeSet::notesArchiverUserAgents(type))
        return slotOf(edit, type);
    return slotOf(edit, AppType::ExchangePublicFolderV2);
}
SubclientConf* uncConf(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    return sc.m_subclientConf;
}

bool filerAgent(const SubclientEdit& edit) { return edit.sc.m_appType == AppType::NetAppDataMigrator; }
bool uncAgent(const SubclientEdit& edit) { return AppTypeSet::uncCredentialAgents(edit.sc.m_appType); }

// A user name or a password kept on an agent's configuration.
struct Credential {
    bool (*applies)(const SubclientEdit&);
    SubclientConf* (*target)(SubclientEdit&);
    int (SubclientConf::*get)(std::string&, void*);
    int (SubclientConf::*set)(const std::string&, void*);
    bool password;
    int userNameKind;     // the decryption of a user name
    bool skipUnsealable;  // a value that cannot be deciphered skips the item
    bool skipUnreadable;  // a stored value that cannot be read skips the item
    const char* readFailure;
    const char* writeFailure;  // code, item name and, for a user name, the name
    const char* done;          // the log line of a change (the name for a user name)
    uint32_t messageId;
    bool auditParameter;  // the change is also an audit parameter
    bool classification;  // a change of the filer's credentials is one of the classification settings
};

class CredentialItem : public ItemWriter {
public:
    explicit CredentialItem(Credential credential) : m_c(credential) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        if (m_c.applies && !m_c.applies(edit)) return ItemEnd::Next;
        std::string value;
        EvSubClient::TextBuffer stored{};
        unsigned long capacity = stored.size();
        const bool opened =
            m_c.password
                ? edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                                      EvExternal::kPassword, value, nullptr, &capacity, stored.data())
                : edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                                      m_c.userNameKind, value);
        const ItemEnd end = opened ? applyValue(edit, value, stored.data()) : unsealable(edit);
        OPENSSL_cleanse(value.data(), value.size());
        OPENSSL_cleanse(stored.data(), stored.size());
        return end;
    }

private:
    ItemEnd unsealable(SubclientEdit& edit) const {
        edit.event.Error(kTag, m_c.password ? "failed to decrypt password" : "failed to decrypt user name");
        return m_c.skipUnsealable ? ItemEnd::Next : ItemEnd::Fail;
    }

    // `value` is the name, or the clear password whose stored form is `storedForm`.
    ItemEnd applyValue(SubclientEdit& edit, const std::string& value, const char* storedForm) const {
        SubclientConf* conf = m_c.target(edit);
        if (!conf) return ItemEnd::Next;
        std::string current;
        if (int rc = (conf->*m_c.get)(current, edit.tran()); rc && rc != kEntityNotFound) {
            edit.event.Error(kTag, m_c.readFailure, rc);
            return m_c.skipUnreadable ? ItemEnd::Next : ItemEnd::Fail;
        }
        bool same = false;
        if (!m_c.password) {
            same = current == value;
        } else if (!edit.names.compareToOldPassword(current, value, same)) {
            edit.event.Error(kTag, "Unable to compare passwords.");
            OPENSSL_cleanse(current.data(), current.size());
            return ItemEnd::Fail;
        }
        OPENSSL_cleanse(current.data(), current.size());
        if (same) return ItemEnd::Next;
        const char* name = getMessageName(static_cast<int>(edit.itemId));
        if (int rc = (conf->*m_c.set)(m_c.password ? std::string(storedForm) : value, edit.tran())) {
            if (m_c.writeFailure) {
                if (m_c.password)
                    edit.event.Error(kTag, m_c.writeFailure, rc, name);
                else
                    edit.event.Error(kTag, m_c.writeFailure, rc, name, value.c_str());
            }
            return ItemEnd::Fail;
        }
        if (m_c.done)
            m_c.password ? edit.event.Debug(kTag, "%s", m_c.done) : edit.event.Debug(kTag, m_c.done, value.c_str());
        if (m_c.classification && filerAgent(edit)) edit.sc.m_classificationChanged = true;
        record(edit, current, value);
        return ItemEnd::Next;
    }

    void record(SubclientEdit& edit, const std::string& old, const std::string& value) const {
        if (m_c.password) {
            edit.recordFlag(m_c.messageId, true);
        } else if (m_c.auditParameter) {
            edit.recordChange(m_c.messageId, old, value);
        } else {
            edit.sc.m_alert.SetComments(m_c.messageId);
            edit.sc.m_alert << old << value;
            edit.auditContainer.SetMessageID(static_cast<int>(m_c.messageId), true);
            edit.auditContainer << old << value;
        }
    }

    Credential m_c;
};

const CredentialItem kFilerUserName{{filerAgent, filerSlot, &SubclientConf::getFilerUserName,
                                     &SubclientConf::setFilerUserName, false, EvExternal::kUserName, false, false,
                                     "Error [%d] returned from getFilerUserName.",
                                     "Unable to set for NTAP FSDM Filer: [%d] [%s] = [%s]",
                                     "recvd and set user name for NTAP FSDM Filer [%s]", 0x53000201, false, true}};
const CredentialItem kFilerPassword{{filerAgent, filerSlot, &SubclientConf::getFilerPassword,
                                     &SubclientConf::setFilerPassword, true, 0, false, false,
                                     "Unable to getFilerPassword", "Unable to set for NTAP FSDM Filer: [%d] [%s]",
                                     "recvd and set password for NTAP FSDM Filer", 0x530002C1, true, true}};
const CredentialItem kUncUserName{
    {uncAgent, uncConf, &Subclient::getUNCPathUserName, &Subclient::setUNCPathUserName, false, EvExternal::kUserName,
     false, false, "Error [%d] returned from getUNCPathUserName.", "Unable to set for UNC: [%d] [%s] = [%s]",
     "recvd and set user name for UNC [%s]", 0x530002BC, true, false}};
const CredentialItem kUncPassword{{uncAgent, uncConf, &Subclient::getUNCPathPassword, &Subclient::setUNCPathPassword,
                                   true, 0, false, true, "Error [%d] returned from getUNCPathPassword.",
                                   "Unable to set for UNC: [%d] [%s]", "recvd and set password for UNC", 0x530002BD,
                                   true, false}};
const CredentialItem kArchiveUserName{{nullptr, archiverSlot, &SubclientConf::getArchiveUserName,
                                       &SubclientConf::setArchiveUserName, false, EvExternal::kText, true, false,
                                       ITEM_RETURNED_FROM(getArchiveUserName), nullptr, nullptr, 0x530002CB, true,
                                       false}};
const CredentialItem kArchiveUserPassword{
    {nullptr, archiverSlot, &SubclientConf::getArchiveUserPassword, &SubclientConf::setArchiveUserPassword, true, 0,
     true, false, ITEM_RETURNED_FROM(getArchiveUserPassword), nullptr, nullptr, 0x530002CC, true, false}};

ItemEnd filerName(SubclientEdit& edit) {
    SubclientConf* filer = loadedOrSkipped(edit, filerSlot(edit));
    if (!filer) return ItemEnd::Next;
    std::string stored;
    if (int rc = filer->getFilerName(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from getFilerName.", rc);
        return ItemEnd::Fail;
    }
    const std::string wanted = edit.text();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = filer->setFilerName(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setFilerName.", rc);
        return ItemEnd::Fail;
    }
    edit.event.Debug(kTag, "recvd and set filer name for NTAP FSDM Filer [%s]", wanted.c_str());
    if (filerAgent(edit)) edit.sc.m_classificationChanged = true;
    edit.sc.m_alert.SetComments(0x53000200);
    edit.sc.m_alert << stored << wanted;
    edit.auditContainer.SetMessageID(0x53000200, true);
    edit.auditContainer << stored << wanted;
    return ItemEnd::Next;
}

// The NAS catalog options of the configuration an earlier item took.
SubclientConf* nasCatalogConf(SubclientEdit& edit) { return loadedOrSkipped(edit, edit.sc.m_subclientConf); }

ItemEnd useNasCatalog(SubclientEdit& edit) {
    SubclientConf* conf = nasCatalogConf(edit);
    if (!conf) return ItemEnd::Next;
    bool stored = false;
    conf->isUseNASCataLogSet(stored, edit.tran());
    const bool wanted = edit.flag();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = conf->setUseNASCatalog(wanted, edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setUseNASCatalog), rc);
        return ItemEnd::Fail;
    }
    // The removal records the reason of the reset with it.
    if (int rc = conf->removeBackupTime(kFullBackupTime, kNasCatalogReason, edit.tran())) {
        edit.event.Error(kTag, "Failed to reset full backup reference time, error [%d]", rc);
        return ItemEnd::Fail;
    }
    unsigned long subclientId = 0;
    conf->getSubclientId(subclientId);
    edit.event.Debug(kTag,
                     "Use Nas Catalog changed for Subclient id:[%ld] value:[%s].Clearing backup time. Next Job will "
                     "be converted to full.",
                     static_cast<long>(subclientId), wanted ? "Enabled" : "Disabled");
    edit.recordFlag(wanted ? 0x5300055C : 0x5300055D, false);
    return ItemEnd::Next;
}

// A catalog number of the configuration an earlier item took.
class NasCatalogNumber : public ItemWriter {
public:
    NasCatalogNumber(int (SubclientConf::*get)(unsigned long&, void*), int (SubclientConf::*set)(unsigned long, void*),
                     const char* failure)
        : m_get(get), m_set(set), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        SubclientConf* conf = nasCatalogConf(edit);
        if (!conf) return ItemEnd::Next;
        unsigned long stored = 0;
        (conf->*m_get)(stored, edit.tran());
        if (stored == edit.number()) return ItemEnd::Next;
        if (int rc = (conf->*m_set)(edit.number(), edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        return ItemEnd::Next;
    }

private:
    int (SubclientConf::*m_get)(unsigned long&, void*);
    int (SubclientConf::*m_set)(unsigned long, void*);
    const char* m_failure;
};

const NasCatalogNumber kNasCatalogBackupSet{&SubclientConf::getNASCatalogBackupSetId,
                                            &SubclientConf::setNASCatalogBackupSetId,
                                            ITEM_RETURNED_FROM(setNASCatalogBackupSetId)};
const NasCatalogNumber kNasCatalogSubclient{&SubclientConf::getNASCatalogSubclientId,
                                            &SubclientConf::setNASCatalogSubclientId,
                                            ITEM_RETURNED_FROM(setNASCatalogSubclientId)};

ItemEnd description(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) {
        edit.event.Error(kTag, "Unable to get the subclient for its description");
        return ItemEnd::Fail;
    }
    std::string stored;
    subclient->getUserDescription(stored, edit.tran());
    const std::string wanted = edit.text();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = subclient->setUserDescription(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setUserDescription()", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(0x530000C0, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd requestOption(SubclientEdit&) { return ItemEnd::Next; }

ItemEnd archivingMode(SubclientEdit& edit) {
    edit.archivingMode = edit.flag();
    return ItemEnd::Next;
}

ItemEnd archiveConfiguration(SubclientEdit& edit) {
    if (notPolicyAssociated(edit)) edit.networkThrottle = edit.number();
    return ItemEnd::Next;
}

const ItemBody kFilerName{filerName}, kUseNasCatalog{useNasCatalog}, kDescription{description},
    kRequestOption{requestOption}, kArchivingMode{archivingMode}, kArchiveConfiguration{archiveConfiguration};

constexpr const char* kFamily = "Filer, UNC, credential, NAS catalog and request-option items";

}  // namespace

std::vector<EditorItem> credentialItemRows() {
    return {
        {Item::SiteAccountServerName, "NTAP_FSDM_FILER_NAME_ITEM", kFamily, &kFilerName},
        {Item::FilerUserName, "NTAP_FSDM_FILER_USER_NAME_ITEM", kFamily, &kFilerUserName},
        {Item::FilerPassword, "NTAP_FSDM_FILER_PASSWORD_ITEM", kFamily, &kFilerPassword},
        {Item::FsUserCredential, "UNC_USER_NAME_ITEM", kFamily, &kUncUserName},
        {Item::AgentUserPassword, "UNC_PASSWORD_ITEM", kFamily, &kUncPassword},
        {Item::PstImpersonateUser, "ARCHIVE_USER_NAME_ITEM", kFamily, &kArchiveUserName},
        {Item::ArchiveUserPassword, "ARCHIVE_USER_PASSWORD_ITEM", kFamily, &kArchiveUserPassword},
        {Item::UseNasCatalogSet, "USE_NAS_CATALOG_ITEM", kFamily, &kUseNasCatalog},
        {Item::NasCatalogBackupSet, "NAS_CATALOG_BACKUPSET_ID_ITEM", kFamily, &kNasCatalogBackupSet},
        {Item::NasCatalogSubclient, "NAS_CATALOG_SUBCLIENT_ID_ITEM", kFamily, &kNasCatalogSubclient},
        {Item::Description, "SUBCLIENT_DESCRIPTION_ITEM", kFamily, &kDescription},
        {Item::SubclientRequestOption, "SUBCLIENT_REQUEST_OPTION_ITEM", kFamily, &kRequestOption},
        {Item::ArchivingModeFlag, "ARCHIVING_MODE_ITEM", kFamily, &kArchivingMode},
        {Item::NetworkThrottle, "ARCHIVE_CONFIG_VALUE_ITEM", kFamily, &kArchiveConfiguration},
    };
}
