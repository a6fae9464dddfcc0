// SPDX-License-Identifier: MIT
#pragma once
// A test's scratch folder, removed with all it holds when the object goes:
// at the end of its scope whatever the test's outcome, a failed assertion
// included, since a failed ASSERT returns from the test function and the
// objects of its scope are destroyed as on any return.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace quorvane::prova {

class CartellaTemporanea {
public:
    // A new folder named after `nome` in the test folder (gtest's TempDir:
    // $TEST_TMPDIR, else /tmp), of this process only: ctest runs several at
    // once. Made 0755, so that a program a test runs as another user (nobody)
    // can reach the folders the test gives it inside.
    explicit CartellaTemporanea(const std::string& nome) : processo_(::getpid()) {
        const std::filesystem::path base = std::filesystem::path(::testing::TempDir()) / nome;
        std::string tentativo = base.string();
        for (int n = 1; ::mkdir(tentativo.c_str(), 0755) != 0; ++n) {
            if (errno != EEXIST || n > 1000)
                throw std::filesystem::filesystem_error("cannot make a test folder", tentativo,
                                                        std::error_code(errno, std::generic_category()));
            tentativo = base.string() + "." + std::to_string(n);
        }
        ::chmod(tentativo.c_str(), 0755);  // whatever the umask
        percorso_ = tentativo;
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    // Removed by the process that made it only, not by a child forked from it.
    // A folder a test made read-only is made writable again first.
    ~CartellaTemporanea() {
        if (::getpid() != processo_) return;
        std::error_code e;
        for (auto i = std::filesystem::recursive_directory_iterator(percorso_, e);
             !e && i != std::filesystem::recursive_directory_iterator(); i.increment(e))
            if (i->is_directory(e) && !i->is_symlink(e))
                std::filesystem::permissions(i->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(percorso_, e);
    }

    const std::filesystem::path& percorso() const { return percorso_; }
    std::filesystem::path operator/(const std::string& nome) const { return percorso_ / nome; }

private:
    pid_t processo_;
    std::filesystem::path percorso_;
};

// The scratch folder of this test process, made at its first use and removed
// when the process ends (after the last test, also after failed ones).
inline const CartellaTemporanea& cartella_del_processo() {
    static const CartellaTemporanea cartella("q" + std::to_string(::getpid()));
    return cartella;
}

// A name in this process's own scratch folder (ctest may run the tests of
// several builds at once), which goes with all it holds when the process ends.
inline std::filesystem::path temporaneo(const std::string& nome) { return cartella_del_processo() / nome; }

}  // namespace quorvane::prova
