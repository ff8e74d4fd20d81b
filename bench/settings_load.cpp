// Loading settings files of hostile shapes: how long the load takes (CPU time of the
// whole load, reading the file and the 29 keys) and how much memory it needs beyond an
// empty file's load, against the file's size. Each load runs in a fresh process so that
// its peak memory is its own.
//   letterkiln-settings-bench [WORK_DIR]          (default: a temporary directory)
#include "settings/SettingsFile.h"
#include "sheet/FontSheetSettings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

// The text is built by a call to make, not stored, so the big shapes need not all be in memory at
// once.
struct Shape {
    const char* name;
    std::function<std::string()> make;
};

// Adds whole pieces until total is reached, so the result can run over by less than one piece. An
// empty piece would never end the loop.
std::string Repeat(std::string_view piece, std::size_t total)
{
    std::string text;
    text.reserve(total + piece.size());
    while (text.size() < total)
        text += piece;
    return text;
}

// Lines of distinct keys in one section until total bytes.
std::string DistinctKeys(std::size_t total, const char* header)
{
    std::string text = header;
    text.reserve(total + 32);
    for (std::size_t k = 0; text.size() < total; ++k) {
        text += 'k';
        text += std::to_string(k);
        text += "=1\n";
    }
    return text;
}

// The [RESOURCES] section comes last, so it lies behind total bytes of other sections. The 32
// spare bytes leave room for the block that crosses the limit.
std::string Sections(std::size_t total)
{
    std::string text;
    text.reserve(total + 32);
    for (std::size_t k = 0; text.size() < total; ++k) {
        text += "[s";
        text += std::to_string(k);
        text += "]\nK=1\n";
    }
    return text + "[RESOURCES]\nFORMAT=1\n";
}

// The empty shape must stay first, because main takes its memory peak as the baseline for the
// others. In the 1 MB lines, "X=" and the newline make up the 3 bytes left out of the value, so
// each line is exactly 1 MiB.
const Shape kShapes[] = {
    {"empty", [] { return std::string(); }},
    {"50 MB of 2-byte lines", [] { return "[RESOURCES]\n" + Repeat("a\n", 50 * kMiB); }},
    {"50 MB of distinct keys", [] { return DistinctKeys(50 * kMiB, "[RESOURCES]\n"); }},
    {"100 MB of empty lines", [] { return "[RESOURCES]\n" + Repeat("\n", 100 * kMiB); }},
    {"100 MB of distinct keys", [] { return DistinctKeys(100 * kMiB, "[RESOURCES]\n"); }},
    {"100 MB of sections", [] { return Sections(100 * kMiB); }},
    {"100 MB in one line", [] { return "[RESOURCES]\nFACENAME=" + std::string(100 * kMiB, 'F') + "\n"; }},
    {"100 MB of 1 MB lines", [] { return "[RESOURCES]\n" + Repeat("X=" + std::string(kMiB - 3, 'v') + "\n", 100 * kMiB); }},
    {"100,000 keys", [] { return DistinctKeys(0, "[RESOURCES]\n") + [] {
                              // DistinctKeys with a total of 0 returns just its header, and these
                              // keys follow it.
                              std::string t;
                              for (int k = 0; k < 100000; ++k)
                                  t += "KEY" + std::to_string(k) + "=value " + std::to_string(k) + "\n";
                              return t;
                          }(); }},
};

// User and system time together, so that the kernel's work in reading the file is counted too.
double CpuSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child: one load, then its CPU time and peak resident size on standard output.
int Measure(const char* path)
{
    // Taken just before the load, so that process start-up is subtracted from the CPU time.
    const double before = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    FontSheetSettings settings;
    const SettingsReadResult read = LoadSettingsFile(path, settings);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - before;
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // RunChild parses these four fields in this order, so change both together. A refused file is
    // reported in the last field, not by the exit status.
    std::printf("%f %f %ld %d\n", cpu, wall, usage.ru_maxrss, read.failure ? 1 : 0);
    return 0;
}

// Times are in seconds and the peak in KiB, the unit of ru_maxrss on Linux.
struct Figures {
    double cpu = 0, wall = 0;
    long maxRssKiB = 0;
    bool failed = false;
};

// Starts this same executable with --measure, its standard output tied to a pipe, and reads back
// the one line that Measure prints.
Figures RunChild(const std::string& self, const std::string& path)
{
    int out[2];
    if (::pipe(out) != 0)
        std::exit(1);
    // If the exec fails, the child leaves through _exit, which does not flush the copy of the
    // parent's buffered table rows it got from fork.
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::execl(self.c_str(), self.c_str(), "--measure", path.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    char buffer[256] = {};
    // The parent has closed its own write end, so a child that dies without printing gives 0 here
    // instead of blocking. Reading one byte less than the buffer keeps the final zero for sscanf.
    const ssize_t got = ::read(out[0], buffer, sizeof buffer - 1);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Figures f;
    int failed = 0;
    // A missing or incomplete line ends the whole benchmark, so no row is made from partial
    // figures.
    if (got <= 0 || std::sscanf(buffer, "%lf %lf %ld %d", &f.cpu, &f.wall, &f.maxRssKiB, &failed) != 4)
        std::exit(1);
    f.failed = failed != 0;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    // The child's role, tested first so that --measure is not taken for a work directory.
    if (argc == 3 && std::string(argv[1]) == "--measure")
        return Measure(argv[2]);
    std::string dir = argc > 1 ? argv[1] : "";
    if (dir.empty()) {
        char pattern[] = "/tmp/lk-settings-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            return 1;
        dir = pattern;
    }
    char self[4096] = {};
    // readlink adds no terminator; the zeroed array and the spare byte supply it. The link finds
    // the executable however it was started.
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    constexpr int kRuns = 5;

    long baseline = 0;
    std::printf("%-26s %9s %10s %10s %12s %10s\n", "shape", "size MB", "cpu ms", "wall ms",
                "extra MB", "extra/size");
    for (const Shape& shape : kShapes) {
        const std::string path = dir + "/shape.ini";
        const std::string text = shape.make();
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        // The median of the runs for the times, the largest peak for the memory.
        std::vector<Figures> runs;
        for (int run = 0; run < kRuns; ++run)
            runs.push_back(RunChild(self, path));
        // Sorted by CPU time alone: the row's wall time and refused mark come from the run with
        // the median CPU time, index 2 of 5.
        std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.cpu < b.cpu; });
        const Figures& median = runs[kRuns / 2];
        long peak = 0;
        for (const Figures& f : runs)
            peak = std::max(peak, f.maxRssKiB);
        if (baseline == 0)
            baseline = peak;
        // Peaks are in KiB: a baseline of 4096 and a peak of 106496 give 100 MiB extra, a ratio of
        // 2.00 for a 50 MiB file.
        const double extraMiB = double(peak - baseline) / 1024.0;
        const double sizeMiB = double(text.size()) / double(kMiB);
        std::printf("%-26s %9.1f %10.1f %10.1f %12.1f %10.2f%s\n", shape.name, sizeMiB,
                    median.cpu * 1e3, median.wall * 1e3, extraMiB,
                    sizeMiB > 0 ? extraMiB / sizeMiB : 0.0, median.failed ? "  (refused)" : "");
        std::remove(path.c_str());
    }
    // A directory named by the caller stays. rmdir needs an empty one, which the remove after each
    // shape provides.
    if (argc <= 1)
        ::rmdir(dir.c_str());
    return 0;
}
