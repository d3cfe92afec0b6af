#pragma once
// What the media-management records say of a library.

class KZMMDBLibInfo {
public:
    // How a library is named to isCloudLibrary.
    static constexpr int kByLibraryId = 3;

    // Whether library `libraryId` keeps its media in cloud storage (a row of
    // MMCloudLibrary): 1 when the check ran, with `isCloud` set; 0 when the
    // library is not known, the lookup kind is not kByLibraryId or the
    // database failed.
    static int isCloudLibrary(int lookupKind, int libraryId, bool& isCloud, void* tran);
};
