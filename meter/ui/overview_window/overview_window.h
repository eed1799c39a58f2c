#pragma once

#include "meter/overview/bill_entry.h"
#include "meter/overview/call_overview.h"
#include "meter/overview/chart_layout.h"
#include "meter/ui/common/kept_controls.h"
#include "meter/ui/common/owned_window.h"
#include "meter/ui/overview_window/figure_row.h"
#include "meter/ui/overview_window/overview_chart.h"
#include "meter/ui/overview_window/overview_controls.h"
#include "toolkit/toolkit.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The window that "Übersicht" of a call list window opens: the year table (calls, duration,
// units and DM of each month, DM of each area, the year's total), a bar chart of DM per month
// stacked by area, the detail of one month, and the check of a phone bill against the list.
// The year shown first is the year of the newest call; "< Vorjahr", "Folgejahr >", Bild auf
// and Bild ab go to the year before or after that holds calls, from the first year of the list
// to the last. A month button, or the arrow
// keys and Enter, choose the month of the detail. Ctrl+C and "Kopieren" put the year table and
// the month detail on the clipboard; F1 opens the help topic "Übersicht". Owned by its call
// list window, one per list window.
class OverviewWindow : public toolkit::Window {
public:
    OverviewWindow(toolkit::Window* owner, std::string title, std::vector<CallRecord> calls);

    // Shows the calls the list holds now; the year and the month shown stay where they can.
    void showCalls(std::vector<CallRecord> calls);
    std::uint16_t year() const { return year_; }
    int month() const { return month_; }
    const ChartLayout& chart() const { return chart_; }

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void setUpHook() override;
    void paintHook(toolkit::Surface& surface) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    bool onKey(int virtualKey) override;
    void onEscape() override;

private:
    template <class C, class... Args> C& add(Args&&... args);
    // A static text; id 0 for a label that keeps its text.
    toolkit::StaticText& addText(int id, std::string caption, toolkit::Rect place);
    void makeYearTable();
    void makeMonthDetail();
    void makeBillCheck();

    void showPreviousYear();
    void showNextYear();
    void takeNewestYear();
    void showYear(std::uint16_t year);
    void showYearContents();
    void showYearButtons();
    void layOutChart();
    void fitTable(std::span<FigureRow* const> rows, const std::vector<int>& designed, int end,
                  int firstColumnWidth);
    void fitYearTable();
    void fitMonthTables();
    void showMonth(int month);
    void showYearFigures();
    void showMonthFigures();
    void checkBill();
    void showBillFigures();
    void clearBillFigures();
    void showBillRows(std::string calls, std::string units, std::string difference,
                      std::string amount);
    void copyToClipboard();
    bool editHasFocus() const;

    CallOverview overview_;
    std::uint16_t year_ = 0;
    int month_ = 1;
    YearSums yearSums_;
    MonthDetail monthDetail_;
    ChartLayout chart_;
    ChartLabels chartLabels_;
    std::optional<BillEntry> bill_;
    KeptControls controls_;
    // The controls whose texts change, each kept as it was made.
    toolkit::PushButton* previousYearButton_ = nullptr;
    toolkit::PushButton* nextYearButton_ = nullptr;
    toolkit::StaticText* yearText_ = nullptr;
    // The year table's headings, then its rows: the months and the year.
    std::array<FigureRow*, overviewTotalRow + 2> yearTable_{};
    // The month detail's parts, each its heading and then its rows.
    std::array<FigureRow*, detailPartCount + overviewDetailRowCount> detailTable_{};
    std::array<FigureRow*, overviewDetailRowCount> detailRows_{};
    std::array<FigureRow*, expensiveCallCount> dearestRows_{};
    toolkit::StaticText* monthTitle_ = nullptr;
    FigureRow* listedCallsRow_ = nullptr;
    FigureRow* listedUnitsRow_ = nullptr;
    FigureRow* differenceRow_ = nullptr;
    toolkit::StaticText* verdictText_ = nullptr;
    toolkit::Edit* firstDayEdit_ = nullptr;
    toolkit::Edit* lastDayEdit_ = nullptr;
    toolkit::Edit* unitsEdit_ = nullptr;
    int nextLabelId_ = overviewFirstLabelId;
};

// The first cell of the month detail's row: the area, the day type or the time band.
std::string detailRowLabel(int row);
