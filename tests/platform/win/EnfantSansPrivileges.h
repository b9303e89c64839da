#pragma once
// Runs a check in a child process and answers its exit code (-1 when it did
// not exit normally). With ASansPrivileges, a child of a test run as root drops
// to the "nobody" user first, so that file permissions apply to it.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace vsm::test {

inline int DansUnEnfant(const std::function<int()>& AVerification, bool ASansPrivileges = false) {
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (ASansPrivileges && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(98);
        int r = 97;
        try {
            r = AVerification();
        } catch (...) {
        }
        ::_exit(r);
    }
    int etat = 0;
    if (::waitpid(pid, &etat, 0) != pid)
        return -1;
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

} // namespace vsm::test
