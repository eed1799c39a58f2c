#include "meter/ui/testing/call_list_test_support.h"

#include "meter/ui/common/meter_resources.h"
#include "toolkit/headless/file_dialog_access.h"
#include "toolkit/headless/test_access.h"

#include <chrono>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

ListDirectory::ListDirectory() {
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    directory_ = fs::temp_directory_path() / ("plaudrix-listen-" + std::to_string(stamp));
    fs::create_directories(directory_);
}

ListDirectory::~ListDirectory() {
    fs::remove_all(directory_);
}

CallListPath ListDirectory::path(const std::u16string& name) const {
    return (directory_ / name).u16string();
}

std::string ListDirectory::contents(const CallListPath& path) {
    std::ifstream in(fs::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ListDirectory::write(const CallListPath& path, const std::string& bytes) {
    std::ofstream(fs::path(path), std::ios::binary) << bytes;
}

bool ListDirectory::exists(const CallListPath& path) {
    return fs::exists(fs::path(path));
}

void timeCall(MeterScene& meter, TestTime& now, const TestTime& from, const TestTime& to) {
    now = from;
    meter.click(ID_START_BUTTON);
    now = to;
    toolkit::headless::fireTimer(meter.window, ID_METER_TIMER);
    meter.click(ID_STOP_BUTTON);
}

void saveCallInto(MeterScene& meter, const CallListPath& path) {
    toolkit::headless::answerNextFileDialog(path);
    toolkit::headless::pressKey(meter.window, toolkit::headless::keyF3);
}

void openListFrom(MeterScene& meter, const CallListPath& path) {
    toolkit::headless::answerNextFileDialog(path);
    toolkit::headless::pressKey(meter.window, toolkit::headless::keyF2);
}

std::vector<CallListWindow*> callListWindows(CallMeterWindow& main) {
    std::vector<CallListWindow*> found;
    for (const auto& held : toolkit::headless::heldWindows(main))
        if (auto* list = dynamic_cast<CallListWindow*>(held.get()))
            found.push_back(list);
    return found;
}

std::vector<std::string> paintedTexts(toolkit::Window& window) {
    toolkit::headless::clearTextRecords(window);
    toolkit::headless::repaint(window);
    std::vector<std::string> texts;
    for (const toolkit::headless::TextRecord& record : toolkit::headless::textRecords(window))
        texts.push_back(record.text);
    return texts;
}
