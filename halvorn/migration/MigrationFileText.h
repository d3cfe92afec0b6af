#pragma once
// Whole files of the migration console: question files and saved
// configuration trees, read and written as the server process.

#include <string>

// The whole content of file `path`; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& content);

// Opens `path` for writing (created with mode 0600, or emptied when it
// exists); -1 when it cannot be.
int createFileForWriting(const std::string& path);
// Writes `text` whole into `fd` and closes it; false when a write or the
// close fails.
bool writeAndClose(int fd, const std::string& text);
