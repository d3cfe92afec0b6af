#pragma once
// Hands rows of backup content to the entity that owns the content cache.
// Never used to delete an entity, so it has no virtual destructor.

#include <string>

class ContentCallBack {
public:
    virtual void initContentCallback(unsigned long type, std::string path) = 0;
    virtual void SetCaseSensitive(bool caseSensitive) = 0;

protected:
    ~ContentCallBack() = default;
};
