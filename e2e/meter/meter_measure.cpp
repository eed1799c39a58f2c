// Measures Plaudrix.exe under Wine, side by side with a bare Win32 window program, the floor:
// the time from process start to the first painted text and the peak working set after it
// (against the bare window as it starts), and the CPU time of a call with the warning tone
// before each unit on (against the bare window with its 200 ms timer drawing three texts each
// tick). Prints medians and their ratios.
// Arguments: PLAUDRIX.EXE BARE_WINDOW.EXE [ROUNDS] [SECONDS]
//
// Under Wine, GetProcessTimes of another process gives no CPU time; the CPU time is read from
// the Linux process behind it instead, through drive Z: (/proc/<pid>/schedstat or stat). Each run
// starts a copy of the program from a directory of its own, so that its command line tells it
// apart.
#include "e2e/common/win32_driver.h"
#include "meter/ui/common/meter_resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string readSmallFile(const fs::path& file) {
    std::string text;
    if (std::FILE* f = _wfopen(file.c_str(), L"rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// The Linux process whose command line holds `marker`, or 0.
long linuxProcessWith(const std::string& marker) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(L"Z:\\proc", error)) {
        const std::wstring name = entry.path().filename().wstring();
        if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos)
            continue;
        std::string commandLine = readSmallFile(entry.path() / L"cmdline");
        if (commandLine.find(marker) != std::string::npos)
            return std::wcstol(name.c_str(), nullptr, 10);
    }
    return 0;
}

// The CPU time of a Linux process in seconds: the scheduler's figure in nanoseconds where the
// kernel gives it, else user and system time in clock ticks of 1/100 s.
double linuxCpuSeconds(long pid) {
    const fs::path process = fs::path(L"Z:\\proc") / std::to_wstring(pid);
    unsigned long long nanoseconds = 0;
    if (std::sscanf(readSmallFile(process / L"schedstat").c_str(), "%llu", &nanoseconds) == 1)
        return static_cast<double>(nanoseconds) / 1e9;
    const std::string stat = readSmallFile(process / L"stat");
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos)
        return -1;
    // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
    std::size_t at = afterName + 2;
    for (int field = 3; field < 14 && at != std::string::npos; ++field)
        at = stat.find(' ', at) + 1;
    unsigned long long user = 0, system = 0;
    if (std::sscanf(stat.c_str() + at, "%llu %llu", &user, &system) != 2)
        return -1;
    return static_cast<double>(user + system) / 100.0;
}

std::string runName(int number) {
    return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(number);
}

// A copy of the program in a directory of its own, named after the run.
fs::path copyForRun(const fs::path& program, const std::string& run) {
    const fs::path directory = fs::temp_directory_path() / ("plaudrix-measure-" + run);
    fs::remove_all(directory);
    fs::create_directories(directory);
    fs::copy_file(program, directory / program.filename());
    return directory / program.filename();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Whether the screen shows anything but white in the label area "Startdatum :" (client
// (20, 10) and to the right of it) of the window: then its first paint has happened.
bool labelPainted(HWND window) {
    POINT origin{20, 10};
    if (!ClientToScreen(window, &origin))
        return false;
    constexpr int width = 60, height = 12;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    bool dark = false;
    for (int y = 0; y < height && !dark; ++y)
        for (int x = 0; x < width && !dark; ++x) {
            COLORREF c = GetPixel(memory, x, y);
            dark = GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
        }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return dark;
}

struct StartUp {
    double ms = -1;                 // from CreateProcess until the first text is on screen
    std::size_t peakWorkingSet = 0; // bytes, right after that
};

StartUp startUp(const std::filesystem::path& program, const std::wstring& title) {
    const auto started = Clock::now();
    e2e::Process process({program, L"", program.parent_path(), {}});
    HWND window = nullptr;
    bool painted = e2e::waitUntil([&] {
        if (!window)
            window = e2e::waitForWindow(process.id(), {title, L""}, std::chrono::milliseconds(0));
        return window && IsWindowVisible(window) && labelPainted(window);
    });
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    return {painted ? ms : -1, process.figures().peakWorkingSet};
}

// A copy of a program started for one run, with its window and the Linux process behind it,
// settled: idle, and a second more.
struct RunCopy {
    RunCopy(const fs::path& program, const wchar_t* arguments, const wchar_t* title, int number)
        : process(startOptions(program, arguments, runName(number))),
          window(e2e::waitForWindow(process.id(), {title, L""})),
          pid(linuxProcessWith("plaudrix-measure-" + runName(number))) {
        if (!ready())
            return;
        process.waitForIdle();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    bool ready() const { return window && pid != 0; }

    static e2e::StartOptions startOptions(const fs::path& program, const wchar_t* arguments,
                                          const std::string& run) {
        const fs::path copy = copyForRun(program, run);
        return {copy, arguments, copy.parent_path(), {}};
    }

    e2e::Process process;
    HWND window;
    long pid;
};

struct CpuRound {
    double idleSeconds = 0, callSeconds = 0;
    std::size_t peakWorkingSet = 0;
};

CpuRound cpuRound(const std::filesystem::path& meterProgram, int seconds, int number) {
    CpuRound round{-1, -1, 0};
    RunCopy meter(meterProgram, L"", L"Plaudrix 1997", number);
    if (!meter.ready())
        return round;
    // The call is measured as the user runs it with everything on: the warning tone before
    // each unit is switched on from the menu.
    e2e::postCommand(meter.window, CM_EXTRAS_UNIT_WARNING);
    meter.process.waitForIdle();
    const double idleFrom = linuxCpuSeconds(meter.pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double callFrom = linuxCpuSeconds(meter.pid);
    round.idleSeconds = callFrom - idleFrom;
    e2e::click(e2e::control(meter.window, ID_START_BUTTON));
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    round.callSeconds = linuxCpuSeconds(meter.pid) - callFrom;
    e2e::click(e2e::control(meter.window, ID_STOP_BUTTON));
    round.peakWorkingSet = meter.process.figures().peakWorkingSet;
    return round;
}

// CPU seconds of the bare window with its tick timer over `seconds`.
double floorCpuRound(const std::filesystem::path& bareProgram, int seconds, int number) {
    RunCopy bare(bareProgram, L"timer", L"Bare window", number);
    if (!bare.ready())
        return -1;
    const double from = linuxCpuSeconds(bare.pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return linuxCpuSeconds(bare.pid) - from;
}

void removeRunCopy(int number) {
    std::error_code ignored;
    fs::remove_all(fs::temp_directory_path() / ("plaudrix-measure-" + runName(number)), ignored);
}

double ratio(double value, double floor) {
    return floor > 0 ? value / floor : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PLAUDRIX.EXE BARE_WINDOW.EXE [ROUNDS] [SECONDS]\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path meter = argv[1], bare = argv[2];
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const int seconds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 30;

    std::vector<double> meterStart, bareStart, meterMemory, bareMemory;
    for (int i = 0; i < rounds * 2; ++i) {
        const StartUp m = startUp(meter, L"Plaudrix 1997"), b = startUp(bare, L"Bare window");
        meterStart.push_back(m.ms);
        bareStart.push_back(b.ms);
        meterMemory.push_back(static_cast<double>(m.peakWorkingSet));
        bareMemory.push_back(static_cast<double>(b.peakWorkingSet));
    }
    std::printf("start to first paint, median of %d: Plaudrix.exe %.0f ms, bare window %.0f ms\n",
                rounds * 2, median(meterStart), median(bareStart));
    std::printf("peak working set after the first paint, median: Plaudrix.exe %.0f KiB, bare "
                "window %.0f KiB\n",
                median(meterMemory) / 1024, median(bareMemory) / 1024);
    std::fflush(stdout);

    std::vector<double> idle, call, peak, floorCall;
    for (int i = 0; i < rounds; ++i) {
        const CpuRound r = cpuRound(meter, seconds, 2 * i);
        removeRunCopy(2 * i);
        const double f = floorCpuRound(bare, seconds, 2 * i + 1);
        removeRunCopy(2 * i + 1);
        idle.push_back(r.idleSeconds);
        call.push_back(r.callSeconds);
        peak.push_back(static_cast<double>(r.peakWorkingSet));
        floorCall.push_back(f);
        std::printf("round %d: Plaudrix.exe CPU idle %.3f s, during a call %.3f s, peak working "
                    "set %.0f KiB; bare window with its timer %.3f s\n",
                    i + 1, r.idleSeconds, r.callSeconds, r.peakWorkingSet / 1024.0, f);
        std::fflush(stdout);
    }
    std::printf("CPU time in %d s, median of %d: Plaudrix.exe idle %.3f s, during a call %.3f s "
                "(%.2f %% of a core); bare window with its timer %.3f s (%.2f %%)\n",
                seconds, rounds, median(idle), median(call), 100 * median(call) / seconds,
                median(floorCall), 100 * median(floorCall) / seconds);
    std::printf("peak working set of Plaudrix.exe after the call, median: %.0f KiB\n",
                median(peak) / 1024);
    std::printf("ratios to the floor: start to first paint %.2fx, peak working set %.2fx, CPU "
                "during a call %.2fx\n",
                ratio(median(meterStart), median(bareStart)),
                ratio(median(meterMemory), median(bareMemory)),
                ratio(median(call), median(floorCall)));
    return 0;
}
