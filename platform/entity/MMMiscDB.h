#pragma once
// The media manager's reads of the client table, and its feature switch of
// power management.

struct APP_Client_t;

class MMMiscDB {
public:
    // The client's row, outside any transaction: 0, 100 when there is none,
    // else the database's code.
    static int getClientInfo(int clientId, APP_Client_t& client);
    // 1 unless the local setting "bPowerManagementFeature" of "MediaManager"
    // turns the feature off, else 0.
    static int isPowerManagementFeatureEnabled();
};
