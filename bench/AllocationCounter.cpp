/*
 * Counts heap allocations by replacing the global operator new and delete for the whole binary.
 * Each request bumps one atomic counter before memory comes from malloc or aligned_alloc. While
 * the watching flag is on, it also passes through bench_allocation_watched, which can file the
 * current call stack in a fixed hash table. ReportAllocationSites later sorts and prints that
 * table.
 */
#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> watching{false};

constexpr int kSiteDepth = 14;
// A fixed array needs no heap, so filing a stack cannot itself allocate. Once every slot is taken,
// a stack not yet in the table goes untallied.
constexpr std::size_t kSites = 4096;
struct Site {
    std::uint64_t hash = 0, count = 0;
    void* frames[kSiteDepth] = {};
    int depth = 0;
};
Site siteTable[kSites];
// backtrace may allocate, which would lead back through operator new into the tally. The flag
// makes such a nested call on the same thread return at once.
thread_local bool inSite = false;

void Count(std::size_t size) {
    // Relaxed order is enough because the counter publishes no other data. The count comes before
    // the allocation, so a request that fails is counted too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watching.load(std::memory_order_relaxed)) bench_allocation_watched(size);
}

void* Allocate(std::size_t size) {
    Count(size);
    // malloc(0) may return null, which would look like a failure here, so a zero-size request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count(size);
    const auto a = static_cast<std::size_t>(align);
    // For size 20 and alignment 16 this gives 35 / 16 * 16 = 32. Size 0 rounds to 0, and the next
    // line then asks for one full alignment unit.
    const std::size_t rounded = (size + a - 1) / a * a;  // aligned_alloc wants a multiple
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
void WatchAllocations(bool on) { watching.store(on, std::memory_order_relaxed); }
}  // namespace bench

// Kept out of line and observable, so that a breakpoint on it always hits. With
// SPLOTCHLY_BENCH_SITES set it also tallies the call stacks (bench::ReportAllocationSites).
extern "C" __attribute__((noinline)) void bench_allocation_watched(std::size_t size) {
    asm volatile("" : : "r"(size) : "memory");
    // Read once, on the first watched call; changing the variable later has no effect.
    static const bool sites = std::getenv("SPLOTCHLY_BENCH_SITES") != nullptr;
    if (!sites || inSite) return;
    inSite = true;
    Site probe;
    probe.depth = backtrace(probe.frames, kSiteDepth);
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < probe.depth; ++i)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(probe.frames[i])) * 1099511628211ull;
    // Linear probing from hash % kSites, wrapping at the end: a stack that starts at slot 4095
    // tries slot 0 next.
    for (std::size_t k = 0; k < kSites; ++k) {
        Site& site = siteTable[(hash + k) % kSites];
        if (site.count == 0) {
            // A count of zero marks a free slot. The probe's own count is zero as well, so the
            // increment below makes it one.
            site = probe;
            site.hash = hash;
        }
        if (site.hash == hash) {
            ++site.count;
            break;
        }
    }
    inSite = false;
}

namespace bench {
void ReportAllocationSites() {
    std::vector<const Site*> order;
    for (const Site& site : siteTable)
        if (site.count > 0) order.push_back(&site);
    std::sort(order.begin(), order.end(),
              [](const Site* a, const Site* b) { return a->count > b->count; });
    for (const Site* site : order) {
        std::fprintf(stderr, "site %llu", static_cast<unsigned long long>(site->count));
        for (int i = 0; i < site->depth; ++i) {
            Dl_info info{};
            // Subtracting the load base gives an offset that does not depend on where the module
            // was loaded. Frames without a known module are left out.
            if (dladdr(site->frames[i], &info) != 0 && info.dli_fname != nullptr)
                std::fprintf(stderr, " %s+0x%lx", info.dli_fname,
                             static_cast<unsigned long>(static_cast<char*>(site->frames[i]) -
                                                        static_cast<char*>(info.dli_fbase)));
        }
        std::fprintf(stderr, "\n");
    }
}
}  // namespace bench

// Replacements of the global allocation functions for the whole bench binary.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Allocate reports failure by throwing, and this form must return null instead.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}

// Memory from malloc and from aligned_alloc both goes back through free, so the size and alignment
// arguments are not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
