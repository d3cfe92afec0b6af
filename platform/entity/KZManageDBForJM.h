#pragma once
// What the job manager's tables say about running jobs. A job is running
// while its row is in JMJobInfo; JMJobStats names the subclient it runs for.

class DBtran;

class KZManageDBForJM {
public:
    // Whether a job runs for the subclient now; false as well when the rows
    // cannot be read (logged). The two flags are the job manager's and
    // change nothing here.
    static bool areBackupsRunningForSubClient(unsigned long subclientId, bool, bool, DBtran* tran = nullptr);
};
