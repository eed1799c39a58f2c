#pragma once

#include "meter/calllist/call_list_files.h"
#include "meter/calllist/call_list_totals.h"
#include "meter/calllist/call_record.h"
#include "meter/ui/list_window/call_list_controls.h"
#include "toolkit/paging.h"
#include "toolkit/toolkit.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The window that "Öffnen..." opens: the calls of one call list, one line each, a page at a
// time, and below them the number of calls, their units and their amount. It opens on the
// last page, where the newest calls are; Pos1 and Ende go to the first and the last page,
// Bild auf and Bild ab one page back and on. "Übersicht" (Alt+B) opens the overview of the
// list, which shows the list's calls as the window does. Owned by the main window; any number
// can be open at once.
class CallListWindow : public toolkit::Window {
public:
    static constexpr std::size_t linesPerPage = 16;

    CallListWindow(toolkit::Window* parent, std::string title, CallListPath path,
                   std::vector<CallRecord> calls);

    const CallListPath& path() const { return path_; }
    const std::vector<CallRecord>& calls() const { return calls_; }
    // Shows the calls the list holds now, with their totals, on the last page.
    void showCalls(std::vector<CallRecord> calls);
    std::size_t page() const { return pages_.page(); } // counted from 0
    std::size_t pageCount() const { return pages_.pageCount(); }

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void setUpHook() override;
    void paintHook(toolkit::Surface& surface) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    bool onKey(int virtualKey) override;
    void onEscape() override;

private:
    void showPage(std::size_t page);
    void nameLines();
    void openOverview();

    toolkit::PushButton previousButton_;
    toolkit::PushButton nextButton_;
    toolkit::PushButton overviewButton_;
    toolkit::PushButton closeButton_;
    CallListPath path_;
    std::vector<CallRecord> calls_;
    CallSums totals_;
    toolkit::Paging pages_;
    // What a screen reader finds of the drawn lines: the headings, the page's lines (the first
    // also for the empty list's line), the totals and the page line, each named with its text.
    std::vector<std::unique_ptr<toolkit::AccessibleText>> lineObjects_;
};

// The call list windows of `owner` that exist now and show the list at `path`, oldest first.
std::vector<CallListWindow*> callListWindowsShowing(const toolkit::Window& owner,
                                                    const CallListPath& path);
