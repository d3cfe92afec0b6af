-- ?1 name, ?2 flag, ?3 user: the filters of that name, flag and user. The
-- name is held as char(1024): cut to 1024 characters; trailing blanks and
-- case are not compared.
SELECT id FROM APP_JobCtrlFilter
WHERE rtrim(name) = rtrim(substr(?1, 1, 1024)) COLLATE NOCASE AND flag = ?2 AND userId = ?3;
