// Landlock with no rule allows none of the access rights it handles, anywhere; a seccomp
// filter refuses fork, exec and every clone that does not make a thread.
#include "decode/sandbox.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace orved {

namespace {

// Rights of later kernels than the headers know.
constexpr uint64_t kAccessRefer = 1ULL << 13;     // ABI 2
constexpr uint64_t kAccessTruncate = 1ULL << 14;  // ABI 3

// The working folder: a new empty one, removed at once, so that a relative name finds
// nothing and nothing can be made there.
void leaveForEmptyFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orved-decode-XXXXXX";
    if (::mkdtemp(pattern.data()) && ::chdir(pattern.c_str()) == 0) {
        ::rmdir(pattern.c_str());
        return;
    }
    if (::chdir("/") != 0)
        std::abort();
}

int landlock()
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1)
        return 0;
    landlock_ruleset_attr attr{};
    attr.handled_access_fs = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE |
                             LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                             LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                             LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                             LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
    if (abi >= 2)
        attr.handled_access_fs |= kAccessRefer;
    if (abi >= 3)
        attr.handled_access_fs |= kAccessTruncate;
    const int ruleset = static_cast<int>(::syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0));
    if (ruleset < 0)
        return 0;
    const bool done = ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(ruleset);
    return done ? static_cast<int>(abi) : 0;
}

#if defined(__x86_64__)
constexpr uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArch = AUDIT_ARCH_AARCH64;
#endif

bool noProcesses()
{
#if defined(__x86_64__) || defined(__aarch64__)
    constexpr uint32_t refuse = SECCOMP_RET_ERRNO | EPERM;
    constexpr uint32_t allow = SECCOMP_RET_ALLOW;
    auto nr = [](long n) { return static_cast<uint32_t>(n); };
    // clone3 passes its flags in memory the filter cannot read: "not there" makes the C
    // library fall back to clone, whose flags it can.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 7, 0),  // the x32 numbers: refused
#if defined(__x86_64__)
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_fork), 6, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_vfork), 5, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_execve), 6, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_execve), 5, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_execve), 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_execveat), 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_clone3), 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr(__NR_clone), 3, 0),
        BPF_STMT(BPF_RET | BPF_K, allow),
        BPF_STMT(BPF_RET | BPF_K, refuse),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, allow),
        BPF_STMT(BPF_RET | BPF_K, refuse),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
}

}  // namespace

SandboxReport sandboxDecoder()
{
    leaveForEmptyFolder();
    // Both filters need it from an unprivileged process; it also keeps set-user-id
    // programs from gaining rights, should one ever be started.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return {};
    SandboxReport report;
    report.landlockAbi = landlock();
    report.noProcesses = noProcesses();
    return report;
}

}  // namespace orved
