// The Halvorn's browse and recovery options: global parameters, and the use
// of the exact index for restores on the Halvorn entity. Each option is
// stored by itself: a change that fails part way keeps what it stored, but
// writes its audit record only when every option was stored.

#include "catalogue/messages/Halvorn.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <string>

namespace {

// Answers and changes the browse and recovery options through one table of `Option` entries, each
// tying a message field to a reader, a writer, their log lines and the audit messages. A read
// walks `kReadOrder` and fills the response, and the first reader that fails ends it. A change
// first checks the caller's rights, then writes the options in a fixed order, collecting audit
// parameters in one `EvGuiAudit`, and stores the exact index flag on the Halvorn entity last. Both
// work on a `Stores` built for the one request, once the local Halvorn's id is known.
constexpr auto kGetOptions =
    XmlFrame::console("onMsgGetBrowseRecoveryOptions")
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kErrorLines);
constexpr auto kSetOptions =
    XmlFrame::console("onMsgSetBrowseRecoveryOptions")
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kErrorLines);

constexpr int kOptionsOperation = 0x54000201;
// Used for zero and nonzero values alike, since these two messages carry the new value as an
// argument.
constexpr int kWebSearchServerChanged = 0x550005B3, kPageSizeChanged = 0x550005AE;
constexpr long kOptionsAlert = 1020;

namespace Fields = EVGui::BrowseRecoveryOptionsFields;

// Where the options live.
struct Stores {
    // Only ties the entity to its id. A change has to call `lookup()` itself before it updates the
    // entity.
    explicit Stores(unsigned long halvornId) : halvorn(halvornId) {}
    KZGlobalParam params;
    KZHalvorn halvorn;
};

using Read = int (*)(Stores&, long long&);
using Write = int (*)(Stores&, long long);

// A typed accessor: an option never stored reads 0, not as a failure.
template <class T>
int typedRead(int rc, const T& stored, long long& value) {
    // Set even when `rc` is a failure, so a caller has to look at the code before it trusts the
    // value. Codes other than KZGP_NOT_FOUND pass through unchanged.
    value = static_cast<long long>(stored);
    return rc == KZGP_NOT_FOUND ? 0 : rc;
}
// The getter is a template argument, not a captured value, so each instance is a plain function
// whose address fits `Read`.
template <auto Get>
int readNumber(Stores& stores, long long& value) {
    int stored = 0;
    return typedRead((stores.params.*Get)(stored, nullptr), stored, value);
}
template <auto Set>
int writeNumber(Stores& stores, long long value) {
    // These parameters are stored as int, so the message's 64-bit number is narrowed here.
    return (stores.params.*Set)(static_cast<int>(value), nullptr);
}
template <auto Get>
int readFlag(Stores& stores, long long& value) {
    bool stored = false;
    return typedRead((stores.params.*Get)(stored, nullptr), stored, value);
}
template <auto Set>
int writeFlag(Stores& stores, long long value) {
    // Any value but 0 is stored as true: a request of 5 reads back as 1.
    return (stores.params.*Set)(value != 0, nullptr);
}
// An option read by its name; `AbsentIsZero` tells whether one never stored
// reads 0 or fails.
template <const char* Name, bool AbsentIsZero>
int readNamed(Stores& stores, long long& value) {
    // Starts at 0 and is copied to `value` whatever the outcome. With `AbsentIsZero` false,
    // `changeAudited`, which ignores the code, still sees 0, while `answerOptions` fails.
    int stored = 0;
    const int rc = stores.params.get(Name, stored);
    value = stored;
    return AbsentIsZero && rc == KZGP_NOT_FOUND ? 0 : rc;
}
template <const char* Name>
int writeNamed(Stores& stores, long long value) {
    return stores.params.set(Name, static_cast<int>(value));
}
// The client id of the web search server, answered in its 32 bits.
int readWebSearchServer(Stores& stores, long long& value) {
    unsigned long stored = 0;
    const int rc = stores.params.getWebSearchServerForSuperSearch(stored, nullptr);
    // Cutting to unsigned 32 bits keeps the answer from being negative: a stored id with all bits
    // set is answered as 4294967295. `changeOptions` makes the opposite cast on the way in.
    value = static_cast<uint32_t>(stored);
    return rc == KZGP_NOT_FOUND ? 0 : rc;
}
int writeWebSearchServer(Stores& stores, long long value) {
    // The cast cannot wrap, because `changeOptions` calls this only for an id above 0.
    return stores.params.setWebSearchServerForSuperSearch(static_cast<unsigned long>(value), nullptr);
}
// Comes from the Halvorn entity and not from the global parameters, so there is no KZGP_NOT_FOUND
// to turn into 0: any nonzero code is a failure.
int readExactIndex(Stores& stores, long long& value) {
    bool stored = false;
    const int rc = stores.halvorn.isUseExactIndexForRestore(stored);
    value = stored ? 1 : 0;
    return rc;
}

// One option as both handlers see it. Entries are told apart by address, as `answerOptions` does
// for the web search server and the pruning switch, so they must not be copied into the order
// lists.
struct Option {
    const FkField& field;
    Read read;
    // Goes to the log only; the console gets the general message given to `failed`.
    const char* readFailure;
    // Null for an option that is not written through the table. Such an entry must never reach
    // `changeAudited` or a direct `write` call.
    Write write;
    const char* writeFailure;
    // The audit message of a change to a value not 0, and to 0; 0 for none.
    int auditOn, auditOff;
};

// Fills four members of `Option` in their order: reader, its log line, writer, its log line.
// `#get` turns the accessor's name into text, so `NUMBER(getOverwriteStubsOnRecall,
// setOverwriteStubsOnRecall)` logs "Error returned from getOverwriteStubsOnRecall." It suits only
// accessors that take an int both ways; the others are spelled out.
#define NUMBER(get, set)                                                                                \
    readNumber<&KZGlobalParam::get>, "Error returned from " #get ".", writeNumber<&KZGlobalParam::set>, \
        "Error returned from " #set "."

// The one option whose absence fails the read, and with it the whole answer. The name is a
// template argument, so it has to be a named constant: the language allows no string literal
// there.
const Option kShowAgedData{Fields::showAgedData,
                           readNamed<SHOW_AGED_DATA, false>,
                           "Error returned from showAgedData.",
                           writeNamed<SHOW_AGED_DATA>,
                           "Error returned from showAgedData.",
                           0x550005A9,
                           0x550005A8};
// Has no writer here: `changeOptions` stores it with `setUseExactIndexForRestore` and `update()`
// on the entity.
const Option kExactIndex{
    Fields::useExactIndex, readExactIndex, "Error returned from isUseExactIndexForRestore.", nullptr, nullptr, 0, 0};
// The first id is for a nonzero value and the second for 0. Here the lower id comes first, unlike
// in the other on and off pairs.
const Option kConfirmKillRestore{Fields::confirmKillRestore, NUMBER(getConfirmKillRestore, setConfirmKillRestore),
                                 0x550005B1, 0x550005B2};
const Option kAutoCopyPrecedence{Fields::autoCopyPrecedence, NUMBER(getAutoCopyPrecedence, setAutoCopyPrecedence),
                                 0x550005AD, 0x550005AC};
// The accessor names must match the spelling in `KZGlobalParam`, since NUMBER builds both the
// member pointers and the log lines from them.
const Option kEndUserRestore{Fields::endUserRestoreSuspended,
                             NUMBER(getQr8EndUserRestoreSuspenededState, setQr8EndUserRestoreSuspenededState),
                             0x550005B5, 0x550005B4};
const Option kComplianceRestore{
    Fields::complianceUserRestoreSuspended,
    NUMBER(getQr8ComplianceUserRestoreSuspenededState, setQr8ComplianceUserRestoreSuspenededState), 0x550005B0,
    0x550005AF};
const Option kAppleEncodedFiles{Fields::restoreAppleEncodedFiles,
                                NUMBER(getRestoreAppleEncodedFilesOption, setRestoreAppleEncodedFilesOption),
                                0x550005B7, 0x550005B6};
// Read as a number but stored as a flag, so NUMBER does not fit. The zero ids are never used,
// because `changeOptions` writes this option without an audit.
const Option kExchangeDelegateSearch{Fields::exchangeDelegateSearch,
                                     readNumber<&KZGlobalParam::getExchangeDelegateSearch>,
                                     "Error returned from getExchangeDelegateSearch.",
                                     writeFlag<&KZGlobalParam::setExchangeDelegateSearch>,
                                     "Error returned from setExchangeDelegateSearch.",
                                     0,
                                     0};
// Unlike `kShowAgedData`, this one reads 0 when it was never stored.
const Option kPointInTime{Fields::pointInTime,
                          readNamed<KZ_ALLOW_PIT_RESTORE, true>,
                          "Error returned from pointInTime.",
                          writeNamed<KZ_ALLOW_PIT_RESTORE>,
                          "Error returned from pointInTime.",
                          0x550005AB,
                          0x550005AA};
const Option kOverwriteStubs{Fields::overwriteStubsOnRecall,
                             NUMBER(getOverwriteStubsOnRecall, setOverwriteStubsOnRecall), 0, 0};
// Answered but never changed: `changeOptions` does not touch this option.
const Option kHideSystemState{Fields::hideSystemStateOnFull,
                              readNumber<&KZGlobalParam::getHideBackupSystemStateOnFullOption>,
                              "Error returned from getHideBackupSystemStateOnFullOption.",
                              nullptr,
                              nullptr,
                              0,
                              0};
// Both ids are the same, so a change is audited with one message that names the client, whatever
// the new value.
const Option kWebSearchServer{Fields::webSearchServer,
                              readWebSearchServer,
                              "Error returned from getWebSearchServerForSuperSearch.",
                              writeWebSearchServer,
                              "Error returned from setWebSearchServerForSuperSearch.",
                              kWebSearchServerChanged,
                              kWebSearchServerChanged};
// Spelled out because the read's log line has no final period, which NUMBER would add. The same
// holds for the three entries after it.
const Option kPageSize{Fields::globalPageSize,
                       readNumber<&KZGlobalParam::getGlobalPageSize>,
                       "Error returned from getGlobalPageSize",
                       writeNumber<&KZGlobalParam::setGlobalPageSize>,
                       "Error returned from setGlobalPageSize.",
                       kPageSizeChanged,
                       kPageSizeChanged};
// The switch for the three pruning properties, which are read and written by their own calls next
// to it.
const Option kIndexPruning{Fields::indexPruning,
                           readFlag<&KZGlobalParam::isIndexPruningEnabled>,
                           "Error returned from isIndexPruningEnabled",
                           writeFlag<&KZGlobalParam::setEnableIndexPruning>,
                           "Error returned from setEnableIndexPruning.",
                           0,
                           0};
const Option kWaitForIndex{Fields::waitForIndex,
                           readNumber<&KZGlobalParam::getWaitForIndexProp>,
                           "Error returned from getWaitForIndexProp",
                           writeNumber<&KZGlobalParam::setWaitForIndexProp>,
                           "Error returned from setWaitForIndexProp.",
                           0,
                           0};
const Option kHideIndexRestoreJobs{Fields::hideIndexRestoreJobs,
                                   readNumber<&KZGlobalParam::getDoNotShowIndexRestoreJobsInHistoryProp>,
                                   "Error returned from getDoNotShowIndexRestoreJobsInHistoryProp",
                                   writeNumber<&KZGlobalParam::setDoNotShowIndexRestoreJobsInHistoryProp>,
                                   "Error returned from setDoNotShowIndexRestoreJobsInHistoryProp.",
                                   0,
                                   0};

#undef NUMBER

// The read's order; the pruning properties follow the pruning switch.
const Option* const kReadOrder[] = {
    &kHideSystemState,   &kOverwriteStubs,  &kConfirmKillRestore, &kAutoCopyPrecedence,
    &kAppleEncodedFiles, &kWebSearchServer, &kShowAgedData,       &kPointInTime,
    &kExactIndex,        &kEndUserRestore,  &kComplianceRestore,  &kExchangeDelegateSearch,
    &kPageSize,          &kIndexPruning,    &kWaitForIndex,       &kHideIndexRestoreJobs};
// The options a change audits, in its order.
const Option* const kAuditedOrder[] = {&kConfirmKillRestore, &kAutoCopyPrecedence, &kAppleEncodedFiles, &kShowAgedData,
                                       &kEndUserRestore,     &kPointInTime,        &kComplianceRestore};
// Matched by position to the three numbers of `getIndexPruningProperties`;
// `setIndexPruningProperties` takes them in the same order.
const FkField* const kPruningProperties[] = {&Fields::indexPruningFirst, &Fields::indexPruningSecond,
                                             &Fields::indexPruningThird};

// The platform focus and the local Halvorn's id; 0 when the focus cannot be set.
unsigned long localHalvorn(XmlCall& call) {
    KZPI_Rarazizer platform;
    // `setFocus` answers nonzero on success, the reverse of the parameter and entity calls here,
    // where 0 is success.
    if (platform.setFocus(KZPI_Focus::getFocus()) != 0) return KZHalvornInfo(call.event, platform).id();
    EvDebug::Error(call.frame.tag, "%s", "Error returned from setFocus.");
    return 0;
}

// Logs the exact cause under the frame's tag and fails the call with the message the console
// shows. It returns the frame's result, so a caller can return it directly.
long failed(XmlCall& call, const char* line, unsigned long messageId) {
    EvDebug::Error(call.frame.tag, "%s", line);
    return call.fail(messageId);
}

long answerOptions(XmlCall& call) {
    // An id of 0 stands for failure, so no stores are opened for it.
    const unsigned long halvornId = localHalvorn(call);
    if (!halvornId) return call.fail(Msg::GUIMSG_FAILED_TO_GET_BROWSE_RECOVERY_OPTIONS);
    Stores stores(halvornId);
    EVGui::BrowseRecoveryOptionsGetResp response;
    // Points into `response`: filling it fills the answer.
    auto* options = response.getObjectAccessor<EVGui::BrowseRecoveryOptions>(
        true, EVGui::BrowseRecoveryOptionsGetRespFields::options);
    for (const Option* option : kReadOrder) {
        long long value = 0;
        // A nonzero code drops the half-filled response, so the console gets all the options or a
        // failure.
        if (option->read(stores, value))
            return failed(call, option->readFailure, Msg::GUIMSG_FAILED_TO_GET_BROWSE_RECOVERY_OPTIONS);
        // This field is a client entity and not a plain number, so the id goes one level down,
        // into its `clientId`.
        if (option == &kWebSearchServer)
            options->getObjectAccessor<KzEntities::ClientEntity>(true, option->field)
                ->setint64(KzEntities::ClientEntityFields::clientId, value);
        else
            options->setint64(option->field, value);
        // Only the pruning switch goes on from here, which puts its three properties right after
        // it.
        if (option != &kIndexPruning) continue;
        int properties[3] = {};
        if (stores.params.getIndexPruningProperties(properties[0], properties[1], properties[2]))
            return failed(call, "Error returned from getIndexPruningProperties",
                          Msg::GUIMSG_FAILED_TO_GET_BROWSE_RECOVERY_OPTIONS);
        for (int k = 0; k < 3; ++k) options->setint64(*kPruningProperties[k], properties[k]);
    }
    return call.respond(response);
}

// One option's change: read, stored, read back; an audit parameter when the
// value read back differs from the one before. False when the store failed.
bool changeAudited(Stores& stores, const Option& option, long long value, EvGuiAudit& audit,
                   void (*arguments)(EvMessageContainer&, const FkMessageBase&), const FkMessageBase& record) {
    // The result of both reads is ignored. If showAgedData was never stored, its reader fails but
    // leaves 0: storing 1 then compares 0 with 1 and is audited, while storing 0 compares equal
    // and is not.
    long long before = 0, after = 0;
    option.read(stores, before);
    if (option.write(stores, value)) return false;
    // The comparison uses what the store now holds and not what was asked, so a number that the
    // writer turned into a flag or narrowed is judged in its stored form.
    option.read(stores, after);
    if (after == before) return true;
    EvMessageContainer parameter;
    // Chosen by the new value alone. For confirmKillRestore, 1 to 0 gives 0x550005B2, and 1 to 2
    // gives 0x550005B1, as 0 to 1 does.
    parameter.SetMessageID(after != 0 ? option.auditOn : option.auditOff, true);
    if (arguments) arguments(parameter, record);
    // Only collected here; `changeOptions` writes the record at its end.
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    return true;
}

void webSearchServerName(EvMessageContainer& parameter, const FkMessageBase& record) {
    // The cast is for the accessor only; nothing is changed through it. The client may be absent,
    // hence the null test below.
    const FkMessageBase* client = const_cast<FkMessageBase&>(record).getObjectAccessor(false, Fields::webSearchServer);
    // The name is the one the request carried, not one looked up by the id. The temporary string
    // lives until the end of this statement, so `c_str()` must not be moved out into a variable of
    // its own.
    parameter << (client ? client->getstring(KzEntities::ClientEntityFields::clientName) : std::string()).c_str();
}

void pageSize(EvMessageContainer& parameter, const FkMessageBase& record) {
    // Reports the requested size, narrowed to int just as `writeNumber` stores it.
    parameter << static_cast<int>(record.getint64(Fields::globalPageSize));
}

long changeOptions(HalvornHandlers& manager, XmlCall& call, EVGui::BrowseRecoveryOptionsSetReq& request) {
    // Describes who attempts the change and on which Halvorn; the rights check below receives it.
    EvAlertEx alert;
    alert.setWhomId(call.userId, nullptr);
    alert.setHalvornId(KZHalvornInfo::kLocalHalvornId, nullptr);
    alert.setAlert(kOptionsAlert, nullptr);
    std::string refusal;
    // Comes before the request's content is looked at, so a caller without the right learns
    // nothing about it and changes nothing. The refusal text is passed on as the answer.
    if (!HalvornPropSecurityCheck(call.info, &alert, call.frame.tag, "Browse/Recovery Options", &refusal, true))
        return call.fail(refusal);
    // Null when the request has no options element. Everything below reads from this record.
    FkMessageBase* record = request.getObjectAccessor(false, EVGui::BrowseRecoveryOptionsSetReqFields::options);
    if (!record) return call.fail("The request carries no browse and recovery options.");
    const unsigned long halvornId = localHalvorn(call);
    if (!halvornId) return call.fail(Msg::GUIMSG_FAILED_TO_SET_BROWSE_RECOVERY_OPTIONS);
    Stores stores(halvornId);
    // Reports the failure of the option just written. Options stored before it stay stored, and
    // since this returns early, the audit parameters collected so far are never written.
    const auto storeFailed = [&](const Option& option) {
        return failed(call, option.writeFailure, Msg::GUIMSG_FAILED_TO_SET_BROWSE_RECOVERY_OPTIONS);
    };

    // Written whether or not the request set the field, and without an audit. The same goes for
    // the delegate search and the two index options further down.
    if (kOverwriteStubs.write(stores, record->getint64(kOverwriteStubs.field))) return storeFailed(kOverwriteStubs);
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kOptionsOperation, static_cast<int>(call.userId));
    // These fields are not tested with `isSet` either: each is stored on every change, and the
    // comparison in `changeAudited` keeps the unchanged ones out of the audit.
    for (const Option* option : kAuditedOrder)
        if (!changeAudited(stores, *option, record->getint64(option->field), audit, nullptr, *record))
            return storeFailed(*option);
    if (kExchangeDelegateSearch.write(stores, record->getint64(kExchangeDelegateSearch.field)))
        return storeFailed(kExchangeDelegateSearch);
    const FkMessageBase* client = record->getObjectAccessor(false, Fields::webSearchServer);
    // The signed cast undoes the unsigned one of `readWebSearchServer`: 4294967295 sent back
    // becomes -1. Only an id above 0 is stored, so 0, -1 or a missing client leaves the present
    // server in place; this request cannot clear it.
    const auto clientId = static_cast<int32_t>(client ? client->getint64(KzEntities::ClientEntityFields::clientId) : 0);
    if (clientId > 0 && !changeAudited(stores, kWebSearchServer, clientId, audit, webSearchServerName, *record))
        return storeFailed(kWebSearchServer);
    // A request without a page size keeps the stored one.
    if (record->isSet(Fields::globalPageSize) &&
        !changeAudited(stores, kPageSize, record->getint64(Fields::globalPageSize), audit, pageSize, *record))
        return storeFailed(kPageSize);

    // Here a failed read does end the change, because the value decides whether pruning is written
    // at all.
    long long pruning = 0;
    if (kIndexPruning.read(stores, pruning))
        return failed(call, kIndexPruning.readFailure, Msg::GUIMSG_FAILED_TO_GET_BROWSE_RECOVERY_OPTIONS);
    const long long requestedPruning = record->getint64(Fields::indexPruning);
    // With pruning off and not asked for, neither the switch nor its properties are stored. Going
    // from 1 to 0 still passes, because the present value is above 0, and so switches pruning off.
    if (pruning > 0 || requestedPruning > 0) {
        if (kIndexPruning.write(stores, requestedPruning)) return storeFailed(kIndexPruning);
        // The properties are taken only from a request that names the switch itself; sending them
        // alone does not change them.
        if (record->isSet(Fields::indexPruning) &&
            stores.params.setIndexPruningProperties(static_cast<int>(record->getint64(Fields::indexPruningFirst)),
                                                    static_cast<int>(record->getint64(Fields::indexPruningSecond)),
                                                    static_cast<int>(record->getint64(Fields::indexPruningThird))))
            return failed(call, "Error returned from setIndexPruningProperties.",
                          Msg::GUIMSG_FAILED_TO_SET_BROWSE_RECOVERY_OPTIONS);
    }
    for (const Option* option : {&kWaitForIndex, &kHideIndexRestoreJobs})
        if (option->write(stores, record->getint64(option->field))) return storeFailed(*option);

    // The entity is looked up before the flag is set, so that `update()` writes back the present
    // entity with just this flag changed.
    if (stores.halvorn.lookup() != 0) return call.fail(Msg::GUIMSG_FAILED_TO_SET_BROWSE_RECOVERY_OPTIONS);
    if (stores.halvorn.setUseExactIndexForRestore(record->getint64(Fields::useExactIndex) != 0))
        return failed(call, "Error returned from setUseExactIndexForRestore.",
                      Msg::GUIMSG_FAILED_TO_SET_BROWSE_RECOVERY_OPTIONS);
    if (stores.halvorn.update() != 0) return call.fail(Msg::GUIMSG_FAILED_TO_SET_BROWSE_RECOVERY_OPTIONS);

    // Without a parameter no record is written: a request that repeats the stored values, or
    // changes only options without an audit, leaves none.
    if (audit.numParam() > 0) audit.guiAudit(0);
    return call.respondGeneric();
}

}  // namespace

long HalvornHandlers::onMsgGetBrowseRecoveryOptions(MessageInfo* info, std::string& xml) {
    // Given to the frame to be read from `xml`; `answerOptions` needs nothing from it.
    EVGui::BrowseRecoveryOptionsGetReq request;
    return runXmlFrame(kGetOptions, info, xml, &request, [](XmlCall& call) { return answerOptions(call); });
}

long HalvornHandlers::onMsgSetBrowseRecoveryOptions(MessageInfo* info, std::string& xml) {
    EVGui::BrowseRecoveryOptionsSetReq request;
    // The frame's result is dropped and 0 returned, for a refused or failed change too, unlike in
    // the read above. The lambda takes `request` by reference, so it sees what the frame has read
    // into it by the time it runs.
    runXmlFrame(kSetOptions, info, xml, &request, [&](XmlCall& call) { return changeOptions(*this, call, request); });
    return 0;
}
