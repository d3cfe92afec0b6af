/*
 * Opens and closes the pages that cut() takes blocks from, sizing each by the bytes the tree is
 * still expected to need.
 */
#include "platform/msg/FkMessagePages.h"

#include <algorithm>
#include <new>

namespace {

constexpr size_t kHeaderBytes = 16;  // the page's header, so that blocks keep their 16-byte alignment
static_assert(sizeof(FkMessagePage) <= kHeaderBytes, "a page's header fits before its first block");

}  // namespace

bool FkMessagePages::open(size_t bytes) {
    if (bytes > kLargestBlock) return false;
    close();
    const size_t room = std::max({bytes, std::min(m_left, kPageBytes - kHeaderBytes), kLeastPage});
    m_left -= std::min(m_left, room);
    char* memory = static_cast<char*>(::operator new(kHeaderBytes + room));
    m_page = new (memory) FkMessagePage{{kHold}};
    m_next = memory + kHeaderBytes;
    m_end = m_next + room;
    m_cut = 0;
    return true;
}

void FkMessagePages::close() {
    if (!m_page) return;
    // Leaves one hold per block still in use: after 3 cuts and 1 freed block, 2 remain. With none
    // left, the page is freed here.
    m_page->drop(kHold - m_cut);
    m_page = nullptr;
    m_next = m_end = nullptr;
}
