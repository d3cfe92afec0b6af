-- The spare media groups of library ?1 with the library's name.
SELECT l.LibraryId AS o_libId, g.SpareGroupId AS o_spareGrpId, l.AliasName AS o_libName,
       g.SpareGroupName AS o_spareGrpName
FROM MMSpareGroup g JOIN MMLibrary l ON l.LibraryId = g.LibraryId
WHERE g.LibraryId = ?1
ORDER BY g.SpareGroupId;
