-- Renames the library hosts named ?3 to ?2 (each held to 1,024 characters);
-- the client id ?1 takes no part. One row: the number of renamed hosts.
UPDATE MMLibraryHostInfo SET nethostname = substr(?2, 1, 1024) WHERE nethostname = substr(?3, 1, 1024);
SELECT changes();
