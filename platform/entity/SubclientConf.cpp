#include "platform/entity/EntityClasses.h"

// A subclient with content reads its content as part of initialising.
int SubclientConf::initAll(void* tran) { return initContent(tran, true, false); }

// Drops the cached content so the next access reads it again.
void SubclientConf::resetAll() { clearContentCache(); }

void SubclientConf::initContentCallback(unsigned long type, std::string path) {
    addToContentCache(static_cast<int>(type), path);
}

void SubclientConf::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive)
        setContentCaseSensitive();
    else
        setContentCaseInsensitive();
}

SubclientConf& SubclientConf::operator=(const SubclientConf& other) {
    Subclient::operator=(other);
    ApplBackupContent::operator=(other);
    return *this;
}
