/*
 * Checks the exact text the call list format produces, and which records recordProblem accepts.
 * The expected strings are written out in full instead of being built from the program's
 * constants, so that a changed name, separator or line end shows up here. The rules at the end
 * start from a consistent record and break one thing at a time.
 */
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_test_records.h"

#include <gtest/gtest.h>

// The amounts are units times 12 pfennig: 4 give 48, 181 give 2172 and 1045 give 12540. The second
// call stops on the next day, so its two dates and day types differ.
TEST(CallListFormat, RowsHoldTheNineFieldsWithCrlf) {
    struct Case {
        CallRecord record;
        std::string row;
    } cases[] = {
        {testcalls::mondayMorning(),
         "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48\r\n"},
        {testcalls::acrossMidnight(), "10.01.1997;23:30:00;11.01.1997;02:30:00;Werktag;"
                                      "Samstag/Sonntag/Feiertag;Region 50;181;21,72\r\n"},
        {testcalls::holidayLong(), "01.05.1997;10:00:00;01.05.1997;11:02:03;Samstag/Sonntag/"
                                   "Feiertag;Samstag/Sonntag/Feiertag;Fern;1045;125,40\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatCallRow(c.record), c.row);
}

TEST(CallListFormat, HeaderRowEndsWithCrlf) {
    EXPECT_EQ(formatHeaderRow(), "Startdatum;Startzeit;Stopdatum;Stopzeit;Starttag;Stoptag;"
                                 "Tarifbereich;Einheiten;Betrag in DM\r\n");
}

TEST(CallListFormat, AreasAndDayTypesByTheirGermanNames) {
    EXPECT_EQ(areaName(TariffArea::City), "City");
    EXPECT_EQ(areaName(TariffArea::Region50), "Region 50");
    EXPECT_EQ(areaName(TariffArea::Region200), "Region 200");
    EXPECT_EQ(areaName(TariffArea::Fern), "Fern");
    EXPECT_EQ(dayTypeName(DayType::Workday), "Werktag");
    EXPECT_EQ(dayTypeName(DayType::Weekend), "Samstag/Sonntag/Feiertag");
}

// -5 has no whole DM, so its minus sign must not come from the number before the comma. 11999988
// is the amount for 999999 units.
TEST(CallListFormat, AmountsWithDecimalCommaAndTwoDecimals) {
    struct Case {
        std::int64_t pfennig;
        const char* text;
    } cases[] = {{0, "0,00"},     {12, "0,12"},      {132, "1,32"},
                 {2400, "24,00"}, {12540, "125,40"}, {11999988, "119999,88"},
                 {-144, "-1,44"}, {-5, "-0,05"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatListAmount(c.pfennig), c.text) << c.pfennig;
}

TEST(CallListFormat, DatesAndTimesArePaddedAndDropTheHundredths) {
    EXPECT_EQ(formatListDate({2001, 2, 3, 6}), "03.02.2001");
    // A year of three digits is padded to four.
    EXPECT_EQ(formatListDate({999, 12, 31, 0}), "31.12.0999");
    EXPECT_EQ(formatListClock({0, 0, 0, 99}), "00:00:00");
    EXPECT_EQ(formatListClock({23, 59, 59, 0}), "23:59:59");
}

TEST(CallRecordRules, ARecordMustBeConsistentToBeWritten) {
    EXPECT_FALSE(recordProblem(testcalls::mondayMorning()));
    // Each change is applied to a fresh copy of a valid record, so a problem found can come from
    // that change alone.
    auto broken = [](auto change) {
        CallRecord record = testcalls::mondayMorning();
        change(record);
        return recordProblem(record).has_value();
    };
    EXPECT_TRUE(broken([](CallRecord& r) { r.stopDate.day = 32; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.startClock.minute = 60; }));
    // A day type that was never set must be found, not passed off as a workday.
    EXPECT_TRUE(broken([](CallRecord& r) { r.startDayType = DayType{}; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.area = TariffArea{5}; }));
    // Four units cost 48 pfennig, so 49 is off by one.
    EXPECT_TRUE(broken([](CallRecord& r) { r.amountPfennig = 49; }));
    // The amount matches the units, -1 times 12, so it is the negative count that has to be
    // refused.
    EXPECT_TRUE(broken([](CallRecord& r) {
        r.chargedUnits = -1;
        r.amountPfennig = -12;
    }));
    // The amount is recomputed here too, which leaves the exceeded limit as the sole problem; the
    // next case shows that the limit itself is still allowed.
    EXPECT_TRUE(broken([](CallRecord& r) {
        r.chargedUnits = maxRecordUnits + 1;
        r.amountPfennig = r.chargedUnits * pfennigPerUnit;
    }));
    EXPECT_FALSE(broken([](CallRecord& r) {
        r.chargedUnits = maxRecordUnits;
        r.amountPfennig = r.chargedUnits * pfennigPerUnit;
    }));
}
