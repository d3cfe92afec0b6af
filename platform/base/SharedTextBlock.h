#pragma once
// A named POSIX shared-memory block of texts handed from one process of the
// server's user to another:
//   offset 0   the block's length (32 bits)
//   then       each text given, NUL-terminated, in slot order
//   then       zero bytes to the length (28 plus each text's length plus 1)
// A slot that is not given takes no room: writer and reader name the same slots.

#include <string>
#include <vector>

class SharedTextBlock {
public:
    // Creates the block of `name` exclusively (mode 0600; a block an earlier
    // writer left is removed first) holding the non-null `texts`, and keeps it
    // mapped until remove(). False with `error` on failure.
    bool write(const std::string& name, const std::vector<const std::string*>& texts, std::string& error);
    // Unmaps the block and removes its name.
    void remove();
    ~SharedTextBlock();

    // Reads the block of `name` into the non-null `slots` in order and removes
    // its name. A block of another user, or one whose length word disagrees
    // with its size, is refused; a slot is read only within the block (a text
    // without its NUL ends at the block's end). False with `error` when there
    // is no block to read; `size` (when given) gets the block's size.
    static bool read(const std::string& name, const std::vector<std::string*>& slots, std::string& error,
                     long* size = nullptr);
    static bool exists(const std::string& name);

private:
    std::string m_name;
    void* m_address = nullptr;
    size_t m_length = 0;
};
