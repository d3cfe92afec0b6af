#pragma once
// Two array entries of the snapshot library, for the tests of the entries
// and of the media library's reads of them: 12 (NetApp "filer" on
// filer.example, client 41) with controllers on clients 52 and 51, and 15
// (filer2.example, client 42, a copy of 12) without.

#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

inline void seedSnapshotArrays() {
    seedClient(51, "node-a").host("node-a");
    seedClient(52, "node-b").host("b");
    sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, "
        "SMHostPassword, SMHostFlags, ClientId, UniqueIdentifier, CredentialId, SourceId) VALUES "
        "(12, 'NetApp', 'filer', 'filer.example', 'admin', 'sealed', 6, 41, 'uuid-12', 3, 0), "
        "(15, 'NetApp', 'filer', 'filer2.example', 'root', '3', 0, 42, 'uuid-15', 0, 12)");
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (12, 52, 0), (12, 51, 1)");
}
