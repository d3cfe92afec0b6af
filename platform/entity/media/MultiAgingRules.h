#pragma once
// The ageing rules the media manager keeps per subclient.

class DBtran;

class MultiAgingRules {
public:
    // Sets the full cycles of application `appId` of the Halvorn; 0, or the
    // database's error code.
    static int setFullCyclesByApp(unsigned long appId, unsigned long halvornId, int fullCycles, DBtran* tran = nullptr);
};
