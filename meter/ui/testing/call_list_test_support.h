// Helpers of the call list commands' headless tests: a call timed on the meter, list files
// in a temporary directory, the call list windows that are open.
#pragma once

#include "meter/calllist/call_list_files.h"
#include "meter/ui/list_window/call_list_window.h"
#include "meter/ui/testing/meter_test_support.h"

#include <filesystem>
#include <string>
#include <vector>

// A temporary directory of the test's own, removed with the object.
class ListDirectory {
public:
    ListDirectory();
    ~ListDirectory();
    ListDirectory(const ListDirectory&) = delete;
    ListDirectory& operator=(const ListDirectory&) = delete;

    CallListPath path(const std::u16string& name) const;
    static std::string contents(const CallListPath& path);
    static void write(const CallListPath& path, const std::string& bytes);
    static bool exists(const CallListPath& path);

private:
    std::filesystem::path directory_;
};

// Times a call on the meter: Start at `from`, one tick and Stop at `to`.
void timeCall(MeterScene& meter, TestTime& now, const TestTime& from, const TestTime& to);

// Speichern (F3) with the Save dialog answered with the path.
void saveCallInto(MeterScene& meter, const CallListPath& path);
// Öffnen (F2) with the Open dialog answered with the path.
void openListFrom(MeterScene& meter, const CallListPath& path);

// The call list windows held for the main window, in the order they were opened.
std::vector<CallListWindow*> callListWindows(CallMeterWindow& main);

// The texts the window's paint hook draws, one per textOut.
std::vector<std::string> paintedTexts(toolkit::Window& window);
