// What the decoding process shuts itself out of before it reads its input: every change to
// the file system, starting programs or processes, and its working folder.
#pragma once

namespace orved {

// Which of the kernel-enforced parts took effect. Landlock needs a kernel that has it
// (Linux 5.13 on, with "landlock" among its security modules); without it files can still
// not grow (the file-size limit of 0) but could be created or removed.
struct SandboxReport {
    int landlockAbi = 0;  // 0: no Landlock
    bool noProcesses = false;
};

// Applies it all to the calling process for good: an empty working folder that no longer
// exists, no file or folder created, written, truncated, renamed or removed anywhere, no
// program run and no process started (threads still can be). Files already open stay
// usable, so standard output keeps working.
SandboxReport sandboxDecoder();

}  // namespace orved
