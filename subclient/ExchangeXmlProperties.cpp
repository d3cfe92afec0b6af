// The Exchange agents' documents of subclient settings: the database
// availability group (selection kind, backup options and the databases with
// their servers, one property each) and the migration rules of the mailbox
// archivers.

#include "msg/Jov.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"

#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

// Each number serves twice in record(): as the comment of the alert and as the message of the
// audit record, so one change is reported under the same number in both places.
constexpr uint32_t kSelectionChanged = 0x53000378, kActiveCopyAdded = 0x53000379, kPassiveCopyAdded = 0x5300037A;
constexpr int kAutomatic = 1, kManual = 2;
// The backup option bits of fields 2, 3 and 4 of the DAG options.
constexpr int kOptionBits[] = {1, 2, 4};
// A database's property is its name followed by these four characters.
constexpr const char* kDatabaseSuffix = "0x12";

// Only the size of the document reaches the log, not its text.
void undecoded(const char* tag, int rc, const std::string& xml) {
    EvDebug::Error(tag, "Unserialization failed with error code [%d] XmlStr[%zu bytes]", rc, xml.size());
}

}  // namespace

// Works in three steps: selection kind, backup options, then the database properties. The first
// write that returns a code ends the call with kXmlFailed. Nothing is committed or rolled back
// here, so what earlier steps wrote through tran() is left to the owner of the transaction.
long EvSubClient::setDAGSubclientProperties(std::string& xml) {
    constexpr const char* tag = "EvSubClient::setDAGSubclientProperties";
    Jov::RegisterSubsystem();
    Jov::SubClientProps document;
    if (int rc = document.unserialize(xml)) {
        undecoded(tag, rc, xml);
        return kXmlFailed;
    }
    // A document without the options message asks for nothing, so it is done before the
    // configuration is even looked up.
    FkMessageBase* options = document.getObjectAccessor(false, 2, 2);
    if (!options) return kXmlDone;
    // The cast also gives null when the agent type has a configuration of another class, so such a
    // request stops here before any write.
    auto* conf = dynamic_cast<MsExchangeSubclient*>(returnSubclientConfByApptype(m_appType, m_backupSetId));
    if (!conf) {
        EvDebug::Error(tag, "Failed lookup for msexconf");
        return kXmlStopped;
    }
    std::string name;
    conf->getSubclientName(name);
    // Takes `name` by reference, so the name must be read before the first call. A container of
    // its own for each call keeps the parameters of one record out of the next.
    auto record = [&](uint32_t id) {
        m_alert.SetComments(id);
        m_alert << name.c_str();
        EvMessageContainer container;
        container.SetMessageID(static_cast<int>(id), true);
        container << name.c_str();
        m_audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    };

    // Only 1 means automatic; 2 and any other value count as manual. The stored kind has to be
    // read before the write below, because the record depends on the old value. `automatic` also
    // chooses the server field of each database further down.
    const bool automatic = options->getint64(1, 1) == kAutomatic;
    bool storedAutomatic = false;
    conf->isselectionTypeAutomatic(storedAutomatic, tran());
    if (int rc = conf->setAutomaticSelectionType(automatic, tran())) {
        EvDebug::Error(tag, "Error [%d] returned from setAutomaticSelectionType", rc);
        return kXmlFailed;
    }
    if ((storedAutomatic ? kAutomatic : kManual) != (automatic ? kAutomatic : kManual)) record(kSelectionChanged);

    int storedOptions = 0;
    if (int rc = conf->getDAGBackupOption(storedOptions, tran())) {
        EvDebug::Error(tag, "Error [%d] returned from getDAGBackupOption", rc);
        return kXmlFailed;
    }
    // Builds the full option word from scratch, so a zero field clears its bit. With fields 2 and
    // 4 nonzero and field 3 zero the result is 1 | 4 = 5, and a stored 5 then needs no write.
    int wantedOptions = 0;
    for (int field = 2; field <= 4; ++field)
        if (options->getint64(field, field) != 0) wantedOptions |= kOptionBits[field - 2];
    if (options->isSet(2) && !(storedOptions & kOptionBits[0])) record(kActiveCopyAdded);
    if (options->isSet(3) && !(storedOptions & kOptionBits[1])) record(kPassiveCopyAdded);
    if (wantedOptions != storedOptions)
        if (int rc = conf->setDAGBackupOption(wantedOptions, tran())) {
            EvDebug::Error(tag, "Error [%d] returned from setDAGBackupOption", rc);
            return kXmlFailed;
        }

    PropertiesList databases;
    std::set<std::string> named;
    // A null list leaves `named` empty, and the removal loop below then drops each stored property
    // of the database type.
    if (std::vector<FkMessageBase>* listed = options->getlistobject(5, 5, 0, 0, false))
        for (FkMessageBase& database : *listed) {
            // The database DB1 is kept under the name DB10x12. `named` holds this suffixed form
            // because the removal loop compares it with stored property names.
            const std::string property = database.getstring(1, 1) + kDatabaseSuffix;
            const std::string server = automatic ? database.getstring(2, 5) : database.getstring(3, 9);
            named.insert(property);
            ApplProperty stored(property, DAGDBProperty::kTypeCode, std::string(), 0);
            // A database already stored is carried over from its stored property and only its
            // server is replaced. A name that is not found, or that belongs to a property of
            // another type, gets a new one.
            if (conf->getProperty(stored, tran()) == 0 && stored.getType() == DAGDBProperty::kTypeCode) {
                DAGDBProperty known(stored);
                if (known.getAssociatedServer() != server) known.setAssociatedServer(server);
                databases.add(known);
            } else {
                databases.add(DAGDBProperty(property, server));
            }
        }
    PropertiesList all;
    conf->getProperties(all, tran());
    // Removes what the document no longer names; the type test spares the subclient's other
    // properties. With A and B stored and B and C in the document, A is removed here and B and C
    // are written afterwards.
    for (const ApplProperty* property : all)
        if (property->getType() == DAGDBProperty::kTypeCode && !named.count(property->getName()))
            if (int rc = conf->removeProperty(property->getName(), tran())) {
                EvDebug::Error(tag, "Error [%d] returned from removeProperty", rc);
                return kXmlFailed;
            }
    if (int rc = conf->setProperties(databases, tran())) {
        EvDebug::Error(tag, "Error [%d] returned from setProperties", rc);
        return kXmlFailed;
    }
    return kXmlDone;
}

long EvSubClient::setExchangeMigSubclientProperties(std::string& xml) {
    constexpr const char* tag = "EvSubClient::setExchangeMigSubclientProperties";
    Jov::RegisterSubsystem();
    Jov::ExchangeMigRules document;
    if (int rc = document.unserialize(xml)) {
        undecoded(tag, rc, xml);
        return kXmlFailed;
    }
    auto* conf = dynamic_cast<MsExchangeSubclient*>(returnSubclientConfByApptype(m_appType, m_backupSetId));
    if (!conf) {
        EvDebug::Error(tag, "Failed lookup for msxarcconf");
        return kXmlStopped;
    }
    // Without a rule list the stored rules stay as they are. Otherwise the whole list goes over in
    // one call; nothing is merged with the stored rules here.
    std::vector<std::string>* rules = document.getliststring(1, 1, 0, 0, false);
    if (!rules) return kXmlDone;
    if (int rc = conf->setArchiverRules(std::list<std::string>(rules->begin(), rules->end()), tran())) {
        EvDebug::Error(tag, "Error [%d] returned from setArchiverRules", rc);
        return kXmlFailed;
    }
    return kXmlDone;
}
