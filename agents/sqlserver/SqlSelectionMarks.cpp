// The marks a file selection puts on a database layout. The entry that
// decides for a file group is the first one naming it.

#include "agents/sqlserver/SqlSubclientSetter.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"

#include <algorithm>

namespace sql_subclient_setter {
namespace {

using Flags = KZSQLDatabaseLayoutFlags;

const std::pair<uint32_t, uint32_t>* entryFor(const Selection& selection, uint64_t groupId) {
    auto at = std::find_if(selection.begin(), selection.end(), [&](const auto& e) { return e.first == groupId; });
    return at == selection.end() ? nullptr : &*at;
}

bool selected(const Selection& selection, uint64_t groupId, uint64_t fileId) {
    return std::any_of(selection.begin(), selection.end(),
                       [&](const auto& e) { return e.first == groupId && e.second == fileId; });
}

bool heldAlone(const KZSQLDatabaseFile& file) {
    return file.layoutFlags().isFlagOn(Flags::kConfigured | Flags::kFileConfigured);
}

}  // namespace

int prePostOptionOf(uint64_t word) {
    int option = 0;
    if (word & 0x2000) option |= 1;
    if (word & 0x4000) option |= 2;
    if (word & 0x20000000000ULL) option |= 4;
    if (word & 0x40000000000ULL) option |= 8;
    return option;
}

bool markAdditions(KZSQLDatabaseLayout& layout, const Selection& selection) {
    bool marked = false;
    for (KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
        const auto* entry = entryFor(selection, group.sqlFileGroupId());
        if (!entry) continue;
        if (entry->second == kWholeGroup) {
            group.layoutFlags().setAddOperationOn();
            marked = true;
            continue;
        }
        for (KZSQLDatabaseFile& file : group.fileList())
            if (selected(selection, group.sqlFileGroupId(), file.sqlFileId())) {
                file.layoutFlags().setAddOperationOn();
                marked = true;
            }
    }
    return marked;
}

bool markChanges(KZSQLDatabaseLayout& layout, const Selection& selection) {
    bool marked = false;
    auto mark = [&](Flags& flags, bool add) {
        add ? flags.setAddOperationOn() : flags.setDeleteOperationOn();
        marked = true;
    };
    for (KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
        Flags& groupFlags = group.layoutFlags();
        const bool wholeHeld = groupFlags.isFileGroupConfigured();
        const auto* entry = entryFor(selection, group.sqlFileGroupId());
        if (!entry && wholeHeld) {
            mark(groupFlags, false);
            continue;
        }
        if (!entry || entry->second == kWholeGroup) {
            for (KZSQLDatabaseFile& file : group.fileList())
                if (heldAlone(file)) mark(file.layoutFlags(), false);
            if (entry && !wholeHeld) mark(groupFlags, true);
            continue;
        }
        if (wholeHeld) mark(groupFlags, false);
        for (KZSQLDatabaseFile& file : group.fileList()) {
            const bool wanted = selected(selection, group.sqlFileGroupId(), file.sqlFileId());
            if (!wanted && heldAlone(file)) mark(file.layoutFlags(), false);
            if (wanted && !file.layoutFlags().isFileConfigured()) mark(file.layoutFlags(), true);
        }
    }
    return marked;
}

}  // namespace sql_subclient_setter
