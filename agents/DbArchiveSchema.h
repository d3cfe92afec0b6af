#pragma once
// The kinds of schema capture the agent's tool "ClDbArchive.exe" makes.

namespace db_archive {

enum Mode : int {
    Get_SchemaList_Mode = 1,
    Get_SchemaDetails_Mode = 2,
    Get_SchemaDetailsFromClient_Mode = 3,
    Get_UserList_Mode = 4,
    Get_PdbList_Mode = 5,
};

}  // namespace db_archive
