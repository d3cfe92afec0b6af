#pragma once
// The backup-content cache of one entity: paths grouped by content type, as
// files, filters and symbolic links. The "simple" forms change the cache
// only; the others change it and then persist it through updateContent,
// which the owning entity replaces. The whole-content forms work on
// kDefaultContentType.

#include "platform/entity/BackupContent.h"

#include <map>
#include <utility>

class ApplBackupContent {
public:
    static constexpr unsigned int kDefaultContentType = 1;

    ApplBackupContent() = default;
    ApplBackupContent(const ApplBackupContent&) = default;

    // Reads the content through initContent unless it is initialised.
    virtual int accessContentCache(void* tran = nullptr);
    virtual ~ApplBackupContent();
    virtual ApplBackupContent& operator=(const ApplBackupContent& other);
    virtual void clearContentCache();

    virtual int getFiles(BackupContent& content, void* tran = nullptr);
    virtual int getRawFiles(BackupContent& content, void* tran = nullptr);
    virtual int addToFiles(const BackupContent& content, void* tran = nullptr, int* changed = nullptr);
    virtual int removeFromFiles(const BackupContent& content, void* tran = nullptr, int* changed = nullptr);
    virtual int updateFiles(const BackupContent& content, void* tran = nullptr, int* changed = nullptr);
    virtual int simpleAddToFiles(const BackupContent& content);
    virtual int simpleRemoveFromFiles(const BackupContent& content);
    virtual int simpleUpdateFiles(const BackupContent& content);

    virtual int getFiles(unsigned int type, BackupContent& content, void* tran = nullptr);
    virtual int addToFiles(unsigned int type, const BackupContent& content, void* tran = nullptr,
                           int* changed = nullptr);
    virtual int removeFromFiles(unsigned int type, const BackupContent& content, void* tran = nullptr,
                                int* changed = nullptr);
    virtual int updateFiles(unsigned int type, const BackupContent& content, void* tran = nullptr,
                            int* changed = nullptr);
    virtual int simpleAddToFiles(unsigned int type, const BackupContent& content);
    virtual int simpleRemoveFromFiles(unsigned int type, const BackupContent& content);
    virtual int simpleUpdateFiles(unsigned int type, const BackupContent& content);
    virtual int getFilters(unsigned int type, BackupContent& filters, void* tran = nullptr);
    virtual int addToFilters(unsigned int type, const BackupContent& filters, void* tran = nullptr,
                             int* changed = nullptr);
    virtual int removeFromFilters(unsigned int type, const BackupContent& filters, void* tran = nullptr,
                                  int* changed = nullptr);
    virtual int updateFilters(unsigned int type, const BackupContent& filters, void* tran = nullptr,
                              int* changed = nullptr);
    virtual int simpleAddToFilters(unsigned int type, const BackupContent& filters);
    virtual int simpleRemoveFromFilters(unsigned int type, const BackupContent& filters);
    virtual int simpleUpdateFilters(unsigned int type, const BackupContent& filters);

    // Persists the cache; a bare cache has nowhere to write.
    virtual int updateContent(void* tran = nullptr);
    // Fills the cache from the owner's stored content; a bare cache has none.
    virtual int initContent(void* tran, bool reload, bool lock);
    virtual int getSymbolicLinkContent(BackupContent& links, void* tran = nullptr);
    virtual int updateSymbolicLinkContent(const BackupContent& links, void* tran = nullptr, int* changed = nullptr);
    virtual int simpleUpdateSymbolicLinkContent(const BackupContent& links);

    // The entries of `first` that `second` does not hold, in order, compared
    // with case when `caseSensitive` or this content's rule asks for it.
    void getContentDifference(const BackupContent& first, const BackupContent& second,
                              std::list<std::string*>& difference, bool caseSensitive) const;
    void addToContentCache(int type, const std::string& path);
    void setContentCaseSensitive() { m_caseSensitive = true; }
    void setContentCaseInsensitive() { m_caseSensitive = false; }
    void resetContentInitialized() { m_initialized = false; }
    bool isContentCaseSensitive() const { return m_caseSensitive; }
    bool isContentInitialized() const { return m_initialized; }

    // What the cache holds, for the store that persists it.
    using ContentByType = std::map<unsigned int, BackupContent>;
    const ContentByType& contentFiles() const { return m_files; }
    const ContentByType& contentFilters() const { return m_filters; }
    const BackupContent& contentLinks() const { return m_links; }
    void markContentInitialized() { m_initialized = true; }
    // The stored lists by (kind, content type): kind 0 files, 1 filters, 2
    // symbolic links. Replaces the cache with them and marks it initialised.
    using StoredLists = std::map<std::pair<int, unsigned int>, BackupContent>;
    void loadStoredContent(StoredLists lists);

private:
    enum class Change { Add, Remove, Replace };
    enum class Group { Files, Filters, Links };
    BackupContent& select(Group group, unsigned int type);
    // Applies `change` to `list`; true when the list changed.
    bool apply(BackupContent& list, Change change, const BackupContent& content) const;
    // The persisting forms: read the cache in if needed, change it, report
    // whether it changed and, if it did, write it through updateContent.
    int changeAndPersist(Group group, unsigned int type, Change change, const BackupContent& content, void* tran,
                         int* changed);
    int read(Group group, unsigned int type, BackupContent& out, void* tran);

    bool m_caseSensitive = false;
    bool m_initialized = false;
    ContentByType m_files;
    ContentByType m_filters;
    BackupContent m_links;
};
