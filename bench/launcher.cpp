#include "bench/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace bench {

namespace {

pid_t launcherPid = -1;
int requestFd = -1; // program path and arguments, each ended by a 0 byte, preceded by their length
int replyFd = -1;   // one ChildRun

bool readAll(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= std::size_t(got);
    }
    return true;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(fd, bytes, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes += put;
        size -= std::size_t(put);
    }
    return true;
}

// The request holds the program path then its arguments, each ended by a 0 byte.
ChildRun spawnAndWait(std::string& request)
{
    ChildRun run;
    std::vector<char*> argv;
    for (std::size_t at = 0; at < request.size(); at = request.find('\0', at) + 1)
        argv.push_back(&request[at]);
    if (argv.empty())
        return run;
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return run;
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakRssKiB = usage.ru_maxrss;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    rusage self{};
    ::getrusage(RUSAGE_SELF, &self);
    run.launcherRssKiB = self.ru_maxrss;
    return run;
}

[[noreturn]] void serve(int requests, int replies)
{
    for (;;) {
        std::uint32_t length = 0;
        if (!readAll(requests, &length, sizeof length))
            std::_Exit(0);
        std::string request(length, '\0');
        if (!readAll(requests, request.data(), length))
            std::_Exit(1);
        const ChildRun run = spawnAndWait(request);
        if (!writeAll(replies, &run, sizeof run))
            std::_Exit(1);
    }
}

} // namespace

void startLauncher()
{
    int requests[2];
    int replies[2];
    if (::pipe2(requests, O_CLOEXEC) != 0 || ::pipe2(replies, O_CLOEXEC) != 0) {
        std::perror("pipe");
        return;
    }
    launcherPid = ::fork();
    if (launcherPid < 0) {
        std::perror("fork");
        return;
    }
    if (launcherPid == 0) {
        ::close(requests[1]);
        ::close(replies[0]);
        serve(requests[0], replies[1]);
    }
    ::close(requests[0]);
    ::close(replies[1]);
    requestFd = requests[1];
    replyFd = replies[0];
}

void stopLauncher()
{
    if (launcherPid <= 0)
        return;
    ::close(requestFd);
    ::close(replyFd);
    int status = 0;
    while (::waitpid(launcherPid, &status, 0) < 0 && errno == EINTR) {
    }
    launcherPid = -1;
}

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string request = program + '\0';
    for (const std::string& argument : arguments)
        request += argument + '\0';
    ChildRun run;
    const auto length = std::uint32_t(request.size());
    if (launcherPid <= 0 || !writeAll(requestFd, &length, sizeof length)
        || !writeAll(requestFd, request.data(), length) || !readAll(replyFd, &run, sizeof run))
        return ChildRun{};
    return run;
}

} // namespace bench
