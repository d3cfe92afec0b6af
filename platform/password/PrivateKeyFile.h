#pragma once
// A key kept in a file of mode 0600 of this user, made on first use: the key
// is written to a private temporary file that is then linked into place, so
// that a reader never sees half a key and two first users agree on one key.

#include <cstddef>
#include <functional>
#include <string>

// Fills `size` bytes of a new key; false when it cannot.
using KeyMaker = std::function<bool(unsigned char* key, std::size_t size)>;

// Reads the `size` bytes of `file` (in `directory`, made with mode 0700 when
// missing) into `key`, or makes the file with `make` when there is none.
// False, the reason logged under `tag`, when the file is not a private
// regular file of this user, holds another size, or cannot be made.
bool loadPrivateKeyFile(const std::string& directory, const std::string& file, unsigned char* key, std::size_t size,
                        const KeyMaker& make, const char* tag);
