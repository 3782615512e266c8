#include "solve/rewinder.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

// The linker puts every static variable between these two.
extern "C" std::byte __data_start[], _end[]; // NOLINT(bugprone-reserved-identifier): named by the linker

namespace scurrabel {
namespace {

constexpr std::size_t arenaSize = std::size_t{1} << 30;
constexpr std::size_t mostStretches = 16384;
constexpr int savesPerBase = 400;

/// An allocator that keeps all of its state in its own memory, so that it is rewound with what it has given out.
class Arena {
public:
    static Arena* create() {
        void* memory =
            mmap(nullptr, arenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        return new (memory) Arena;
    }

    std::byte* begin() { return reinterpret_cast<std::byte*>(this); }
    bool holds(const void* address) { return address >= begin() && address < begin() + arenaSize; }

    void* allocate(std::size_t size) {
        const std::size_t units = (size + sizeof(Header) - 1) / sizeof(Header);
        const bool isSmall = units < smallClasses;
        const std::size_t sizeClass = isSmall ? units : smallClasses + std::bit_width(units);
        if (Header* header = _free[sizeClass]) {
            _free[sizeClass] = header->nextFree;
            return header + 1;
        }
        const std::size_t taken = sizeof(Header) * (1 + (isSmall ? units : std::bit_ceil(units + 1)));
        if (taken > arenaSize - _used)
            throw std::bad_alloc();
        return new (begin() + std::exchange(_used, _used + taken)) Header{sizeClass, nullptr} + 1;
    }

    void release(void* block) {
        Header* header = static_cast<Header*>(block) - 1;
        header->nextFree = std::exchange(_free[header->sizeClass], header);
    }

    /// Leaves the holes that loading has left, so that new objects lie close together on few pages.
    void forgetFreeBlocks() { _free = {}; }

private:
    struct alignas(std::max_align_t) Header {
        std::size_t sizeClass;
        Header* nextFree;
    };

    /// Up to here each size has a class of its own; beyond, each power of two.
    static constexpr std::size_t smallClasses = 128;

    std::array<Header*, smallClasses + 64> _free{};
    std::size_t _used = Rewinder::pageSize;
};

/// Without a branch, which the compiler turns into a few vector instructions.
template <std::size_t Size>
bool differ(const std::array<std::byte, Size>& a, const std::array<std::byte, Size>& b) {
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at < Size; at += sizeof bits) {
        std::uint64_t left, right;
        std::memcpy(&left, &a[at], sizeof bits);
        std::memcpy(&right, &b[at], sizeof bits);
        bits |= left ^ right;
    }
    return bits != 0;
}

// These are rewound too, but are the same whenever a checkpoint is saved or restored.
Arena* arena = nullptr;
Rewinder* watcher = nullptr;
bool isInScope = false;

} // namespace

struct Rewinder::Difference {
    std::shared_ptr<const Image> base;
    std::vector<Change> changes;
};

Rewinder::Scope::Scope() {
    if (!arena)
        arena = Arena::create();
    isInScope = true;
}

Rewinder::Scope::~Scope() {
    isInScope = false;
}

Rewinder::Rewinder() {
    // The signal handler adds to both, and must not allocate.
    _stretches.reserve(mostStretches);
    _firstContents.reserve(mostStretches * linesPerPage);
    watcher = this;
    std::byte* statics = __data_start - reinterpret_cast<std::uintptr_t>(__data_start) % sizeof(Line);
    watch(statics, _end - statics);

    struct sigaction onFault {};
    onFault.sa_flags = SA_SIGINFO;
    onFault.sa_sigaction = [](int, siginfo_t* fault, void*) {
        watcher->noteFirstWrite(static_cast<std::byte*>(fault->si_addr));
    };
    sigaction(SIGSEGV, &onFault, nullptr);
    arena->forgetFreeBlocks();
    mprotect(arena, arenaSize, PROT_READ);
}

void Rewinder::watch(std::byte* begin, std::size_t size) {
    const Stretch stretch{reinterpret_cast<Line*>(begin), (size + sizeof(Line) - 1) / sizeof(Line)};
    _stretches.push_back(stretch);
    _firstContents.insert(_firstContents.end(), stretch.begin, stretch.begin + stretch.lines);
}

void Rewinder::noteFirstWrite(std::byte* address) {
    if (!arena->holds(address) || _firstContents.size() + linesPerPage > _firstContents.capacity()) {
        // The write is tried again, and is then an ordinary crash.
        std::signal(SIGSEGV, SIG_DFL);
        return;
    }
    std::byte* page = address - (address - arena->begin()) % pageSize;
    watch(page, pageSize);
    mprotect(page, pageSize, PROT_READ | PROT_WRITE);
}

void Rewinder::takeBase() {
    auto image = std::make_shared<Image>();
    image->reserve(_firstContents.size());
    for (const auto [begin, lines] : _stretches)
        image->insert(image->end(), begin, begin + lines);
    _base = std::move(image);
    _savesOnBase = 0;
}

Rewinder::Checkpoint Rewinder::save() {
    if (!_base || ++_savesOnBase > savesPerBase)
        takeBase();
    _changes.clear();
    std::size_t offset = 0;
    for (const auto [begin, lines] : _stretches) {
        const Line* known = (offset < _base->size() ? *_base : _firstContents).data() + offset;
        offset += lines;
        if (std::memcmp(begin, known, lines * sizeof(Line)) == 0)
            continue;
        for (std::size_t line = 0; line < lines; ++line)
            if (differ(begin[line], known[line]))
                _changes.push_back({begin + line, begin[line]});
    }
    return std::make_shared<const Difference>(Difference{_base, _changes});
}

void Rewinder::restore(const Checkpoint& checkpoint) {
    const Image& base = *checkpoint->base;
    std::size_t offset = 0;
    for (const auto [begin, lines] : _stretches) {
        std::copy_n((offset < base.size() ? base : _firstContents).data() + offset, lines, begin);
        offset += lines;
    }
    for (const Change& change : checkpoint->changes)
        *change.place = change.content;
}

} // namespace scurrabel

void* operator new(std::size_t size) {
    if (scurrabel::isInScope)
        return scurrabel::arena->allocate(std::max<std::size_t>(size, 1));
    if (void* block = std::malloc(std::max<std::size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (scurrabel::arena && scurrabel::arena->holds(block))
        scurrabel::arena->release(block);
    else
        std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}
