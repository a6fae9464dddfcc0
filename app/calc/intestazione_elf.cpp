// SPDX-License-Identifier: MIT
#include "app/calc/intestazione_elf.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quorvane {
namespace {

#if defined(__x86_64__)
// Decides from a few reads whether an open file can be a whole ELF shared object for the machine
// this code was built for. The constants chosen at build time give the expected machine, class and
// byte order. The header is read and compared with them first, then the two header tables are
// measured against the file size, and last the program headers are read and each loaded or dynamic
// segment is measured too. The order matters, since each step relies on fields the previous one
// has checked.
constexpr int macchina = EM_X86_64;
#elif defined(__aarch64__)
constexpr int macchina = EM_AARCH64;
#elif defined(__i386__)
constexpr int macchina = EM_386;
#elif defined(__arm__)
constexpr int macchina = EM_ARM;
#elif defined(__riscv)
constexpr int macchina = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int macchina = EM_PPC64;
#elif defined(__s390x__)
constexpr int macchina = EM_S390;
#else
#error "the ELF machine of this architecture is not known here"
#endif
constexpr unsigned char classe = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char ordine = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Whether n entries of lato bytes from inizio lie inside a file of dimensione
// bytes, without overflowing.
bool dentro(std::uint64_t inizio, std::uint64_t n, std::uint64_t lato, std::uint64_t dimensione) {
    // Subtracting and dividing avoid a sum or product that could wrap. With inizio 64, lato 56 and
    // dimensione 1000, (1000 - 64) / 56 gives 16, so 13 entries fit and 17 do not. A start past
    // the end fails even for zero entries.
    if (inizio > dimensione) return false;
    return n == 0 || lato == 0 || n <= (dimensione - inizio) / lato;
}

// pread leaves the descriptor's own position alone, and a read shorter than asked counts as a
// failure.
bool leggi(int fd, void* dove, std::size_t quanti, std::uint64_t da) {
    return ::pread(fd, dove, quanti, static_cast<off_t>(da)) == static_cast<ssize_t>(quanti);
}

std::string fine_oltre(const char* tabella, std::uint64_t fine, off_t dimensione) {
    return std::string("it is cut short or damaged: its ") + tabella + " end at byte " + std::to_string(fine) +
           ", past its " + std::to_string(dimensione) + " bytes";
}

}  // namespace

std::optional<std::string> difetto_elf(int fd, off_t dimensione) {
    const auto lato = static_cast<std::uint64_t>(dimensione);
    ElfW(Ehdr) e;
    if (lato == 0) return std::string("it is empty");
    // The size is tested before the read, so a short file gets its own message rather than a read
    // error.
    if (lato < sizeof e) return "it is cut short: " + std::to_string(dimensione) + " bytes, less than an ELF header";
    if (!leggi(fd, &e, sizeof e, 0)) return std::string("it cannot be read: ") + std::strerror(errno ? errno : EIO);
    if (std::memcmp(e.e_ident, ELFMAG, SELFMAG) != 0) return std::string("it is not an ELF file");
    // The single bytes of e_ident come first: only when class and byte order match do the wider
    // fields after them mean what the struct says.
    if (e.e_ident[EI_CLASS] != classe || e.e_ident[EI_DATA] != ordine || e.e_ident[EI_VERSION] != EV_CURRENT ||
        e.e_version != EV_CURRENT || e.e_machine != macchina)
        return std::string("it is not an ELF file for this machine");
    if (e.e_type != ET_DYN) return std::string("it is not a shared object");
    // The entry size must equal the struct's, because the program headers are read below straight
    // into an array of it. A file without section headers is accepted.
    if (e.e_ehsize != sizeof e || e.e_phentsize != sizeof(ElfW(Phdr)) || e.e_phnum == 0 ||
        (e.e_shnum != 0 && e.e_shentsize != sizeof(ElfW(Shdr))))
        return std::string("its ELF header is damaged");
    if (!dentro(e.e_phoff, e.e_phnum, e.e_phentsize, lato))
        return fine_oltre("program headers", e.e_phoff + std::uint64_t{e.e_phnum} * e.e_phentsize, dimensione);
    if (!dentro(e.e_shoff, e.e_shnum, e.e_shentsize, lato))
        return fine_oltre("section headers", e.e_shoff + std::uint64_t{e.e_shnum} * e.e_shentsize, dimensione);

    // The loader maps each loaded segment from the file: a page past its end
    // is the SIGBUS of a truncated file.
    std::vector<ElfW(Phdr)> segmenti(e.e_phnum);
    if (!leggi(fd, segmenti.data(), segmenti.size() * sizeof(ElfW(Phdr)), e.e_phoff))
        return std::string("its program headers cannot be read");
    bool caricati = false, dinamico = false;
    for (const ElfW(Phdr) & s : segmenti) {
        if (s.p_type != PT_LOAD && s.p_type != PT_DYNAMIC) continue;
        // The segment counts as one entry of p_filesz bytes: at offset 4096 with 8192 bytes in a
        // file of 10000, 5904 / 8192 is 0, less than 1, so it is refused.
        if (!dentro(s.p_offset, 1, s.p_filesz, lato))
            return fine_oltre("segments", s.p_offset + s.p_filesz, dimensione);
        // Memory may exceed the file part, the rest being zero-filled, but never the reverse.
        if (s.p_type == PT_LOAD && s.p_filesz > s.p_memsz) return std::string("a loaded segment of it is damaged");
        caricati = caricati || s.p_type == PT_LOAD;
        dinamico = dinamico || s.p_type == PT_DYNAMIC;
    }
    if (!caricati || !dinamico) return std::string("it has no loadable dynamic segments");
    return std::nullopt;
}

}  // namespace quorvane
