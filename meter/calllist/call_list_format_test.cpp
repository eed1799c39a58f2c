#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_test_records.h"

#include <gtest/gtest.h>

TEST(CallListFormat, RowsHoldTheTenFieldsWithCrlf) {
    struct Case {
        CallRecord record;
        std::string row;
    } cases[] = {
        {testcalls::mondayMorning(),
         "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;00:07:33\r\n"},
        {testcalls::acrossMidnight(), "10.01.1997;23:30:00;11.01.1997;02:30:00;Werktag;"
                                      "Samstag/Sonntag/Feiertag;Region 50;181;21,72;03:00:00\r\n"},
        {testcalls::overTheEndOfSummerTime(),
         "26.10.1997;01:30:00;26.10.1997;04:30:00;Samstag/Sonntag/Feiertag;"
         "Samstag/Sonntag/Feiertag;Fern;1200;144,00;04:00:00\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatCallRow(c.record), c.row);
    EXPECT_EQ(
        formatCallRow(testcalls::overTheEndOfSummerTime(), "\n", CallListColumns::WithoutDuration),
        "26.10.1997;01:30:00;26.10.1997;04:30:00;Samstag/Sonntag/Feiertag;"
        "Samstag/Sonntag/Feiertag;Fern;1200;144,00\n")
        << "a row for a list without durations";
}

TEST(CallListFormat, HeaderRowEndsWithCrlf) {
    EXPECT_EQ(formatHeaderRow(), "Startdatum;Startzeit;Stopdatum;Stopzeit;Starttag;Stoptag;"
                                 "Tarifbereich;Einheiten;Betrag in DM;Dauer\r\n");
    EXPECT_EQ(callListHeaderWithoutDuration, "Startdatum;Startzeit;Stopdatum;Stopzeit;Starttag;"
                                             "Stoptag;Tarifbereich;Einheiten;Betrag in DM");
}

TEST(CallListFormat, DurationsAsHoursMinutesSecondsWithTwoDigitsAtLeast) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},       {7, "00:00:07"},
                 {20 * 60, "00:20:00"}, {4 * 3600, "04:00:00"},
                 {86399, "23:59:59"},   {90000, "25:00:00"},
                 {360000, "100:00:00"}, {maxRecordSeconds, "999999:59:59"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatListDuration(c.seconds), c.text) << c.seconds;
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
    auto broken = [](auto change) {
        CallRecord record = testcalls::mondayMorning();
        change(record);
        return recordProblem(record).has_value();
    };
    EXPECT_TRUE(broken([](CallRecord& r) { r.stopDate.day = 32; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.startClock.minute = 60; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.startDayType = DayType{}; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.area = TariffArea{5}; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.amountPfennig = 49; }));
    EXPECT_TRUE(broken([](CallRecord& r) {
        r.chargedUnits = -1;
        r.amountPfennig = -12;
    }));
    EXPECT_TRUE(broken([](CallRecord& r) {
        r.chargedUnits = maxRecordUnits + 1;
        r.amountPfennig = tariff1997.pfennigOfUnits(r.chargedUnits);
    }));
    EXPECT_FALSE(broken([](CallRecord& r) {
        r.chargedUnits = maxRecordUnits;
        r.amountPfennig = tariff1997.pfennigOfUnits(r.chargedUnits);
    }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.durationSeconds = -1; }));
    EXPECT_TRUE(broken([](CallRecord& r) { r.durationSeconds = maxRecordSeconds + 1; }));
    EXPECT_FALSE(broken([](CallRecord& r) { r.durationSeconds = maxRecordSeconds; }));
    EXPECT_FALSE(broken([](CallRecord& r) { r.durationSeconds = 0; }))
        << "a call stopped in the second it began";
}

// The duration of a call in a list that keeps none.
TEST(CallRecordRules, TheTimeBetweenTheReadingsRunsAcrossDaysAndIsNeverNegative) {
    const auto between = [](CalendarReading startDate, ClockReading start, CalendarReading stopDate,
                            ClockReading stop) {
        CallRecord record = testcalls::mondayMorning();
        record.startDate = startDate;
        record.startClock = start;
        record.stopDate = stopDate;
        record.stopClock = stop;
        return readingsDurationSeconds(record);
    };
    EXPECT_EQ(between({1997, 3, 31, 1}, {23, 50, 0, 0}, {1997, 4, 1, 2}, {0, 20, 0, 0}), 1800);
    EXPECT_EQ(between({1996, 12, 31, 2}, {23, 59, 59, 0}, {1997, 1, 1, 3}, {0, 0, 30, 0}), 31);
    EXPECT_EQ(between({1996, 2, 28, 3}, {23, 0, 0, 0}, {1996, 3, 1, 5}, {1, 0, 0, 0}), 86400 + 7200)
        << "over 29 February";
    EXPECT_EQ(between({1997, 1, 6, 1}, {2, 50, 0, 0}, {1997, 1, 6, 1}, {2, 10, 0, 0}), 0)
        << "a stop before the start";
}
