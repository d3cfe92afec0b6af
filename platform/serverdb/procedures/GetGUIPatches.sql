-- ?1 release, ?2 console operating-system type, ?3 the installed patch ids
-- joined by "," (a trailing "," or none): the patches of the release and type
-- that are not installed, by id. The list is read as data, never pasted.
SELECT id AS Id, name
FROM PatchConsoleUpdates
WHERE release = ?1 AND osType = ?2 AND instr(',' || ?3 || ',', ',' || id || ',') = 0
ORDER BY id;
