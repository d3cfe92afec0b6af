#include "catalogue/Item.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr LegacyFrame<NoRecord> kSetClientProperties{"EvAppMgr::onMsgSetClientProperties", kStatusReply,
                                                     LegacySession::Checked};

constexpr long kClientChangeAlert = 3020, kClientChangeCondition = 7;
constexpr int kClientChangeOperation = 0x54000111, kClientEntity = 3;
constexpr int kClientParam = 0x550000CA;
constexpr unsigned long kJobPriorityEvent = 0x23000107, kProxyNotSet = 0x23000002;

// The header's client: its properties and its row.
struct TargetClient {
    ClientProperties properties{0};
    KZClient client;
};

// A stored setting as the request compares it; a flag is the number 0 or 1.
struct Setting {
    unsigned long number = 0;
    std::string text;
    bool operator==(const Setting& other) const { return number == other.number && text == other.text; }
};

enum class Kind { Number, Text, Flag };
enum class Order { OldNew, NewOld };
enum class AuditEntry {
    Values,  // the message with the two values
    Bare,    // the message with the comment's arguments
};

using Getter = int (*)(TargetClient&, Setting&);
using Setter = int (*)(TargetClient&, const Setting&);

// One compared item: read the stored value, and only when the request's
// value differs check the rights, write it, comment and audit the change.
struct ClientSetting {
    Item item;
    Kind kind;
    Getter get;
    Setter set;
    const char* label;
    const char* getterLogged;  // named in the line of a failing get; null: silent
    const char* setterLogged;  // named in the line of a failing set; null: silent
    unsigned long comment;     // the flags' comment when switched on
    unsigned long commentOff;  // a flag's comment when switched off; 0: one comment with both values
    bool zeroArgument;         // the flag comments carry the number 0
    int auditMessage;
    AuditEntry audit;
    Order order;
};

template <int (ClientProperties::*Get)(unsigned long&, void*)>
constexpr Getter numberGet =
    [](TargetClient& target, Setting& s) { return (target.properties.*Get)(s.number, nullptr); };
template <int (ClientProperties::*Put)(unsigned long, void*)>
constexpr Setter numberSet =
    [](TargetClient& target, const Setting& s) { return (target.properties.*Put)(s.number, nullptr); };
template <int (ClientProperties::*Get)(std::string&, void*)>
constexpr Getter textGet = [](TargetClient& target, Setting& s) { return (target.properties.*Get)(s.text, nullptr); };
template <int (ClientProperties::*Put)(const std::string&, void*)>
constexpr Setter textSet =
    [](TargetClient& target, const Setting& s) { return (target.properties.*Put)(s.text, nullptr); };
template <int (ClientProperties::*Is)(bool&, void*)>
constexpr Getter flagGet = [](TargetClient& target, Setting& s) {
    bool on = false;
    const int status = (target.properties.*Is)(on, nullptr);
    s.number = on ? 1 : 0;
    return status;
};
template <int (ClientProperties::*Put)(bool, void*)>
constexpr Setter flagSet =
    [](TargetClient& target, const Setting& s) { return (target.properties.*Put)(s.number != 0, nullptr); };

int getDescription(TargetClient& target, Setting& s) {
    const int status = target.client.lookup();
    return status ? status : target.client.getClientDescription(s.text);
}
int setDescription(TargetClient& target, const Setting& s) {
    const int status = target.client.setClientDescription(s.text);
    return status ? status : target.client.update();
}

using CP = ClientProperties;
using K = Kind;
using O = Order;
using A = AuditEntry;

const ClientSetting kSettings[] = {
    {Item::ClientDescription, K::Text, getDescription, setDescription, "Client Description", "getClientDescription",
     nullptr, 0x530000C0, 0, false, 0x5500021F, A::Values, O::OldNew},
    {Item::JobPriority, K::Number, numberGet<&CP::getPriority>, numberSet<&CP::setPriority>, "Client Job priority",
     nullptr, nullptr, 0x530000C2, 0, false, 0x55000221, A::Values, O::OldNew},
    {Item::PruneByPercentage, K::Number, numberGet<&CP::getDiskFullThreshold>, numberSet<&CP::setDiskFullThreshold>,
     "Prune job results by Percentage", "getDiskFullThreshold", nullptr, 0x530000C6, 0, false, 0x55000227, A::Values,
     O::NewOld},
    {Item::PruneByDays, K::Number, numberGet<&CP::getCacheAgingThreshold>, numberSet<&CP::setCacheAgingThreshold>,
     "Prune job results by days", "getCacheAgingThreshold", nullptr, 0x530000C7, 0, false, 0x55000227, A::Values,
     O::NewOld},
    {Item::CenteraResourceFile, K::Text, textGet<&CP::getResourceFilename>, textSet<&CP::setResourceFilename>,
     "Resource Filename", "getResourceFilename", nullptr, 0x530000C1, 0, false, 0x55000220, A::Values, O::OldNew},
    {Item::AltCachePartition, K::Text, textGet<&CP::getAltCachePartition>, textSet<&CP::setAltCachePartition>,
     "Client Alternate cache partition", nullptr, nullptr, 0x530000C9, 0, false, 0x5500022D, A::Values, O::OldNew},
    {Item::SharePointWebServiceUrl, K::Text, textGet<&CP::getSharePointWebServiceURL>,
     textSet<&CP::setSharePointWebServiceURL>, "Sharepoint Online Indexing WebServer", nullptr, nullptr, 0x5300034F, 0,
     false, 0x5300034F, A::Bare, O::OldNew},
    {Item::SharePointWebServiceUser, K::Text, textGet<&CP::getSharePointWebServiceUserName>,
     textSet<&CP::setSharePointWebServiceUserName>, "Sharepoint Online Indexing UserName", nullptr, nullptr, 0x53000350,
     0, false, 0x53000350, A::Bare, O::OldNew},
    {Item::SnapBackupsEnabled, K::Flag, flagGet<&CP::isSnapBackups>, flagSet<&CP::setSnapBackups>,
     "Snap Backups Enabled", "isSnapBackups", nullptr, 0x530001F0, 0x530001F1, true, 0x5500021E, A::Values, O::OldNew},
    {Item::ContentIndexingEnabled, K::Flag, flagGet<&CP::isContentIndexing>, flagSet<&CP::setContentIndexing>,
     "Content Indexing Enabled", "isContentIndexing", nullptr, 0x530001EE, 0x530001EF, true, 0x5500021D, A::Values,
     O::OldNew},
    {Item::CollectDelegateInfo, K::Flag, flagGet<&CP::isCollectDelegateInfoEnabled>,
     flagSet<&CP::setCollectDelegateInfoEnabled>, "Collect Delegate Information", "isCollectDelegateInfoEnabled",
     "setCollectDelegateInfoEnabled", 0x530001C2, 0x530001C3, false, 0x55000235, A::Values, O::OldNew},
    {Item::NoSingleInstance, K::Flag, flagGet<&CP::isDonotSingleInstanceEmailEnabled>,
     flagSet<&CP::setDonotSingleInstanceEmailEnabled>, "Do not Single Instance Email Messages",
     "isDonotSingleInstanceEmailEnabled", "setDonotSingleInstanceEmailEnabled", 0x530001C4, 0x530001C5, false,
     0x55000236, A::Values, O::OldNew},
    {Item::ClientArchived, K::Flag, flagGet<&CP::isClientArchived>, flagSet<&CP::setClientArchived>,
     "Set Client Archived", nullptr, nullptr, 0x53000408, 0x53000409, false, 0, A::Bare, O::OldNew},
};

// Items of the request that this server does not apply yet: a request that
// holds one is refused whole rather than half applied.
const Item kNotApplied[] = {
    Item::DataPipeInterface,
    Item::PatchLocation,
    Item::PatchLocationFlag,
    Item::ContentProxy,
    Item::SearchUrl,
    Item::WebServerForSearch,
    Item::SharePointWebServicePassword,
    Item::SharePointOnlineContentIndexing,
    Item::UpdateAgent,
    Item::NoPushRename,
    Item::PushedClientName,
    Item::PushedNetHostName,
    Item::PushedRarazizeHostName,
    Item::RecordedClientName,
    Item::RecordedNetHostName,
    Item::RecordedRarazizeHostName,
    Item::XmlText,
    Item::ProxyForExchange,
    Item::SnapEngine,
    Item::ProxyFsClient,
    Item::GlobalZoneHost,
    Item::SqlSpecialSubclientType,
    Item::CdrLogLocation,
    Item::ExchangeMiningToolPath,
    Item::WebServerForWebclient,
    Item::WebServiceUrlForWebclient,
    Item::Owners,
    Item::SharePointRbsClient,
};

const ClientSetting* findSetting(uint32_t id) {
    for (const ClientSetting& setting : kSettings)
        if (itemId(setting.item) == id) return &setting;
    return nullptr;
}

bool notApplied(uint32_t id) {
    return std::any_of(std::begin(kNotApplied), std::end(kNotApplied), [id](Item item) { return itemId(item) == id; });
}

// The request's value of a setting; texts end within the item.
Setting valueOf(Kind kind, const char* value, unsigned length) {
    Setting setting;
    if (kind == Kind::Text) {
        setting.text.assign(value, strnlen(value, length));
        return setting;
    }
    uint32_t number = 0;
    std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
    setting.number = kind == Kind::Flag ? (number != 0) : number;
    return setting;
}

template <class Sink>
void addValue(Sink& sink, Kind kind, const Setting& value) {
    if (kind == Kind::Text)
        sink << value.text.c_str();
    else
        sink << value.number;
}

// The working state of one request.
class ClientPropertyRequest {
public:
    ClientPropertyRequest(EvAppMgr& manager, LegacyCall& call) : m_manager(manager), m_call(call), m_audit(nullptr) {
        m_alert.setAlert(kClientChangeAlert, nullptr);
        m_alert.setCondition(kClientChangeCondition);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        m_audit.setGUIAuditOperation(kClientChangeOperation, static_cast<int>(call.userId()));
    }

    // Whether the request may run: every item applies here, and the header
    // comes before the items that change the client.
    bool acceptable() {
        unsigned id = 0, length = 0;
        bool named = false;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            if (notApplied(id)) {
                m_call.answerStatus(0, "Changing the client property of item [" + std::to_string(id) +
                                           "] is not available on this server.");
                return false;
            }
            if (id == itemId(Item::ClientHeader)) named = true;
            if (!named && (findSetting(id) || id == itemId(Item::ProxyHostName))) {
                m_call.answerStatus(0, "The client property request must name its client before it changes it.");
                return false;
            }
        }
        return true;
    }

    // Applies the items in arrival order; 100 when one ended the request.
    long apply() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::ClientHeader)) {
                readHeader(item, length);
            } else if (id == itemId(Item::ProxyHostName)) {
                if (!setProxyHostName(item, length)) return 100;
            } else if (const ClientSetting* setting = findSetting(id)) {
                if (!change(*setting, valueOf(setting->kind, item, length))) return 100;
            }
        }
        return 1;
    }

    // The collected alert and audit record, whatever ended the request.
    void finish() {
        if (m_alert.getEventMsgCount() > 0) m_alert.sendAlert(0, 0, 0);
        m_audit.SetEntityParam(kClientEntity, static_cast<int>(m_clientId));
        if (m_audit.numParam() > 1) m_audit.guiAudit(0);
    }

private:
    void readHeader(const char* value, unsigned length) {
        uint32_t header[2] = {};
        std::memcpy(header, value, std::min<size_t>(length, sizeof header));
        m_clientId = header[1];
        m_target.properties.setClientId(m_clientId);
        m_target.client = KZClient(header[0], header[1]);
        m_alert.setHalvornId(header[0], nullptr);
        m_alert.setClientId(header[1], nullptr);
        m_clientName.clear();
        if (m_target.client.lookup() == 0) m_target.client.getName(m_clientName);
        EvMessageContainer entry;
        entry.SetMessageID(kClientParam, true);
        entry << m_clientName.c_str();
        m_audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    }

    // The proxy host name, written as it comes (after a number); false when
    // the request ends.
    bool setProxyHostName(const char* value, unsigned length) {
        const std::string host = length > sizeof(uint32_t) ? valueOf(Kind::Text, value + 4, length - 4).text : "";
        if (m_manager.appTypeSetSecurityCheck(m_call.info(), &m_alert, m_call.tag(), "Proxy Host Name", nullptr) != 1)
            return false;
        if (const int failed = m_target.properties.setProxyHostName(host)) {
            m_call.event().Error(m_call.tag(), "Unable to unable to set proxy hostname. Return code[%x].",
                                 static_cast<unsigned>(failed));
            sendLegacyFailure(m_call.info(), m_call.event(), kProxyNotSet);
            return false;
        }
        return true;
    }

    // False when the rights check refused the change (and answered).
    bool change(const ClientSetting& setting, const Setting& wanted) {
        Setting stored;
        const int status = setting.get(m_target, stored);
        if (status != 0 && status != kEntityNotFound) {
            if (setting.getterLogged)
                m_call.event().Error(m_call.tag(), "Error [%d] returned from %s.", status, setting.getterLogged);
            return true;
        }
        if (stored == wanted) return true;
        if (m_manager.appTypeSetSecurityCheck(m_call.info(), &m_alert, m_call.tag(), setting.label, nullptr) != 1)
            return false;
        if (const int failed = setting.set(m_target, wanted)) {
            if (setting.setterLogged)
                m_call.event().Error(m_call.tag(), "Error [%d] returned from %s.", failed, setting.setterLogged);
            return true;
        }
        record(setting, stored, wanted);
        if (setting.item == Item::JobPriority) {
            m_call.event() << m_clientName.c_str() << wanted.number;
            m_call.event().InfoEvent(kJobPriorityEvent, 0, 0);
        }
        return true;
    }

    // The alert comment and the audit entry of a change made.
    void record(const ClientSetting& setting, const Setting& stored, const Setting& wanted) {
        const Setting& first = setting.order == Order::OldNew ? stored : wanted;
        const Setting& second = setting.order == Order::OldNew ? wanted : stored;
        const unsigned long comment =
            setting.commentOff != 0 && wanted.number == 0 ? setting.commentOff : setting.comment;
        EvMessageContainer entry;
        entry.SetMessageID(setting.audit == AuditEntry::Bare && setting.auditMessage == 0 ? static_cast<int>(comment)
                                                                                          : setting.auditMessage,
                           true);
        m_alert.SetComments(comment);
        if (setting.commentOff == 0) {
            addValue(m_alert, setting.kind, first);
            addValue(m_alert, setting.kind, second);
        } else if (setting.zeroArgument) {
            m_alert << 0;
        }
        if (setting.audit == AuditEntry::Values) {
            if (setting.kind == Kind::Text)
                m_audit.addGUIAuditParam(entry, 0, 0, first.text.c_str(), second.text.c_str());
            else
                m_audit.addGUIAuditParam(entry, static_cast<long>(first.number), static_cast<long>(second.number),
                                         nullptr, nullptr);
            return;
        }
        if (setting.commentOff == 0) {
            addValue(entry, setting.kind, first);
            addValue(entry, setting.kind, second);
        }
        m_audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    }

    EvAppMgr& m_manager;
    LegacyCall& m_call;
    TargetClient m_target;
    uint32_t m_clientId = 0;
    std::string m_clientName;
    EvAlertEx m_alert;
    EvGuiAudit m_audit;
};

}  // namespace

long EvAppMgr::onMsgSetClientProperties(void*, MessageInfo* info) {
    return runLegacyFrame(*this, kSetClientProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        call.event().DebugLvl(call.tag(), 7, "Has received [%d] elements.", static_cast<int>(info->itemCount()));
        ClientPropertyRequest request(*this, call);
        if (!request.acceptable()) return 100;
        const long result = request.apply();
        request.finish();
        return result;
    });
}
