/*
 * Keeps one entity's content paths in memory and runs its add, remove and update methods through
 * apply, which alters a list and says whether anything changed. The persisting forms reach it by
 * changeAndPersist, which first reads the cache in and calls the virtual updateContent only after
 * a real change. The simple forms call apply directly and touch no store. An owning class supplies
 * the storage by overriding initContent and updateContent, and can hand over the lists it has read
 * through loadStoredContent.
 */
#include "platform/entity/ApplBackupContent.h"

#include "platform/entity/EntityStatus.h"

#include <utility>

ApplBackupContent::~ApplBackupContent() = default;

// The initialised flag travels with the lists, so a copy of a loaded cache does not read the store
// again.
ApplBackupContent& ApplBackupContent::operator=(const ApplBackupContent& other) {
    m_caseSensitive = other.m_caseSensitive;
    m_initialized = other.m_initialized;
    m_files = other.m_files;
    m_filters = other.m_filters;
    m_links = other.m_links;
    return *this;
}

// An initialised cache returns at once and leaves `tran` unused. The flag is not set here:
// initContent has to set it, as loadStoredContent does, or the next access reads again.
int ApplBackupContent::accessContentCache(void* tran) {
    return m_initialized ? kEntityOk : initContent(tran, false, false);
}

// The case rule is kept; only the lists and the flag are reset, so the next access reads the
// content again.
void ApplBackupContent::clearContentCache() {
    m_files.clear();
    m_filters.clear();
    m_links.cleanUpContent();
    m_initialized = false;
}

// Appends without looking for a duplicate and leaves the initialised flag as it was. A negative
// type wraps around: -1 becomes key 4294967295.
void ApplBackupContent::addToContentCache(int type, const std::string& path) {
    m_files[static_cast<unsigned int>(type)].addToContent(path);
}

bool ApplBackupContent::apply(BackupContent& list, Change change, const BackupContent& content) const {
    bool changed = false;
    switch (change) {
    case Change::Add:
        for (const std::string* path : content) {
            // The test runs against the list as it grows, so a path given twice in `content` is
            // added once.
            if (!list.contains(*path, m_caseSensitive)) {
                list.addToContent(*path);
                changed = true;
            }
        }
        break;
    case Change::Remove:
        // The removal stands before the || so that it runs for each path; the other way round, the
        // first success would skip the rest.
        for (const std::string* path : content) changed = list.removeFromContent(*path, m_caseSensitive) || changed;
        break;
    case Change::Replace: {
        // The comparison has to come before the assignment overwrites the old list. It looks at
        // count and membership, not order: going from {a, b} to {b, a} reports no change, so
        // changeAndPersist writes nothing, though the cache takes the new order.
        changed = list.size() != content.size();
        for (const std::string* path : content) changed = changed || !list.contains(*path, m_caseSensitive);
        list = content;
        break;
    }
    }
    return changed;
}

// Indexing the map creates an empty list for a type not seen before, so reading an unknown type
// gives an empty result and not an error. Links have a single list and ignore `type`.
BackupContent& ApplBackupContent::select(Group group, unsigned int type) {
    switch (group) {
    case Group::Files: return m_files[type];
    case Group::Filters: return m_filters[type];
    case Group::Links: break;
    }
    return m_links;
}

// When the cache cannot be read, the status is returned and `changed` is left untouched. Otherwise
// `changed` is set before the write, so it tells what happened to the cache; the returned status
// tells whether the write succeeded.
int ApplBackupContent::changeAndPersist(Group group, unsigned int type, Change change, const BackupContent& content,
                                        void* tran, int* changed) {
    int status = accessContentCache(tran);
    if (status != kEntityOk) return status;
    // The list is selected only after the cache is read in: a load through loadStoredContent
    // clears the maps, and a reference taken earlier would dangle.
    bool didChange = apply(select(group, type), change, content);
    if (changed) *changed = didChange ? 1 : 0;
    return didChange ? updateContent(tran) : kEntityOk;
}

// `out` is overwritten only on success; after a failed read it keeps what the caller had in it.
int ApplBackupContent::read(Group group, unsigned int type, BackupContent& out, void* tran) {
    int status = accessContentCache(tran);
    if (status == kEntityOk) out = select(group, type);
    return status;
}

int ApplBackupContent::getFiles(BackupContent& content, void* tran) {
    // The typed form is virtual, so a class that overrides only that one changes this call as
    // well. The other untyped forms forward in the same way.
    return getFiles(kDefaultContentType, content, tran);
}

int ApplBackupContent::getRawFiles(BackupContent& content, void* tran) {
    return getFiles(kDefaultContentType, content, tran);
}

int ApplBackupContent::addToFiles(const BackupContent& content, void* tran, int* changed) {
    return addToFiles(kDefaultContentType, content, tran, changed);
}

int ApplBackupContent::removeFromFiles(const BackupContent& content, void* tran, int* changed) {
    return removeFromFiles(kDefaultContentType, content, tran, changed);
}

int ApplBackupContent::updateFiles(const BackupContent& content, void* tran, int* changed) {
    return updateFiles(kDefaultContentType, content, tran, changed);
}

int ApplBackupContent::simpleAddToFiles(const BackupContent& content) {
    return simpleAddToFiles(kDefaultContentType, content);
}

int ApplBackupContent::simpleRemoveFromFiles(const BackupContent& content) {
    return simpleRemoveFromFiles(kDefaultContentType, content);
}

int ApplBackupContent::simpleUpdateFiles(const BackupContent& content) {
    return simpleUpdateFiles(kDefaultContentType, content);
}

int ApplBackupContent::getFiles(unsigned int type, BackupContent& content, void* tran) {
    return read(Group::Files, type, content, tran);
}

int ApplBackupContent::addToFiles(unsigned int type, const BackupContent& content, void* tran, int* changed) {
    return changeAndPersist(Group::Files, type, Change::Add, content, tran, changed);
}

int ApplBackupContent::removeFromFiles(unsigned int type, const BackupContent& content, void* tran, int* changed) {
    return changeAndPersist(Group::Files, type, Change::Remove, content, tran, changed);
}

int ApplBackupContent::updateFiles(unsigned int type, const BackupContent& content, void* tran, int* changed) {
    return changeAndPersist(Group::Files, type, Change::Replace, content, tran, changed);
}

// The simple forms do not read the cache in first. A change made before the stored content is
// loaded is lost when loadStoredContent replaces the lists.
int ApplBackupContent::simpleAddToFiles(unsigned int type, const BackupContent& content) {
    apply(m_files[type], Change::Add, content);
    return kEntityOk;
}

int ApplBackupContent::simpleRemoveFromFiles(unsigned int type, const BackupContent& content) {
    apply(m_files[type], Change::Remove, content);
    return kEntityOk;
}

int ApplBackupContent::simpleUpdateFiles(unsigned int type, const BackupContent& content) {
    apply(m_files[type], Change::Replace, content);
    return kEntityOk;
}

int ApplBackupContent::getFilters(unsigned int type, BackupContent& filters, void* tran) {
    return read(Group::Filters, type, filters, tran);
}

int ApplBackupContent::addToFilters(unsigned int type, const BackupContent& filters, void* tran, int* changed) {
    return changeAndPersist(Group::Filters, type, Change::Add, filters, tran, changed);
}

int ApplBackupContent::removeFromFilters(unsigned int type, const BackupContent& filters, void* tran, int* changed) {
    return changeAndPersist(Group::Filters, type, Change::Remove, filters, tran, changed);
}

int ApplBackupContent::updateFilters(unsigned int type, const BackupContent& filters, void* tran, int* changed) {
    return changeAndPersist(Group::Filters, type, Change::Replace, filters, tran, changed);
}

int ApplBackupContent::simpleAddToFilters(unsigned int type, const BackupContent& filters) {
    apply(m_filters[type], Change::Add, filters);
    return kEntityOk;
}

int ApplBackupContent::simpleRemoveFromFilters(unsigned int type, const BackupContent& filters) {
    apply(m_filters[type], Change::Remove, filters);
    return kEntityOk;
}

int ApplBackupContent::simpleUpdateFilters(unsigned int type, const BackupContent& filters) {
    apply(m_filters[type], Change::Replace, filters);
    return kEntityOk;
}

// With this default, a persisting call that changed something returns kEntityNoStore although the
// cache keeps the change; a call that changed nothing returns kEntityOk without coming here.
int ApplBackupContent::updateContent(void*) { return kEntityNoStore; }

int ApplBackupContent::initContent(void*, bool, bool) { return kEntityNoStore; }

int ApplBackupContent::getSymbolicLinkContent(BackupContent& links, void* tran) {
    return read(Group::Links, 0, links, tran);
}

int ApplBackupContent::updateSymbolicLinkContent(const BackupContent& links, void* tran, int* changed) {
    return changeAndPersist(Group::Links, 0, Change::Replace, links, tran, changed);
}

int ApplBackupContent::simpleUpdateSymbolicLinkContent(const BackupContent& links) {
    apply(m_links, Change::Replace, links);
    return kEntityOk;
}

// Appends to `difference` without clearing it. The pointers are those of `first`, not copies, so
// they must not be used once `first` drops its entries.
void ApplBackupContent::getContentDifference(const BackupContent& first, const BackupContent& second,
                                             std::list<std::string*>& difference, bool caseSensitive) const {
    for (std::string* entry : first)
        if (!second.contains(*entry, caseSensitive || m_caseSensitive)) difference.push_back(entry);
}

void ApplBackupContent::loadStoredContent(StoredLists lists) {
    // Clearing first keeps types that are absent from `lists` from surviving an earlier load.
    clearContentCache();
    // A kind other than 0 or 1 goes to the single link list whatever its type, so with keys (2, 0)
    // and (2, 5) the later one in map order, (2, 5), is what remains.
    for (auto& [key, paths] : lists)
        select(key.first == 0   ? Group::Files
               : key.first == 1 ? Group::Filters
                                : Group::Links,
               key.second) = std::move(paths);
    // Set even when `lists` is empty, so an entity with no stored content is not read again on
    // each access.
    markContentInitialized();
}
