/*
 * Lists a fixed table of job operation types, each with its name rendered through one event object
 * set to the requested locale.
 */
#include "platform/event/OperationTypes.h"

#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"

#include <cstring>

namespace {

constexpr int kLocaleShift = 48;  // where a request value carries the locale

struct OperationType {
    uint32_t id;
    unsigned long name;  // its catalogue text
};

const OperationType kOperationTypes[] = {
    {4, Msg::JobOperationBackup},
    {5, Msg::JobOperationRestore},
    {14, Msg::JobOperationDataAging},
    {18, Msg::JobOperationAuxiliaryCopy},
    {29, Msg::JobOperationPersistentRecovery},
    {35, Msg::JobOperationInstallSoftware},
    {41, Msg::JobOperationMediaRefresh},
};

}  // namespace

void getOpTypesList(std::vector<IdName>& types, unsigned long localeId) {
    EvEvent event;
    // Widened to 64 bits before the shift, since the locale sits above bit 47.
    event.setLocaleId(static_cast<long long>(localeId) << kLocaleShift);
    for (const OperationType& type : kOperationTypes) {
        IdName entry{type.id, {}};
        event.evPrintf(type.name, entry.name, sizeof entry.name, 0);
        // Entries are appended: what the vector already holds stays in front of them.
        types.push_back(entry);
    }
}
