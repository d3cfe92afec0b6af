/*
 * Row descriptions own their column values, while one semaphore, created with a count of 1, serves
 * lock and unLock for all rows.
 */
#include "platform/db/KZDBRowBase.h"

KZSimpleDBSem* KZDBRowBase::s_semColumnVec = new KZSimpleDBSem(1);

KZDBRowBase::KZDBRowBase() = default;

KZDBRowBase::~KZDBRowBase() {
    for (KZDBDataTypeBase* column : m_columnVec) delete column;
    delete m_ownSem;
}

void KZDBRowBase::lock() { s_semColumnVec->wait(); }
void KZDBRowBase::unLock() { s_semColumnVec->release(1); }

std::string KZDBRowBase::getColumnName(const int& position) { return getColumnName_t2(position); }

// The vector is a copy, but its pointers still belong to the row, whose destructor deletes them.
std::vector<KZDBDataTypeBase*> KZDBRowBase::getData() { return m_columnVec; }

std::string KZDBRowBase::fillForTime(const char* schema) {
    std::string out = schema ? schema : "";
    for (char& c : out)
        if (c == 'x') c = 'b';
    return out;
}
