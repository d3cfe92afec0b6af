// The Documentum subclient's settings, sent as one XML document: the
// full-text index (FTI), storage-area (SA), database and storage sections.
// Every setting the document carries that differs from the stored one is
// written and recorded on the request's alert and audit.

#include "framework/utilities.h"
#include "msg/Jov.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"

#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvSubClient::setDocumentumSubclientProperties";
constexpr uint32_t kSettingChanged = 0x530001B9, kPasswordChanged = 0x53000202;

using Dm = DocumentumSubclient;
template <class T>
using Getter = int (Dm::*)(T&, void*);
template <class T>
using Setter = int (Dm::*)(const T&, void*);
template <class T>
using PlainSetter = int (Dm::*)(T, void*);

std::string shown(const std::string& text) { return text; }
std::string shown(bool on) { return on ? "1" : "0"; }
template <class T>
std::string shown(T value) {
    return std::to_string(value);
}

// The pre/post user of a section: its mode, user and password.
struct UserAccessors {
    Getter<int> getUseUser;
    PlainSetter<int> setUseUser;
    const char *getUseUserName, *setUseUserName;
    uint32_t useUserOn, useUserOff;
    Getter<std::string> getUser, getPassword;
    Setter<std::string> setUser, setPassword;
    const char *getUserName, *setUserName, *getPasswordName, *setPasswordName;
    uint32_t userChanged;
};

// The accessors of the FTI and SA sections, which share one layout.
struct PartAccessors {
    Getter<std::string> getPre, getPost;
    Setter<std::string> setPre, setPost;
    const char *getPreName, *setPreName, *getPostName, *setPostName;
    Getter<bool> getBackup;
    PlainSetter<bool> setBackup;
    const char *getBackupName, *setBackupName;
    UserAccessors user;
    int (Dm::*setList)(std::list<unsigned long>&, std::list<std::string>&, std::list<std::string>&, void*);
    const char* setListName;
};

const PartAccessors kFti = {
    &Dm::getPreFtiBkpProcess,
    &Dm::getPostFtiBkpProcess,
    &Dm::setPreFtiBkpProcess,
    &Dm::setPostFtiBkpProcess,
    "getPreFtiBkpProcess",
    "setPreFtiBkpProcess",
    "getPostFtiBkpProcess",
    "setPostFtiBkpProcess",
    &Dm::getBackupFTI,
    &Dm::setBackupFTI,
    "getSkipFtiBackup",
    "setBackupFTI",
    {&Dm::getUsePrePostFTIUser, &Dm::setUsePrePostFTIUser, "getUsePrePostFTIUser", "setUsePrePostFTIUser", 0x5300052E,
     0x53000531, &Dm::getPrePostFTIBkpUserName, &Dm::getPrePostFTIBkpUserPassword, &Dm::setPrePostFTIBkpUserName,
     &Dm::setPrePostFTIBkpUserPassword, "getPrePostFTIBkpUserName", "setPrePostFTIBkpUserName",
     "getPrePostFTIBkpUserPassword", "setPrePostFTIBkpUserPassword", 0x53000534},
    &Dm::setFTIList,
    "setFTIList"};

const PartAccessors kSa = {
    &Dm::getPreSABkpProcess,
    &Dm::getPostSABkpProcess,
    &Dm::setPreSABkpProcess,
    &Dm::setPostSABkpProcess,
    "getPreSABkpProcess",
    "setPreSABkpProcess",
    "getPostSABkpProcess",
    "setPostSABkpProcess",
    &Dm::getBackupSA,
    &Dm::setBackupSA,
    "getSkipSABackup",
    "setBackupSA",
    {&Dm::getUsePrePostSAUser, &Dm::setUsePrePostSAUser, "getUsePrePostSAUser", "setUsePrePostSAUser", 0x5300052F,
     0x53000532, &Dm::getPrePostSABkpUserName, &Dm::getPrePostSABkpUserPassword, &Dm::setPrePostSABkpUserName,
     &Dm::setPrePostSABkpUserPassword, "getPrePostSABkpUserName", "setPrePostSABkpUserName",
     "getPrePostSABkpUserPassword", "setPrePostSABkpUserPassword", 0x53000536},
    &Dm::setSAList,
    "setSAList"};

// How a change is recorded.
enum class Record { OldAndNew, IdOnly, Nothing };

class DocumentumWriter {
public:
    DocumentumWriter(EvSubClient& sc, Dm& conf) : m_sc(sc), m_conf(conf), m_tran(sc.tran()) {}

    long run(Jov::DocumentumSubclientProperties& document) {
        bool oldFti = false, oldSa = false;
        // The stored flags before the sections change them; their reads are logged there.
        m_conf.getBackupFTI(oldFti, m_tran);
        m_conf.getBackupSA(oldSa, m_tran);
        bool ftiOn = false, saOn = false;
        if (FkMessageBase* fti = document.getObjectAccessor(false, 1, 1)) ftiOn = part(*fti, kFti, oldFti, true);
        if (FkMessageBase* sa = document.getObjectAccessor(false, 3, 3)) saOn = part(*sa, kSa, oldSa, false);
        if (FkMessageBase* db = document.getObjectAccessor(false, 2, 2)) database(*db);
        if (FkMessageBase* storage = document.getObjectAccessor(false, 4, 4)) storageSection(*storage);
        // A part backed up for the first time starts from full backups.
        if ((ftiOn && !oldSa) || (saOn && !oldFti)) addReferenceTimes();
        return m_result;
    }

private:
    EvSubClient& m_sc;
    Dm& m_conf;
    void* m_tran;
    long m_result = 0;

    // A status kept as the writer's result; a value never stored is none.
    void keep(int rc, const char* name) {
        if (rc == 0) return;
        EvDebug::Error(kTag, "Error [%ld] returned from %s.", static_cast<long>(rc), name);
        if (rc != kEntityNotFound) m_result = rc;
    }
    template <class T>
    void read(Getter<T> getter, const char* name, T& value) {
        keep((m_conf.*getter)(value, m_tran), name);
    }

    void record(uint32_t messageId, const std::vector<std::string>& texts) {
        m_sc.m_alert.SetComments(messageId);
        EvMessageContainer audit;
        audit.SetMessageID(static_cast<int>(messageId), true);
        for (const std::string& text : texts) {
            m_sc.m_alert << text;
            audit << text.c_str();
        }
        m_sc.m_audit.addGUIAuditParam(audit, 0, 0, nullptr, nullptr);
    }

    // Writes `value` when it differs from the stored one; true when written.
    template <class T, class Set>
    bool change(Getter<T> getter, const char* getName, Set setter, const char* setName, const T& value, Record how,
                uint32_t messageId) {
        T stored{};
        read(getter, getName, stored);
        if (stored == value) return false;
        const int rc = (m_conf.*setter)(value, m_tran);
        keep(rc, setName);
        if (rc != 0) return false;
        if (how == Record::OldAndNew) record(messageId, {shown(stored), shown(value)});
        if (how == Record::IdOnly) record(messageId, {});
        return true;
    }
    template <class T, class Set>
    void value(const FkMessageBase& section, int pos, int num, Getter<T> getter, const char* getName, Set setter,
               const char* setName) {
        if (!section.isSet(pos)) return;
        const T wanted = static_cast<T>(section.getint64(pos, num));
        change(getter, getName, setter, setName, wanted, Record::OldAndNew, kSettingChanged);
    }
    void flag(const FkMessageBase& section, int pos, int num, Getter<bool> getter, const char* getName,
              PlainSetter<bool> setter, const char* setName) {
        if (!section.isSet(pos)) return;
        change(getter, getName, setter, setName, section.getint64(pos, num) != 0, Record::OldAndNew, kSettingChanged);
    }
    void text(const FkMessageBase& section, int pos, int num, Getter<std::string> getter, const char* getName,
              Setter<std::string> setter, const char* setName) {
        if (!section.isSet(pos)) return;
        change(getter, getName, setter, setName, section.getstring(pos, num), Record::OldAndNew, kSettingChanged);
    }

    // The pre/post user of a section: its mode and, for impersonation, the
    // user and password it names.
    void user(FkMessageBase& section, int modePos, int modeNum, int userPos, int userNum, const UserAccessors& a) {
        if (!section.isSet(modePos)) return;
        const int mode = static_cast<int>(section.getint64(modePos, modeNum));
        int stored = 0;
        read(a.getUseUser, a.getUseUserName, stored);
        if (stored != mode) {
            const int rc = (m_conf.*a.setUseUser)(mode, m_tran);
            keep(rc, a.setUseUserName);
            if (rc == 0) record(mode != 0 ? a.useUserOn : a.useUserOff, {});
        }
        FkMessageBase* account = section.getObjectAccessor(false, userPos, userNum);
        if (mode != KZ_USE_IMPERSONATION || !account) return;
        if (account->isSet(1))
            change(a.getUser, a.getUserName, a.setUser, a.setUserName, account->getstring(1, 1), Record::OldAndNew,
                   a.userChanged);
        if (account->isSet(2))
            change(a.getPassword, a.getPasswordName, a.setPassword, a.setPasswordName,
                   account->getpstringobject(2, 5).value, Record::IdOnly, kPasswordChanged);
    }

    // The FTI or SA section; true when it turned the part's backup on.
    bool part(FkMessageBase& section, const PartAccessors& a, bool storedBackup, bool fullTextIndex) {
        text(section, 1, 1, a.getPre, a.getPreName, a.setPre, a.setPreName);
        text(section, 2, 5, a.getPost, a.getPostName, a.setPost, a.setPostName);
        user(section, 6, 12, 5, 11, a.user);
        flag(section, 3, 9, a.getBackup, a.getBackupName, a.setBackup, a.setBackupName);
        const bool backupSent = section.isSet(3);
        const bool backup = backupSent && section.getint64(3, 9) != 0;
        std::list<unsigned long> ids;
        std::list<std::string> names, texts;
        // While backups run, the list they read stays.
        if (!m_sc.m_backupTimeFlag && backupSent && !backup) {
            if (int rc = (m_conf.*a.setList)(ids, names, texts, m_tran))
                EvDebug::Error(kTag, "Error [%ld] returned from %s.", static_cast<long>(rc), a.setListName);
        }
        if (section.isSet(4)) {
            if (fullTextIndex)
                entries<Jov::DocumentumFTI>(section, ids, names, texts, [](Jov::DocumentumFTI& entry) {
                    std::string joined;
                    if (auto* paths = entry.getliststring(3, 6, 0, 0, false))
                        for (std::string path : *paths) {
                            if (!joined.empty()) joined += ';';
                            joined += transform_string_encode(path, ' ', '+');
                        }
                    return joined;
                });
            else
                entries<Jov::DocumentumSA>(section, ids, names, texts,
                                           [](Jov::DocumentumSA& entry) { return entry.getstring(3, 6); });
            keep((m_conf.*a.setList)(ids, names, texts, m_tran), a.setListName);
        }
        return backup && !storedBackup;
    }

    // The client id of an entry's nested client; false when it has none.
    static bool clientOf(FkMessageBase& entry, unsigned long& clientId) {
        FkMessageBase* client = entry.getObjectAccessor(false, 1, 1);
        if (!client || !client->isSet(1)) return false;
        clientId = static_cast<unsigned long>(client->getint64(1, 1));
        return true;
    }
    template <class Entry, class TextOf>
    void entries(FkMessageBase& section, std::list<unsigned long>& ids, std::list<std::string>& names,
                 std::list<std::string>& texts, TextOf textOf) {
        ids.clear();
        names.clear();
        texts.clear();
        auto* list = section.getlistobject<Entry>(4, 10, 0, 0, false);
        if (!list) return;
        for (Entry& entry : *list) {
            unsigned long clientId = 0;
            if (!clientOf(entry, clientId)) continue;
            ids.push_back(clientId);
            names.push_back(entry.getstring(2, 2));
            texts.push_back(textOf(entry));
        }
    }

    void database(FkMessageBase& section) {
        text(section, 1, 1, &Dm::getPreDbBkpProcess, "getPreDbBkpProcess", &Dm::setPreDbBkpProcess,
             "setPreDbBkpProcess");
        text(section, 2, 5, &Dm::getPostDbBkpProcess, "getPostDbBkpProcess", &Dm::setPostDbBkpProcess,
             "setPostDbBkpProcess");
        const UserAccessors dbUser = {&Dm::getUsePrePostDBUser,
                                      &Dm::setUsePrePostDBUser,
                                      "getUsePrePostDBUser",
                                      "setUsePrePostDBUser",
                                      0x53000530,
                                      0x53000533,
                                      &Dm::getPrePostDBBkpUserName,
                                      &Dm::getPrePostDBBkpUserPassword,
                                      &Dm::setPrePostDBBkpUserName,
                                      &Dm::setPrePostDBBkpUserPassword,
                                      "getPrePostDBBkpUserName",
                                      "setPrePostDBBkpUserName",
                                      "getPrePostDBBkpUserPassword",
                                      "setPrePostDBBkpUserPassword",
                                      0x53000535};
        user(section, 10, 16, 9, 15, dbUser);
        const struct {
            int pos, num;
            Getter<bool> get;
            PlainSetter<bool> set;
            const char *getName, *setName;
        } flags[] = {
            {4, 10, &Dm::getBackupDB, &Dm::setBackupDB, "getSkipDatabase", "setBackupDB"},
            {5, 11, &Dm::getBackupArchiveLog, &Dm::setBackupArchiveLog, "getBackupArchiveLog", "setBackupArchiveLog"},
            {6, 12, &Dm::getDeleteArchiveLog, &Dm::setDeleteArchiveLog, "getDeleteArchiveLog", "setDeleteArchiveLog"},
            {7, 13, &Dm::getControlFileBackup, &Dm::setControlFileBackup, "getControlFileBackup",
             "setControlFileBackup"},
            {8, 14, &Dm::getSpFileBackup, &Dm::setSpFileBackup, "getSpFileBackup", "setSpFileBackup"},
        };
        for (const auto& f : flags) flag(section, f.pos, f.num, f.get, f.getName, f.set, f.setName);
        value(section, 3, 9, &Dm::getBackupMode, "getBackupMode", &Dm::setBackupMode, "setBackupMode");
        if (FkMessageBase* client = section.getObjectAccessor(false, 11, 17); client && client->isSet(1))
            change(&Dm::getDBSqlClientId, "getDBSqlClientId", &Dm::setDBSqlClientId, "setDBSqlClientId",
                   static_cast<unsigned long>(client->getint64(1, 1)), Record::OldAndNew, kSettingChanged);
        value(section, 12, 18, &Dm::getDBNumberOfStreams, "getDBNumberOfStreams", &Dm::setDBNumberOfStreams,
              "setDBNumberOfStreams");
        value(section, 13, 19, &Dm::getDBVDTimeout, "getDBVDTimeout", &Dm::setDBVDTimeout, "setDBVDTimeout");
    }

    void storageSection(FkMessageBase& section) {
        value(section, 1, 1, &Dm::getStroragePolicyId, "getStroragePolicyId", &Dm::setStroragePolicyId,
              "setStroragePolicyId");
        value(section, 2, 2, &Dm::getDataBkpStream, "getDataBkpStream", &Dm::setDataBkpStream, "setDataBkpStream");
        value(section, 3, 3, &Dm::getLogBkpStream, "getLogBkpStream", &Dm::setLogBkpStream, "setLogBkpStream");
        value(section, 6, 6, &Dm::getDataThreshold, "getDataThreshold", &Dm::setDataThreshold, "setDataThreshold");
        flag(section, 5, 5, &Dm::getDataThresholdBool, "getDataThresholdBool", &Dm::setDataThresholdBool,
             "setDataThresholdBool");
        if (!section.isSet(4)) return;
        std::list<unsigned long> ids;
        std::list<int> counts;
        if (auto* list = section.getlistobject<Jov::SAClientStreams>(4, 4, 0, 0, false))
            for (Jov::SAClientStreams& entry : *list) {
                unsigned long clientId = 0;
                if (!clientOf(entry, clientId)) continue;
                ids.push_back(clientId);
                counts.push_back(static_cast<int>(entry.getint64(2, 2)));
            }
        keep(m_conf.setStreams(ids, counts, m_tran), "setStreams");
    }

    void addReferenceTimes() {
        for (int kind : {2, 1}) {
            BackupRefTime time(kind);
            keep(m_conf.addBackupTime(kind, time, m_tran), "addBackupTime");
        }
    }
};

}  // namespace

long EvSubClient::setDocumentumSubclientProperties(std::string& xml) {
    Jov::RegisterSubsystem();
    Jov::DocumentumSubclientProperties document;
    if (int rc = document.unserialize(xml)) {
        EvDebug::Error(kTag, "Unserialization failed with error code [%d] XmlStr[%zu bytes]", rc, xml.size());
        return rc;
    }
    auto* conf = dynamic_cast<DocumentumSubclient*>(returnSubclientConfByApptype(m_appType, m_backupSetId));
    if (!conf) {
        EvDebug::Error(kTag, "%s", "Failed lookup for documentumconf");
        return kEntityNotFound;
    }
    return DocumentumWriter(*this, *conf).run(document);
}
