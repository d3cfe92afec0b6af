#pragma once
// Pages that the blocks of one decoded message tree are cut from, in the
// order the decoder makes them (internal to the message library): a block
// costs a bump of a pointer and no block of its own on the heap. A page goes
// back to the heap when the last of its blocks is freed, on whichever thread
// that is; a message kept after the rest of its tree went keeps its page.

#include <atomic>
#include <cstddef>
#include <cstdint>

struct FkMessagePage {
    // The blocks cut from the page and not yet freed, plus the cutter's hold
    // while the page is its current one.
    std::atomic<uint64_t> holders;

    // Gives up `count` holds: the last one frees the page.
    void drop(uint64_t count) {
        if (holders.fetch_sub(count, std::memory_order_acq_rel) == count) ::operator delete(this);
    }
};

// The holds on pages that the blocks of a tree being freed give up, given up
// in one step for each run of blocks of one page.
class FkPageDrops {
public:
    FkPageDrops() = default;
    ~FkPageDrops() { flush(); }
    FkPageDrops(const FkPageDrops&) = delete;
    FkPageDrops& operator=(const FkPageDrops&) = delete;

    void add(FkMessagePage* page) {
        if (page != m_page) {
            flush();
            m_page = page;
        }
        ++m_count;
    }

private:
    void flush() {
        if (m_page) m_page->drop(m_count);
        m_count = 0;
    }

    FkMessagePage* m_page = nullptr;
    uint64_t m_count = 0;
};

class FkMessagePages {
public:
    // `expectedBytes`: what the tree's blocks take at most, which sizes its
    // pages. A tree too small to fill a page takes its blocks from the
    // thread's pool instead, which keeps them at hand.
    explicit FkMessagePages(size_t expectedBytes) : m_left(expectedBytes >= kLeastTree ? expectedBytes : 0) {}
    ~FkMessagePages() { close(); }
    FkMessagePages(const FkMessagePages&) = delete;
    FkMessagePages& operator=(const FkMessagePages&) = delete;

    // `bytes` (a multiple of 16) cut from the current page or a new one, its
    // page in `page`; null for a small tree's block or one larger than pages take.
    void* cut(size_t bytes, FkMessagePage*& page) {
        if (static_cast<size_t>(m_end - m_next) < bytes && (m_left == 0 || !open(bytes))) return nullptr;
        void* block = m_next;
        m_next += bytes;
        ++m_cut;
        page = m_page;
        return block;
    }

private:
    static constexpr size_t kPageBytes = 60 << 10;
    static constexpr size_t kLargestBlock = kPageBytes / 4;
    static constexpr size_t kLeastPage = 1 << 10;
    static constexpr size_t kLeastTree = 8 << 10;
    static constexpr uint64_t kHold = uint64_t(1) << 48;  // the cutter's: more than a page has blocks

    // A new current page with room for `bytes`; false when `bytes` is too large.
    bool open(size_t bytes);
    // Gives up the hold on the current page.
    void close();

    FkMessagePage* m_page = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    uint64_t m_cut = 0;  // blocks cut from the current page
    size_t m_left;       // of the expected bytes not yet given a page; at 0 blocks come from the pool
};
