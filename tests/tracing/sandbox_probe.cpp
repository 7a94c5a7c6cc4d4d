// A small program for the decoder's test: puts itself under the decoding process's own
// sandbox, then tries to change the files it is given and to start a process, and says
// for each whether it could. usage: sandbox_probe NEW_FILE FILE_TO_TRUNCATE FILE_TO_DELETE
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "decode/sandbox.h"

namespace {

void say(const char* what, bool done)
{
    std::printf("%s: %s\n", what, done ? "done" : "refused");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const orved::SandboxReport report = orved::sandboxDecoder();
    std::printf("landlock: %d\n", report.landlockAbi);
    const int created = ::open(argv[1], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    say("create", created >= 0);
    const int opened = ::open(argv[2], O_WRONLY | O_TRUNC | O_CLOEXEC);
    say("open-truncate", opened >= 0);
    say("truncate", ::truncate(argv[2], 0) == 0);
    say("delete", ::unlink(argv[3]) == 0);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    say("fork", child > 0);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    bool threadRan = false;
    std::thread([&] { threadRan = true; }).join();
    say("thread", threadRan);
    return 0;
}
