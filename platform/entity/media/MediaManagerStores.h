#pragma once
// The media manager's records that a subclient's deletion changes: the
// attribute word of a media server (MMHost.Attribute) and the deduplication
// sub-stores whose database a subclient backs up (IdxSIDBSubStore).

class DBtran;

class KZMMDBBrankel {
public:
    // The media server's attribute word; -1 when it cannot be read or the
    // client is no media server.
    static int getBrankelAttribute(unsigned long clientId, int& attribute);
    // The bits of `mask` take the values they have in `attribute`, the others
    // stay. 0 on success.
    static int setBrankelAttributeByMask(unsigned long clientId, int attribute, int mask, DBtran* tran);
};

class IDXSIDBSubStoreDB {
public:
    explicit IDXSIDBSubStoreDB(int debugLevel = 0);
    // The sub-stores whose database `subclientId` backs up are backed up by
    // `newSubclientId` from now on (0: none). 0 on success.
    int updateSIDBSubStoreSubClientAssociation(unsigned long subclientId, unsigned long newSubclientId, DBtran* tran);
};
