/*
 * Applies a request that changes the properties of a client. The request is walked twice: the
 * first pass checks that a header naming the client comes before the changes, the second applies
 * the items in arrival order. Most items are rows of a table handled by one shared routine that
 * reads, compares, checks the right, stores and records; a few have steps of their own. The
 * settings document, the log location and the rename wait until the walk is over. Alert comments
 * and audit entries collect along the way and are sent once at the end, even when an item ended
 * the request early.
 */
#include "catalogue/items/ClientPropertyRequest.h"
#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/Qr8UpdateWBAClientOwners.h"
#include "catalogue/OsId.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/deletion/ClientRegistryKeys.h"
#include "entity/deletion/ClientRename.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/ItemValues.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "msg/EVGui.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/services/KZFLRClientApi.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr auto kSetClientProperties =
    LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgSetClientProperties").checksSession();

constexpr long kClientChangeAlert = 3020, kClientChangeCondition = 7;
constexpr int kClientChangeOperation = 0x54000111, kClientEntity = 3;
constexpr int kClientParam = 0x550000CA;
constexpr unsigned long kOnText = 0x53000195, kOffText = 0x53000196;
constexpr unsigned long kPasswordChanged = 0x53000351, kOwnersChanged = 0x53000389;
constexpr unsigned long kLogLocationChanged = 0x530000CA;
constexpr int kLogLocationAudit = 0x55000237;
constexpr uint64_t kClientPropertiesChanged = 0x1000000000000ULL;
constexpr unsigned long kServerClient = 2;  // the Rarazize server's own client
constexpr int kOsWithoutRegistry = 3;       // a system that keeps no registry keys
constexpr int kStoredPasswordForm = 5;
constexpr size_t kOnOffTextSize = 100;

// The header's client: its properties and its row.
struct TargetClient {
    // Both members must stand for the same client. readHeader sets them together, and a table
    // row's getter and setter use whichever of the two holds their value.
    ClientProperties properties{0};
    KZClient client;
};

// A setting as the request and the store hold it.
struct Setting {
    // Number kinds fill this member, with a flag held as 0 or 1, and text kinds fill the text.
    // Kinds that carry both fill both from the request, but just one of the two is compared with
    // the stored value.
    unsigned long number = 0;
    std::string text;
};

// How an item carries its value.
enum class Kind {
    Number,
    Flag,
    Text,
    TextAfterNumber,  // a number (a selector, or not read), then the compared text
    // A request that differs in the name alone is no change, because the number decides. The name
    // merely saves shownText a lookup.
    NumberWithText,   // a compared number, then the name of what it numbers
};
// How a value appears in comments and audit texts.
enum class Shown { Value, ClientName, AgentClientName, OnOffText };
enum class Comment {
    Values,     // the two values
    OnOff,      // a comment for on and one for off, without arguments
    OnOffZero,  // the same with the number 0
};
// Texts and Numbers send the row's auditMessage with the two values as separate parameters. Bare
// sends the id of the alert comment instead, with the values streamed into the message itself, so
// such rows leave auditMessage at 0.
enum class Audit {
    Texts,
    Numbers,  // numbers and flags
    Bare,     // the comment's message with the comment's arguments
};
// A setting that cannot be stored ends the request; what the items before
// it stored stays, with its alert comments and audit entries.
enum class OnFailure {
    // apply returns 0 for this form, and failure sends no answer itself.
    EndWithZero,  // the dispatcher answers
    // failure sends failureAnswer and apply returns 100, so a row using this form must supply an
    // answer.
    EndAnswered,  // with the setting's own answer
};
// What a step tells apply: Go moves on to the next item, End makes the request's result 100 and
// EndWithZero makes it 0.
enum class Outcome { Go, End, EndWithZero };

using Getter = int (*)(TargetClient&, Setting&);
using Setter = int (*)(TargetClient&, const Setting&, void* tran);

// This one test settles three things together: which half of a setting is compared, how its value
// is shown, and whether a row's audit entry defaults to texts or to numbers.
bool comparedAsText(Kind kind) { return kind == Kind::Text || kind == Kind::TextAfterNumber; }

// One compared item: read the stored value, and only when the request's
// value differs check the rights, write it, comment and audit the change.
struct ClientSetting {
    ItemId item;
    Kind kind;
    Getter get;
    Setter set;
    const char* label;
    unsigned long comment;               // the comment when switched on
    int auditMessage;                    // unused by bare entries
    // Compared with the number at the start of the item's value, so several rows can share an item
    // id. The three SearchUrl rows use 0, 1 and 2.
    long selector = -1;                  // the number that picks this setting among its item's; -1: any
    const char* getterLogged = nullptr;  // named in the line of a failing get; null: silent
    // Used as the format of the log call, with the status and then the selector as int arguments.
    // A line may therefore hold at most two %d, in that order. The SearchUrl lines use both: a
    // status of 5 for the administrator's URL prints 5 and 2.
    const char* failureLine = nullptr;   // the line of a failing set (status, selector); null: a line naming the label
    OnFailure onFailure = OnFailure::EndWithZero;
    unsigned long failureAnswer = 0;
    Comment commentForm = Comment::Values;
    unsigned long commentOff = 0;
    Shown shown = Shown::Value;
    bool newFirst = false;
    // Worked out from kind, which is declared earlier and so already has its value. names may then
    // turn Numbers into Texts, and audited replaces whatever stands here.
    Audit audit = comparedAsText(kind) ? Audit::Texts : Audit::Numbers;
    bool ownTransaction = false;
    unsigned long event = 0;              // raised with the client and the new value
    const char* processedName = nullptr;  // named in the line of a set made

    // This and the modifiers below return a changed copy and leave the original alone, so a row
    // can be written as one chained expression in a const table. A result that is not used has no
    // effect.
    ClientSetting logged(const char* getter) const {
        return with([&](ClientSetting& s) { s.getterLogged = getter; });
    }
    // A row that does not call this still ends the request with 0 when its set fails, and logs a
    // line made from its label. The answer matters only together with EndAnswered.
    ClientSetting failing(OnFailure how, const char* line, unsigned long answer = 0) const {
        return with([&](ClientSetting& s) {
            s.onFailure = how;
            s.failureLine = line;
            s.failureAnswer = answer;
        });
    }
    // The wanted value picks the message: non-zero uses comment, zero uses commentOff. A row with
    // an on/off form therefore needs both ids.
    ClientSetting onOff(unsigned long off, Comment form = Comment::OnOff) const {
        return with([&](ClientSetting& s) {
            s.commentForm = form;
            s.commentOff = off;
        });
    }
    // A client name is text, so a row audited as numbers moves to texts. On/off text leaves the
    // audit alone: PatchLocationFlag shows words in its alert comment but audits 0 and 1. The
    // order of the chain counts, since an audited call placed after this one wins, while a Bare
    // form set before it is kept.
    ClientSetting names(Shown how) const {
        return with([&](ClientSetting& s) {
            s.shown = how;
            if (how != Shown::OnOffText && s.audit == Audit::Numbers) s.audit = Audit::Texts;
        });
    }
    ClientSetting newBeforeOld() const {
        return with([](ClientSetting& s) { s.newFirst = true; });
    }
    ClientSetting audited(Audit form) const {
        return with([&](ClientSetting& s) { s.audit = form; });
    }
    ClientSetting picked(long number) const {
        return with([&](ClientSetting& s) { s.selector = number; });
    }
    ClientSetting inOwnTransaction() const {
        return with([](ClientSetting& s) { s.ownTransaction = true; });
    }
    // The event goes out after a successful set, with the client's name as its first argument and
    // the new value as its second.
    ClientSetting raising(unsigned long id) const {
        return with([&](ClientSetting& s) { s.event = id; });
    }
    ClientSetting processed(const char* name) const {
        return with([&](ClientSetting& s) { s.processedName = name; });
    }

private:
    template <class Change>
    ClientSetting with(Change change) const {
        ClientSetting copy = *this;
        change(copy);
        return copy;
    }
};

ClientSetting row(ItemId item, Kind kind, Getter get, Setter set, const char* label, unsigned long comment,
                  int auditMessage) {
    // Aggregate initialisation fills the first seven members by position and leaves the rest to
    // their defaults. A member inserted among those seven, or a change of their order, would shift
    // the values of the whole table.
    return ClientSetting{item, kind, get, set, label, comment, auditMessage};
}

// The templates from here to flagSet turn a member function of ClientProperties into a plain
// function pointer, which a lambda without captures converts to. That lets the table stay simple
// data. Getters pass null as their last argument, while setters hand on the transaction they are
// given, which is null for rows without one of their own.
template <int (ClientProperties::*Get)(unsigned long&, void*)>
constexpr Getter numberGet =
    [](TargetClient& target, Setting& s) { return (target.properties.*Get)(s.number, nullptr); };
template <int (ClientProperties::*Put)(unsigned long, void*)>
constexpr Setter numberSet =
    [](TargetClient& target, const Setting& s, void* tran) { return (target.properties.*Put)(s.number, tran); };
template <int (ClientProperties::*Get)(std::string&, void*)>
constexpr Getter textGet = [](TargetClient& target, Setting& s) { return (target.properties.*Get)(s.text, nullptr); };
template <int (ClientProperties::*Put)(const std::string&, void*)>
constexpr Setter textSet =
    [](TargetClient& target, const Setting& s, void* tran) { return (target.properties.*Put)(s.text, tran); };
template <int (ClientProperties::*Is)(bool&, void*)>
constexpr Getter flagGet = [](TargetClient& target, Setting& s) {
    // Starts as off, so a getter that finds nothing and leaves the variable untouched reads as a
    // stored 0.
    bool on = false;
    const int status = (target.properties.*Is)(on, nullptr);
    s.number = on ? 1 : 0;
    return status;
};
template <int (ClientProperties::*Put)(bool, void*)>
constexpr Setter flagSet =
    [](TargetClient& target, const Setting& s, void* tran) { return (target.properties.*Put)(s.number != 0, tran); };

// The description belongs to the client's row and not to its properties, so the row is looked up
// first. A lookup that fails gives its status as the getter's own, and change then treats it like
// that of any other getter.
int getDescription(TargetClient& target, Setting& s) {
    const int status = target.client.lookup();
    return status ? status : target.client.getClientDescription(s.text);
}
// Changes the text on the row object and then writes the row with update. It relies on the lookup
// that getDescription made just before, within the same change. The transaction argument is
// ignored, so marking this row inOwnTransaction would not bring the write into that transaction.
int setDescription(TargetClient& target, const Setting& s, void*) {
    const int status = target.client.setClientDescription(s.text);
    return status ? status : target.client.update();
}

using CP = ClientProperties;
using K = Kind;
using F = OnFailure;

// Adding a row is enough to support a plain setting: findSetting then finds it, and isTableItem
// makes acceptable demand a header before it. Order matters just among rows with the same item id,
// where the first match is taken, so a row without a selector must not stand before rows that have
// one.
const ClientSetting kSettings[] = {
    row(Item::ClientDescription, K::Text, getDescription, setDescription, "Client Description", 0x530000C0, 0x5500021F)
        .logged("getClientDescription"),
    row(Item::DataPipeInterface, K::TextAfterNumber, textGet<&CP::getDataPipeInterface>,
        textSet<&CP::setDataPipeInterface>, "Default Network Interface", 0x530000C8, 0x530000C8)
        .failing(F::EndWithZero, "Can not set default data pipe interface\n"),
    row(Item::PatchLocation, K::Text, textGet<&CP::getPatchLocalLocation>, textSet<&CP::setPatchLocalLocation>,
        "Patch Local Location", 0x530000C3, 0x55000224)
        .logged("getPatchLocalLocation")
        .failing(F::EndWithZero, "Error [%d] returned from setPatchLocalLocation."),
    row(Item::PatchLocationFlag, K::Flag, flagGet<&CP::getPatchLocationFlag>, flagSet<&CP::setPatchLocationFlag>,
        "Patch Location flag", 0x530000C4, 0x55000223)
        .logged("getPatchLocationFlag")
        .names(Shown::OnOffText)
        .failing(F::EndWithZero, "Error [%d] returned from setPatchLocationFlag."),
    row(Item::ContentProxy, K::Number, numberGet<&CP::getProxyForContentSearching>,
        numberSet<&CP::setProxyForContentSearching>, "Proxy Client For Content Search", 0x530000C5, 0x55000225)
        .logged("getProxyForContentSearching")
        .names(Shown::ClientName)
        .newBeforeOld(),
    row(Item::SearchUrl, K::TextAfterNumber, textGet<&CP::getComplianceSearchURL>, textSet<&CP::setComplianceSearchURL>,
        "URL for Compliance Search", 0x530001C6, 0x5500022E)
        .picked(0)
        .failing(F::EndWithZero, "Error [%d] when trying to set WebServer Search URL for [%d] "),
    row(Item::SearchUrl, K::TextAfterNumber, textGet<&CP::getEndUserSearchURL>, textSet<&CP::setEndUserSearchURL>,
        "URL for End-User Search", 0x530001C7, 0x5500022F)
        .picked(1)
        .failing(F::EndWithZero, "Error [%d] when trying to set WebServer Search URL for [%d] "),
    row(Item::SearchUrl, K::TextAfterNumber, textGet<&CP::getAdminURL>, textSet<&CP::setAdminURL>,
        "URL for Administrator", 0x530001C8, 0x55000230)
        .picked(2)
        .failing(F::EndWithZero, "Error [%d] when trying to set WebServer Search URL for [%d] "),
    row(Item::WebServerForSearch, K::Number, numberGet<&CP::getWebServerForSearch>,
        numberSet<&CP::setWebServerForSearch>, "Web Server For Search", 0x530000C5, 0x55000232)
        .names(Shown::ClientName)
        .failing(F::EndAnswered,
                 "Unable to unable to set Web Server to use for Search, setWebServerForSearch return code [%d].",
                 Msg::GUIMSG_INTERNALERROR),
    row(Item::SharePointWebServiceUrl, K::Text, textGet<&CP::getSharePointWebServiceURL>,
        textSet<&CP::setSharePointWebServiceURL>, "Sharepoint Online Indexing WebServer", 0x5300034F, 0)
        .audited(Audit::Bare),
    row(Item::SharePointWebServiceUser, K::Text, textGet<&CP::getSharePointWebServiceUserName>,
        textSet<&CP::setSharePointWebServiceUserName>, "Sharepoint Online Indexing UserName", 0x53000350, 0)
        .audited(Audit::Bare),
    row(Item::SharePointOnlineContentIndexing, K::Flag, flagGet<&CP::isSharePointOnlineContentIndexingEnabled>,
        flagSet<&CP::setSharePointOnlineContentIndexingEnabled>, "Content Indexing Enabled", 0x5300034D, 0)
        .logged("isContentIndexing")
        .onOff(0x5300034E, Comment::OnOffZero)
        .audited(Audit::Bare)
        .inOwnTransaction()
        .failing(F::EndAnswered, "Failed to set [OnlineContentIndexingEnabled] prop", Msg::ClientPropertiesNotSet),
    row(Item::UpdateAgent, K::Number, numberGet<&CP::getUpdateCacheAgentId>, numberSet<&CP::setUpdateCacheAgentId>,
        "Update Agent Id", 0x530001C1, 0x55000222)
        .names(Shown::AgentClientName)
        .raising(Msg::ClientTakesUpdatesFrom),
    row(Item::JobPriority, K::Number, numberGet<&CP::getPriority>, numberSet<&CP::setPriority>, "Client Job priority",
        0x530000C2, 0x55000221)
        .raising(Msg::JobPrioritySet),
    row(Item::PruneByPercentage, K::Number, numberGet<&CP::getDiskFullThreshold>, numberSet<&CP::setDiskFullThreshold>,
        "Prune job results by Percentage", 0x530000C6, 0x55000227)
        .logged("getDiskFullThreshold")
        .newBeforeOld(),
    row(Item::PruneByDays, K::Number, numberGet<&CP::getCacheAgingThreshold>, numberSet<&CP::setCacheAgingThreshold>,
        "Prune job results by days", 0x530000C7, 0x55000227)
        .logged("getCacheAgingThreshold")
        .newBeforeOld(),
    row(Item::CenteraResourceFile, K::Text, textGet<&CP::getResourceFilename>, textSet<&CP::setResourceFilename>,
        "Resource Filename", 0x530000C1, 0x55000220)
        .logged("getResourceFilename"),
    row(Item::ProxyForExchange, K::Number, numberGet<&CP::getProxyForExchange>, numberSet<&CP::setProxyForExchange>,
        "Proxy for Exchange", 0x5300030F, 0x55000231)
        .logged("getProxyForExchange")
        .names(Shown::ClientName)
        .failing(F::EndWithZero, "Error [%d] returned from setProxyForExchange."),
    row(Item::SnapEngine, K::Number, numberGet<&CP::getSnapShotEngine>, numberSet<&CP::setSnapShotEngine>,
        "Snap Shot Engine", 0x53000152, 0x55000233)
        .logged("getSnapShotEngine")
        .audited(Audit::Texts)
        .failing(F::EndWithZero, "Error [%d] returned from setSnapShotEngine."),
    row(Item::ProxyFsClient, K::Number, numberGet<&CP::getProxyFSClientId>, numberSet<&CP::setProxyFSClientId>,
        "Proxy Client For File System Client", 0x530001BE, 0x55000226)
        .logged("getProxyFSClientId")
        .names(Shown::ClientName)
        .newBeforeOld(),
    row(Item::GlobalZoneHost, K::Number, numberGet<&CP::getGlobalZoneHost>, numberSet<&CP::setGlobalZoneHost>,
        "Global Zone Host", 0x53000359, 0x5500024A)
        .logged("getGlobalZoneHost")
        .names(Shown::ClientName)
        .failing(F::EndWithZero, "Error [%d] returned from setGlobalZoneHost."),
    row(Item::ClientArchived, K::Flag, flagGet<&CP::isClientArchived>, flagSet<&CP::setClientArchived>,
        "Set Client Archived", 0x53000408, 0)
        .onOff(0x53000409)
        .audited(Audit::Bare),
    row(Item::AltCachePartition, K::Text, textGet<&CP::getAltCachePartition>, textSet<&CP::setAltCachePartition>,
        "Client Alternate cache partition", 0x530000C9, 0x5500022D),
    row(Item::SqlSpecialSubclientType, K::Number, numberGet<&CP::getSQLSpecialSubclientType>,
        numberSet<&CP::setSQLSpecialSubclientType>, "SQL Special Subclient Type", 0x530005AF, 0)
        .audited(Audit::Bare)
        .failing(F::EndWithZero, "Unable to setSQLSpecialSubclientType , error [%d]")
        .processed("SQL_SPECIAL_SUBCLIENT_TYPE_ITEM"),
    row(Item::SnapBackupsEnabled, K::Flag, flagGet<&CP::isSnapBackups>, flagSet<&CP::setSnapBackups>,
        "Snap Backups Enabled", 0x530001F0, 0x5500021E)
        .logged("isSnapBackups")
        .onOff(0x530001F1, Comment::OnOffZero),
    row(Item::ExchangeMiningToolPath, K::Text, textGet<&CP::getExchangeMiningToolPath>,
        textSet<&CP::setExchangeMiningToolPath>, "Exchange Mining Tool path", 0x53000152, 0x55000234)
        .logged("getExchangeMiningToolPath")
        .failing(F::EndWithZero, "Error [%d] in setExchangeMiningToolPath()"),
    row(Item::ContentIndexingEnabled, K::Flag, flagGet<&CP::isContentIndexing>, flagSet<&CP::setContentIndexing>,
        "Content Indexing Enabled", 0x530001EE, 0x5500021D)
        .logged("isContentIndexing")
        .onOff(0x530001EF, Comment::OnOffZero),
    row(Item::CollectDelegateInfo, K::Flag, flagGet<&CP::isCollectDelegateInfoEnabled>,
        flagSet<&CP::setCollectDelegateInfoEnabled>, "Collect Delegate Information", 0x530001C2, 0x55000235)
        .logged("isCollectDelegateInfoEnabled")
        .onOff(0x530001C3)
        .failing(F::EndWithZero, "Error [%d] returned from setCollectDelegateInfoEnabled."),
    row(Item::NoSingleInstance, K::Flag, flagGet<&CP::isDonotSingleInstanceEmailEnabled>,
        flagSet<&CP::setDonotSingleInstanceEmailEnabled>, "Do not Single Instance Email Messages", 0x530001C4,
        0x55000236)
        .logged("isDonotSingleInstanceEmailEnabled")
        .onOff(0x530001C5)
        .failing(F::EndWithZero, "Error [%d] returned from setDonotSingleInstanceEmailEnabled."),
    row(Item::WebServerForWebclient, K::Text, textGet<&CP::getWebServerHostNameForWebclient>,
        textSet<&CP::setWebServerHostNameForWebclient>, "Set Webserver For Webclient", 0x53000376, 0)
        .audited(Audit::Bare),
    row(Item::WebServiceUrlForWebclient, K::Text, textGet<&CP::getWebServiceUrlForWebclient>,
        textSet<&CP::setWebServiceUrlForWebclient>, "Set Webservice URL For Webclient", 0x53000377, 0)
        .audited(Audit::Bare),
    row(Item::SharePointRbsClient, K::NumberWithText, numberGet<&CP::getSharepointRBSClientId>,
        numberSet<&CP::setSharepointRBSClientId>, "Sharepoint RBS Store Client Id", 0x5500042D, 0)
        .names(Shown::ClientName)
        .audited(Audit::Bare)
        .failing(F::EndWithZero, "Unable to setSharepointRBSClientId , error [%d]")
        .processed("SHAREPOINT_RBS_STORE_CLIENT"),
};

// Items applied by steps of their own rather than by the table.
const ItemId kOwnSteps[] = {Item::ProxyHostName, Item::SharePointWebServicePassword, Item::Owners, Item::XmlText,
                            Item::CdrLogLocation};

bool isOneOf(uint32_t id, const ItemId* begin, const ItemId* end) {
    return std::any_of(begin, end, [id](ItemId item) { return itemId(item) == id; });
}

// The request's value of a setting of that kind.
Setting valueOf(Kind kind, const char* value, unsigned length) {
    Setting setting;
    // Plain text takes up the whole value. The other kinds start with a number, which is read
    // first, and two of them have text after it.
    if (kind == Kind::Text) {
        setting.text = itemText(value, length);
        return setting;
    }
    setting.number = itemNumber(value, length);
    // Any non-zero number means on. A request with 5 becomes 1, equals the 1 that flagGet gives
    // for a stored true, and so counts as no change.
    if (kind == Kind::Flag) setting.number = setting.number != 0;
    if (kind == Kind::TextAfterNumber || kind == Kind::NumberWithText)
        setting.text = itemTextAfterNumber(value, length);
    return setting;
}

// The setting an item changes: the row of its id, and of its selector where
// its rows have one; null when none.
const ClientSetting* findSetting(uint32_t id, const char* value, unsigned length) {
    for (const ClientSetting& setting : kSettings) {
        if (itemId(setting.item) != id) continue;
        // For SearchUrl with selector 1, the row picked by 0 is passed over and the end-user row
        // is returned. With selector 7 no row fits, the result is null, and apply goes on without
        // changing anything.
        if (setting.selector < 0 || static_cast<long>(itemNumber(value, length)) == setting.selector) return &setting;
    }
    return nullptr;
}

// Looks at the id alone, unlike findSetting. A SearchUrl item with a selector that no row has
// still needs the header before it.
bool isTableItem(uint32_t id) {
    return std::any_of(std::begin(kSettings), std::end(kSettings),
                       [id](const ClientSetting& setting) { return itemId(setting.item) == id; });
}

std::string clientName(unsigned long clientId) {
    // The buffer starts zeroed, so a lookup that writes nothing gives an empty name.
    char name[256] = {};
    EvExternal(0).getClientName(static_cast<int>(clientId), name);
    return name;
}

// The client that hosts an update agent: the server's own below 1, else
// the client of the agent's row (0 when there is none).
unsigned long agentClient(unsigned long agentId) {
    // The id is held unsigned, and the cast makes a negative one show as such: an id stored as -1
    // is then below 1 like 0 is, and does not pass for a huge positive number.
    if (static_cast<long>(agentId) < 1) return kServerClient;
    GetPatchUpdateAgentInfo query(nullptr);
    query.setValues(static_cast<int>(agentId), 0);
    return getOneRow(&query, false, -1, 0) == 0 ? static_cast<unsigned long>(query.getDataPtr()->clientId) : 0;
}

// A value as comments and audit texts show it.
std::string shownText(const ClientSetting& setting, const Setting& value) {
    switch (setting.shown) {
    // A name that came with the request, as SharePointRbsClient items can bring, is used as it is.
    // A stored setting holds just the number, so its name is looked up.
    case Shown::ClientName: return value.text.empty() ? clientName(value.number) : value.text;
    case Shown::AgentClientName: return clientName(agentClient(value.number));
    case Shown::OnOffText: {
        char text[kOnOffTextSize] = {};
        EvEvent().evPrintf(value.number ? kOnText : kOffText, text, sizeof text);
        return text;
    }
    case Shown::Value: break;
    }
    return comparedAsText(setting.kind) ? value.text : std::to_string(value.number);
}

// A client id shown by name is not streamed as a number although it is compared as one, so this
// asks about the display as well as the kind.
bool shownAsNumber(const ClientSetting& setting) {
    return setting.shown == Shown::Value && !comparedAsText(setting.kind);
}

template <class Sink>
void addShown(Sink& sink, const ClientSetting& setting, const Setting& value) {
    if (shownAsNumber(setting))
        sink << value.number;
    else
        sink << shownText(setting, value).c_str();
}

// Compares just the half that the getter fills. A stored search URL has no selector and a stored
// client id has no name, so comparing both halves would report a change on each request.
bool same(const ClientSetting& setting, const Setting& stored, const Setting& wanted) {
    return comparedAsText(setting.kind) ? stored.text == wanted.text : stored.number == wanted.number;
}

// The working state of one request.
class ClientPropertyRequest {
public:
    ClientPropertyRequest(EntitySettingHandlers& manager, LegacyCall& call)
        : m_manager(manager), m_call(call), m_audit(nullptr), m_rename(call, m_alert, m_audit) {
        // One alert and one audit record serve the whole request. The parts that depend on the
        // user are set here, and those that depend on the client follow when readHeader meets the
        // header.
        m_alert.setAlert(kClientChangeAlert, nullptr);
        m_alert.setCondition(kClientChangeCondition);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        m_audit.setGUIAuditOperation(kClientChangeOperation, static_cast<int>(call.userId()));
    }

    // Whether the request may run: the header comes before the items that
    // change the client, and a rename names the header's client.
    bool acceptable() {
        unsigned id = 0, length = 0;
        bool named = false;
        uint32_t headerClient = 0;
        // This pass changes nothing in the store, so a request refused here leaves the client as
        // it was. If the checks were made while applying, the items before the bad one would
        // already be stored.
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::ClientHeader)) {
                named = true;
                // The header holds two 32-bit numbers and the client is the second: the header {2,
                // 9} gives 9. A header of four bytes or fewer has no second number and gives 0,
                // the same id that readHeader would take from it.
                headerClient =
                    length > sizeof(uint32_t) ? itemNumber(item + sizeof(uint32_t), length - sizeof(uint32_t)) : 0;
            }
            // Keep this in step with apply. An item that gets its own step there must also be
            // listed in kOwnSteps, or it could arrive before the header and be applied to client
            // 0.
            const bool changing = isTableItem(id) || isOneOf(id, std::begin(kOwnSteps), std::end(kOwnSteps)) ||
                                  ClientRename::carriesName(id);
            if (!named && changing) {
                m_call.answerStatus(0, "The client property request must name its client before it changes it.");
                return false;
            }
            // The number at the start of a rename item must equal the client of the nearest header
            // before it. After the header {2, 9}, a rename for client 12 is refused.
            if (ClientRename::carriesName(id) && itemNumber(item, length) != headerClient) {
                m_call.answerStatus(0, "The client property request can rename only the client it names.");
                return false;
            }
        }
        return true;
    }

    // Applies the items in arrival order: 1, or 100 or 0 when one ended the request.
    long apply() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            Outcome outcome = Outcome::Go;
            // Items with a step of their own are tested first, then the rename may claim the item,
            // and the table comes last. An item that none of them knows leaves the outcome at Go
            // and is passed over.
            if (id == itemId(Item::ClientHeader))
                readHeader(item, length);
            else if (id == itemId(Item::ProxyHostName))
                outcome = setProxyHostName(itemTextAfterNumber(item, length));
            else if (id == itemId(Item::SharePointWebServicePassword))
                outcome = changePassword(item, length);
            else if (id == itemId(Item::Owners))
                outcome = setOwners(itemText(item, length));
            else if (id == itemId(Item::XmlText))
                appendSettings(itemText(item, length));
            else if (id == itemId(Item::CdrLogLocation))
                outcome = noteLogLocation(itemText(item, length));
            else if (m_rename.note(id, item, length))
                continue;
            else if (const ClientSetting* setting = findSetting(id, item, length))
                outcome = change(*setting, valueOf(setting->kind, item, length));
            if (outcome == Outcome::End) return 100;
            if (outcome == Outcome::EndWithZero) return 0;
        }
        // The parts of the document may come in several items, so it is complete only after the
        // walk. Ending here skips the log location and the rename, while the items already stored
        // stay stored.
        if (!m_settingsXml.empty() && applySettings() == Outcome::End) return 100;
        if (m_logLocationPending && applyLogLocation() == Outcome::End) return 100;
        // Runs last and also when no rename item came, and its return value becomes the result of
        // the whole request.
        return m_rename.apply(m_halvornId, m_clientId, m_clientName);
    }

    // The collected alert and audit record, whatever ended the request.
    void finish() {
        // An alert that gathered no comments is not sent, so a request in which each value equals
        // the stored one raises none.
        if (m_alert.getEventMsgCount() > 0) m_alert.sendAlert(0, 0, 0);
        m_audit.SetEntityParam(kClientEntity, static_cast<int>(m_clientId));
        // readHeader already added one parameter, the client's name. With a single header, a count
        // of 1 therefore means that nothing was audited, and 2 or more that the name is followed
        // by at least one change.
        if (m_audit.numParam() > 1) m_audit.guiAudit(0);
    }

private:
    void readHeader(const char* value, unsigned length) {
        // The array is zeroed and the copy bounded. A header shorter than eight bytes leaves the
        // missing part 0, and bytes beyond the eighth are ignored.
        uint32_t header[2] = {};
        std::memcpy(header, value, std::min<size_t>(length, sizeof header));
        m_halvornId = header[0];
        m_clientId = header[1];
        // From here on, table items read and write this client. A further header in the same
        // request would switch the items after it to another one.
        m_target.properties.setClientId(m_clientId);
        m_target.client = KZClient(header[0], header[1]);
        m_alert.setHalvornId(header[0], nullptr);
        m_alert.setClientId(header[1], nullptr);
        // Cleared first, so that a failed lookup gives an empty name and not the one left by an
        // earlier header.
        m_clientName.clear();
        if (m_target.client.lookup() == 0) m_target.client.getName(m_clientName);
        // Kept for applySettings, which uses it to decide which parts of the document apply to
        // this client.
        m_clientOs = KZSimSystemOS(1).getClientOS(m_clientId);
        m_audit.addGUIAuditParam(message(kClientParam) << m_clientName.c_str(), 0, 0, nullptr, nullptr);
    }

    static EvMessageContainer message(unsigned long id) {
        EvMessageContainer entry;
        entry.SetMessageID(static_cast<int>(id), true);
        return entry;
    }

    // Each caller asks before its value is written and returns End on a refusal, so the items that
    // follow are not applied either. The label tells the check which setting is meant. A result
    // other than 1 counts as a refusal.
    bool allowed(const char* label) {
        return appTypeSetSecurityCheck(m_call.info(), &m_alert, m_call.tag(), label, nullptr) == 1;
    }

    // Ends the request with the status 0 and the text of `messageId`.
    Outcome endAnswered(unsigned long messageId) {
        // The answer goes out at once. A caller must return this outcome and not go on, or the
        // request could be answered twice.
        sendLegacyFailure(m_call.info(), m_call.event(), messageId);
        return Outcome::End;
    }

    // The proxy host name, written as it comes.
    Outcome setProxyHostName(const std::string& host) {
        // Unlike a table row, this step does not read the stored name first, so the right is
        // needed even to send the same name again.
        if (!allowed("Proxy Host Name")) return Outcome::End;
        if (const int failed = m_target.properties.setProxyHostName(host)) {
            m_call.event().Error(m_call.tag(), "Unable to unable to set proxy hostname. Return code[%x].",
                                 static_cast<unsigned>(failed));
            return endAnswered(Msg::GUIMSG_INTERNALERROR);
        }
        return Outcome::Go;
    }

    // The SharePoint indexing password: its stored form is saved when it is
    // not the stored password; the clear text never leaves this step.
    Outcome changePassword(const char* value, unsigned length) {
        m_call.event().DebugLvl(m_call.tag(), 7, "recvd sharepoint WebServer PW");
        EvExternal external(0);
        std::string clear;
        std::vector<char> storedForm(LegacyCall::kCopyBufferSize);
        // Goes in as the size of the buffer and is read back below as the length of the stored
        // form. The std::min there keeps the string within the buffer whatever length comes back.
        unsigned long capacity = storedForm.size();
        if (external.decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kPassword, clear, nullptr,
                                              &capacity, storedForm.data()) != 1) {
            m_call.event().Error(m_call.tag(), "failed to decrypt password");
            return Outcome::Go;
        }
        std::string stored;
        bool unchanged = false;
        // Not found means that no password is stored yet. It is no error here: the comparison
        // still runs, against whatever stored holds, which starts empty.
        const int status = m_target.properties.getSharePointWebServiceUserPassword(stored);
        const bool compared =
            (status == 0 || status == kEntityNotFound) && external.compareToOldPassword(stored, clear, unchanged);
        // The comparison was the last use of the clear text, so it is wiped before the returns
        // below. OPENSSL_cleanse is used because a compiler may drop a plain memset on memory that
        // is not read again. This is also why the status is examined after this line and not
        // before the comparison.
        OPENSSL_cleanse(clear.data(), clear.size());
        if (status != 0 && status != kEntityNotFound) {
            m_call.event().Error(m_call.tag(), "Error [%d] returned from getSharePointWebServiceUserPassword.", status);
            return Outcome::Go;
        }
        if (!compared) {
            m_call.event().Error(m_call.tag(), "Unable to compare passwords.");
            return Outcome::Go;
        }
        // Sending the stored password again needs no right and leaves no alert comment or audit
        // entry.
        if (unchanged) return Outcome::Go;
        if (!allowed("Sharepoint Online Indexing Password")) return Outcome::End;
        if (const int failed = m_target.properties.setSharePointWebServiceUserPassword(
                std::string(storedForm.data(), std::min<size_t>(capacity, storedForm.size())))) {
            m_call.event().Error(m_call.tag(), "Error [%d] returned from setSharePointWebServiceUserPassword", failed);
            return Outcome::EndWithZero;
        }
        // The alert and the audit say that the password changed and carry no value, old or new.
        m_alert.SetComments(kPasswordChanged);
        m_alert << 0;
        m_audit.addGUIAuditParam(message(kPasswordChanged), 0, 0, nullptr, nullptr);
        return Outcome::Go;
    }

    // The owners of a web-based archive client, written as they come.
    Outcome setOwners(const std::string& owners) {
        if (!allowed("Client Owners")) return Outcome::End;
        Qr8UpdateWBAClientOwners update(nullptr);
        update.setValues(static_cast<long long>(m_clientId), owners.c_str(), 1, 0, static_cast<int>(m_call.userId()));
        int rows = 0;
        // There are two ways to fail. A non-zero status here means the call itself did not work;
        // below, an o_errorCode of 1 or more means the call ran and reported an error with its own
        // text. The row may be read only after the first check.
        if (const int failed = getNextRow(&update, &rows, -1, 0)) {
            m_call.event().Error(m_call.tag(), "Error returned from Qr8UpdateWBAClientOwners, [%d]", failed);
            return endAnswered(Msg::ClientOwnersNotSet);
        }
        if (update.getDataPtr()->o_errorCode >= 1) {
            m_call.event().Error(m_call.tag(), "Error returned from Qr8UpdateWBAClientOwners, [%d], [%s]",
                                 update.getDataPtr()->o_errorCode, update.getDataPtr()->o_errorStr);
            return endAnswered(Msg::ClientOwnersNotSet);
        }
        std::string shortName;
        KZClient client(m_clientId);
        // Looked up afresh for the alert comment. When the lookup fails the name stays empty, but
        // the owners are already stored and the step still succeeds.
        if (client.lookup() == 0) client.getName(shortName);
        m_alert.SetComments(kOwnersChanged);
        m_alert << shortName.c_str();
        return Outcome::Go;
    }

    // A part of the client-settings document; its size is logged, as its
    // text may hold a password.
    void appendSettings(const std::string& part) {
        m_call.event().DebugLvl(m_call.tag(), 7, "appending to xml_item Client Property [%s]",
                                (std::to_string(part.size()) + " bytes").c_str());
        // Parts are joined in arrival order with nothing put between them and are parsed only in
        // applySettings, so a part need not make sense on its own.
        m_settingsXml += part;
    }

    // The client-settings document: the rights-management record on a
    // Windows client, the registry keys, the deduplication record and, with
    // an Oracle agent, the job throttling; a record the document does not
    // carry is left as stored.
    Outcome applySettings() {
        namespace Fields = EVGui::GenericXMLClientPropertyFields;
        EVGui::GenericXMLClientProperty document;
        KzXMLContextInfo context;
        // The context has to be complete before unSerialize is called, since the decoder receives
        // it together with the text.
        context.addParam("MessageInfo", m_call.info());
        context.setPasswordEncType(kStoredPasswordForm);
        if (XMLDecoder().unSerialize(document, m_settingsXml, &context) != 0) {
            m_call.event().Error(m_call.tag(), "Unserialization of Client properties failed to DB");
            return endAnswered(Msg::GUIMSG_SC_OPERATIONFAIL);
        }
        // Logs what logXML returns and not the received text, for the reason given at
        // appendSettings.
        m_call.event().DebugLvl(m_call.tag(), 7, "recvd xml Client Property [%s]", document.logXML().c_str());
        // One right covers the whole document and is checked before the first part is saved, so a
        // refusal cannot leave it half applied.
        if (!allowed("Client Properties")) return Outcome::End;
        // Shared by the helper calls below. Within this method it hides the member function of the
        // same name.
        EvMessageContainer message;
        // A part missing from the document gives a null accessor and is skipped. The parts are
        // saved one after another: if the registry keys fail, the rights-management record saved
        // before them is not undone here, and deduplication and throttling are not tried.
        if (m_clientOs == OsId::Windows)
            if (auto* rms = document.getObjectAccessor<EVGui::RightManagementService>(false, Fields::rmsProperties))
                if (m_manager.setRMSClientProperties(*rms, m_target.properties, m_alert, m_audit, message) != 0)
                    return settingsNotSaved("Set RMS of Client properties failed.", "rights management");
        if (m_clientOs != kOsWithoutRegistry)
            if (auto* keys = document.getObjectAccessor<EVGui::RegistryTaskResp>(false, Fields::registryKeys))
                if (!saveClientRegistryKeys(m_call, m_alert, m_clientId, m_clientName, *keys))
                    return settingsNotSaved("Set Registry Keys of Client properties failed.", "registry key");
        if (auto* dedup = document.getObjectAccessor<EVGui::DeDuplicationProperty>(false, Fields::deDupProperty))
            if (m_manager.setDeDuplicationProperties(*dedup, m_target.properties, m_alert, m_audit, message) != 0)
                return settingsNotSaved("Set DeDuplication of Client properties failed.", "deduplication");
        // The Oracle test stands first in the condition, so on a client without the agent the
        // throttle options are not saved and that does not count as a failure. Swapping the two
        // operands would save them first.
        if (auto* throttle = document.getObjectAccessor<EVGui::ThrottleJobOption>(false, Fields::throttleJobOption))
            if (EntityBrowseHandlers::of(m_manager.app()).isOracleInstalledOnClient(m_clientId, nullptr) &&
                m_manager.setThrottleJobOptions(*throttle, m_target.properties, m_alert, m_audit, message,
                                                m_clientName) != 0)
                return settingsNotSaved("Set Throttle job options of Client properties failed.", "job throttling");
        return Outcome::Go;
    }

    // Logs `line`, answers that the document's `what` settings could not be
    // saved, and ends the request.
    Outcome settingsNotSaved(const char* line, const char* what) {
        // The log gets the caller's line, while the answer is built from the part's name. For the
        // registry keys of a client called web01 it reads: The registry key settings of client
        // [web01] could not be saved.
        m_call.event().Error(m_call.tag(), "%s", line);
        m_call.answerStatus(
            0, std::string("The ") + what + " settings of client [" + m_clientName + "] could not be saved.");
        return Outcome::End;
    }

    // A replication log location that differs from the stored one waits
    // for the step after the walk.
    Outcome noteLogLocation(const std::string& location) {
        std::string stored;
        // Not found means that no location is stored. The comparison below then works with an
        // empty text, so any location given is a difference.
        if (const int status = m_target.properties.getFLRlogFileLocation(stored);
            status != 0 && status != kEntityNotFound) {
            m_call.event().Error(m_call.tag(), "Error [%d] returned from getFLRlogFileLocation.", status);
            return Outcome::Go;
        }
        // An empty location is ignored, so this item cannot clear the stored one.
        if (location.empty() || location == stored) return Outcome::Go;
        // The right is checked now although the write waits, so a refusal ends the request at the
        // item's place and the items after it are not applied.
        if (!allowed("Replication Log Location")) return Outcome::End;
        // Both locations are kept for the alert and the audit after the write. When several items
        // differ from the stored location, the last one replaces those before it.
        m_storedLocation = stored;
        m_newLocation = location;
        m_logLocationPending = true;
        return Outcome::Go;
    }

    // The replication log location, kept off the volumes of the client's
    // replication sources, and the client told of it.
    Outcome applyLogLocation() {
        std::string text;
        std::list<std::string> conflicts;
        if (const int status = m_target.properties.setFLRlogFileLocation(m_newLocation, text, conflicts)) {
            // A volume in use is a refusal of the chosen location and has an answer of its own.
            // Each conflicting source path goes to the log, as the answer is just a message id.
            // Other failures get the general answer.
            if (status != kEntityVolumeInUse) {
                m_call.event().Error(m_call.tag(), "Error [%d] returned from setFLRlogFileLocation.", status);
                return endAnswered(Msg::AgentPropertiesNotSet);
            }
            for (const std::string& source : conflicts)
                m_call.event().Error(m_call.tag(),
                                     "Log Location [%s] Conflict found: same volume [%s] already used by source path",
                                     m_newLocation.c_str(), source.c_str());
            return endAnswered(Msg::LogLocationOnReplicatedVolume);
        }
        char host[256] = {};
        EvExternal(0).getClientNetHostName(static_cast<int>(m_clientId), host);
        // Matches the %llx format, since uint64_t is unsigned long on some platforms and unsigned
        // long long on others.
        const auto mask = static_cast<unsigned long long>(kClientPropertiesChanged);
        m_call.event().DebugLvl(m_call.tag(), 7, "Notifying client [%d] of client props changed [0x%llx]",
                                static_cast<int>(m_clientId), mask);
        KZFLRClientApi client(host, m_clientId);
        // The location is already stored at this point. A client that cannot be reached is
        // therefore logged and does not end the request, and the change is still recorded below.
        if (client.FLRChangeNotification(0, kClientPropertiesChanged) == 0)
            m_call.event().DebugLvl(m_call.tag(), 7, "Done notifying client [%d] of client props changed [0x%llx]",
                                    static_cast<int>(m_clientId), mask);
        else
            m_call.event().Error(m_call.tag(), "%s", client.lastError().c_str());
        m_alert.SetComments(kLogLocationChanged);
        m_alert << m_storedLocation << m_newLocation;
        m_audit.addGUIAuditParam(message(kLogLocationAudit), 0, 0, m_storedLocation.c_str(), m_newLocation.c_str());
        return Outcome::Go;
    }

    // Takes a table row through all its steps. With JobPriority stored as 3 and wanted as 5, the
    // values differ, the right is checked and 5 is set. record then adds the comment 0x530000C2
    // with 3 and 5 and an audit entry with the same numbers, and the event JobPrioritySet goes out
    // with the client's name and 5.
    Outcome change(const ClientSetting& setting, const Setting& wanted) {
        Setting stored;
        const int status = setting.get(m_target, stored);
        // Not found counts as unset: stored keeps 0 and an empty text unless the getter wrote
        // something, so asking for 0 or an empty text is then no change. Any other failure skips
        // this item, and the request goes on with the next.
        if (status != 0 && status != kEntityNotFound) {
            if (setting.getterLogged)
                m_call.event().Error(m_call.tag(), "Error [%d] returned from %s.", status, setting.getterLogged);
            return Outcome::Go;
        }
        // Comes before the right check, so a request may repeat values that are already stored and
        // needs the right just for those that differ.
        if (same(setting, stored, wanted)) return Outcome::Go;
        if (!allowed(setting.label)) return Outcome::End;
        // The rename step is told once the value is known to differ and the right is given. It
        // acts later, when apply reaches m_rename.apply.
        if (setting.item == Item::WebServerForWebclient) m_rename.updateWebSearchClients();
        if (const int failed =
                setting.ownTransaction ? setInOwnTransaction(setting, wanted) : setting.set(m_target, wanted, nullptr))
            return failure(setting, failed);
        // Runs after the set has succeeded, so a failed one leaves no alert comment and no audit
        // entry.
        record(setting, stored, wanted);
        if (setting.processedName)
            m_call.event().DebugLvl(m_call.tag(), 3, "Processed item [%s] value set [%ld] for Client [%d]",
                                    setting.processedName, static_cast<long>(wanted.number),
                                    static_cast<int>(m_clientId));
        if (setting.event) {
            // The arguments are streamed before InfoEvent, the name first and then the value. For
            // UpdateAgent the value is the name of the client that hosts the agent, not the
            // agent's id.
            m_call.event() << m_clientName.c_str();
            addShown(m_call.event(), setting, wanted);
            m_call.event().InfoEvent(setting.event, 0, 0);
        }
        return Outcome::Go;
    }

    // -1 when the transaction could not start (the request is answered).
    int setInOwnTransaction(const ClientSetting& setting, const Setting& wanted) {
        FrameTransaction& tran = m_call.transaction();
        std::string text;
        if (const long failed = tran.startOwned(&text)) {
            m_call.event().Error(m_call.tag(), "Failed to start transaction [%d]", static_cast<int>(failed));
            return -1;
        }
        // The same transaction that was just started is handed to the setter, so the commit below
        // covers its write. Rows without a transaction of their own get null here instead.
        int status = setting.set(m_target, wanted, static_cast<DBtran*>(tran));
        if (status == 0) status = static_cast<int>(tran.commitOwned(&text));
        // Reached with a non-zero status by a failed set, where the commit was skipped, and by a
        // failed commit. Both roll back, and the status goes on to failure.
        if (status != 0) tran.rollback();
        return status;
    }

    Outcome failure(const ClientSetting& setting, int status) {
        // In a row with its own transaction, -1 stands for a start that failed and gets its own
        // answer. In other rows -1 is an ordinary status and goes through the row's log line and
        // outcome.
        if (status == -1 && setting.ownTransaction) return endAnswered(Msg::GUIMSG_REASON_BEGINTRANSACTION_FAILED);
        if (setting.failureLine)
            m_call.event().Error(m_call.tag(), setting.failureLine, status, static_cast<int>(setting.selector));
        else
            m_call.event().Error(m_call.tag(), "Error [%d] returned when setting [%s].", status, setting.label);
        switch (setting.onFailure) {
        case OnFailure::EndWithZero: return Outcome::EndWithZero;
        case OnFailure::EndAnswered: return endAnswered(setting.failureAnswer);
        }
        return Outcome::Go;
    }

    // The alert comment and the audit entry of a change made.
    void record(const ClientSetting& setting, const Setting& stored, const Setting& wanted) {
        // Swaps the order for the alert and the audit alike. Changing PruneByDays from 30 to 10
        // gives 10 and then 30, whereas JobPriority from 3 to 5 gives 3 and then 5.
        const Setting& first = setting.newFirst ? wanted : stored;
        const Setting& second = setting.newFirst ? stored : wanted;
        // The wanted value alone decides, since record runs only for a change. Switching
        // SnapBackupsEnabled off gives 0x530001F1 followed by 0, and switching it on gives
        // 0x530001F0 followed by 0.
        const bool off = setting.commentForm != Comment::Values && wanted.number == 0;
        const unsigned long comment = off ? setting.commentOff : setting.comment;
        m_alert.SetComments(comment);
        if (setting.commentForm == Comment::Values) {
            addShown(m_alert, setting, first);
            addShown(m_alert, setting, second);
        } else if (setting.commentForm == Comment::OnOffZero) {
            m_alert << 0;
        }
        switch (setting.audit) {
        case Audit::Texts:
            // The strings returned by shownText live until the end of this statement, so the
            // pointers are valid for the whole call.
            m_audit.addGUIAuditParam(message(static_cast<unsigned long>(setting.auditMessage)), 0, 0,
                                     shownText(setting, first).c_str(), shownText(setting, second).c_str());
            return;
        case Audit::Numbers:
            m_audit.addGUIAuditParam(message(static_cast<unsigned long>(setting.auditMessage)),
                                     static_cast<long>(first.number), static_cast<long>(second.number), nullptr,
                                     nullptr);
            return;
        case Audit::Bare: {
            // Repeats the alert's comment with the same values in the same order. On/off rows add
            // no value here, so the 0 of the OnOffZero form goes to the alert alone.
            EvMessageContainer entry = message(comment);
            if (setting.commentForm == Comment::Values) {
                addShown(entry, setting, first);
                addShown(entry, setting, second);
            }
            m_audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
            return;
        }
        }
    }

    EntitySettingHandlers& m_manager;
    LegacyCall& m_call;
    TargetClient m_target;
    // Both are 0 until readHeader runs. acceptable has made sure by then that the header comes
    // before the items that change the client.
    uint32_t m_halvornId = 0, m_clientId = 0;
    int m_clientOs = 0;
    // The name as it was when the header was read. It is empty when the lookup failed, and a
    // rename at the end starts from it.
    std::string m_clientName;
    std::string m_settingsXml;
    std::string m_storedLocation, m_newLocation;
    // True once a differing location was noted and its right given. The two locations above have a
    // meaning only then.
    bool m_logLocationPending = false;
    EvAlertEx m_alert;
    EvGuiAudit m_audit;
    // Declared after the alert and the audit because it is constructed with both: members are
    // built in this order and destroyed in reverse, so the two outlive it.
    ClientRename m_rename;
};

}  // namespace

long EntitySettingHandlers::onMsgSetClientProperties(void*, MessageInfo* info) {
    return runLegacyFrame(*this, kSetClientProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        call.event().DebugLvl(call.tag(), 7, "Has received [%d] elements.", static_cast<int>(info->itemCount()));
        ClientPropertyRequest request(*this, call);
        // Returns without finish, as nothing was applied and the alert and audit have no change to
        // report.
        if (!request.acceptable()) return 100;
        const long result = request.apply();
        // Runs whatever apply returned. Items stored before a failure stay stored, so leaving
        // early on a result of 0 or 100 would lose their alert comments and audit entries.
        request.finish();
        return result;
    });
}
