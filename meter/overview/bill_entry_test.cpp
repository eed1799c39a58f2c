#include "charset/cp1252_literal.h"
#include "meter/overview/bill_entry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(BillEntry, DaysAsTypedWithTwoOrFourDigitYears) {
    struct Row {
        const char* typed;
        std::uint16_t year, month, day; // 0: no date
    };
    // 80 and 79 lie on either side of the boundary between the centuries. 1900 is no leap year but
    // 2000 is, so only one of the two has a 29 February. Other rows break the form: a year of
    // three digits, a fourth part after the last dot, an empty month, a day of three digits.
    const Row rows[] = {
        {"06.01.1997", 1997, 1, 6},  {"6.1.1997", 1997, 1, 6},    {" 06.01.97 ", 1997, 1, 6},
        {"01.01.80", 1980, 1, 1},    {"31.12.79", 2079, 12, 31},  {"1.2.00", 2000, 2, 1},
        {"29.02.1996", 1996, 2, 29}, {"29.02.2000", 2000, 2, 29}, {"29.02.1997", 0, 0, 0},
        {"29.02.1900", 0, 0, 0},     {"31.04.1997", 0, 0, 0},     {"00.01.1997", 0, 0, 0},
        {"01.13.1997", 0, 0, 0},     {"01.01.997", 0, 0, 0},      {"1997-01-06", 0, 0, 0},
        {"06.01.1997.", 0, 0, 0},    {"06..1997", 0, 0, 0},       {"", 0, 0, 0},
        {"06.01.19x7", 0, 0, 0},     {"006.01.1997", 0, 0, 0},
    };
    for (const Row& row : rows) {
        const std::optional<CalendarReading> day = readDayText(row.typed);
        // An expected failure ends the row here, as there is no date whose fields could be
        // compared.
        if (row.year == 0) {
            EXPECT_FALSE(day) << row.typed;
            continue;
        }
        ASSERT_TRUE(day) << row.typed;
        EXPECT_EQ(day->year, row.year) << row.typed;
        EXPECT_EQ(day->month, row.month) << row.typed;
        EXPECT_EQ(day->day, row.day) << row.typed;
    }
}

TEST(BillEntry, AGoodBillGivesItsPeriodAndUnits) {
    // Mixes the allowed forms: a year of four digits, one of two, and blanks around the units.
    const auto entry = readBillEntry("15.01.1997", "14.02.97", " 1230 ");
    // The message is only fetched when the check fails, which is exactly when the variant holds a
    // string.
    ASSERT_TRUE(std::holds_alternative<BillEntry>(entry)) << std::get<std::string>(entry);
    const BillEntry& bill = std::get<BillEntry>(entry);
    // The last number matches the day of the week with Monday as 1: 15.01.1997 was a Wednesday,
    // 14.02.1997 a Friday.
    EXPECT_EQ(bill.period.first, (CalendarReading{1997, 1, 15, 3}));
    EXPECT_EQ(bill.period.last, (CalendarReading{1997, 2, 14, 5}));
    EXPECT_EQ(bill.billedUnits, 1230);
    EXPECT_TRUE(std::holds_alternative<BillEntry>(readBillEntry("1.1.97", "1.1.97", "0")))
        << "a period of one day, a bill of no units";
}

// Units as a bill prints them: with a point or a blank between the thousands.
TEST(BillEntry, UnitsWithThousandsSeparators) {
    struct Row {
        const char* typed;
        std::int64_t units; // -1: refused as no whole number
    };
    const Row rows[] = {
        {"1.045", 1045},
        {"1 045", 1045},
        {"1\xA0"
         "045",
         1045},
        {"12.345.678", 12345678},
        {"999.999.999", 999999999},
        {"000000001045", 1045},
        {"1.04", -1},
        {"1.0450", -1},
        {"1045.", -1},
        {".045", -1},
        {"1..045", -1},
        {"1045.000", -1},
        {"1,045", -1},
        {"1 04 5", -1},
    };
    for (const Row& row : rows) {
        const auto entry = readBillEntry("01.01.1997", "31.01.1997", row.typed);
        if (row.units < 0) {
            ASSERT_TRUE(std::holds_alternative<std::string>(entry)) << row.typed;
            EXPECT_NE(std::get<std::string>(entry).find("ganze Zahl"), std::string::npos)
                << row.typed;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<BillEntry>(entry)) << row.typed;
        EXPECT_EQ(std::get<BillEntry>(entry).billedUnits, row.units) << row.typed;
    }
}

TEST(BillEntry, WhatIsWrongIsSaidInGerman) {
    struct Row {
        const char* first;
        const char* last;
        const char* units;
        std::string message;
    };
    const Row rows[] = {
        {"", "31.01.1997", "10",
         "Bitte geben Sie den ersten Tag der Rechnung ein, als TT.MM.JJJJ, zum Beispiel "
         "01.01.1997."},
        {"31.02.1997", "31.03.1997", "10",
         "„31.02.1997“ ist kein gültiges Datum. Bitte geben Sie den ersten Tag der Rechnung als "
         "TT.MM.JJJJ ein, zum Beispiel 01.01.1997."_cp1252},
        {"01.01.1997", "gestern", "10",
         "„gestern“ ist kein gültiges Datum. Bitte geben Sie den letzten Tag der Rechnung als "
         "TT.MM.JJJJ ein, zum Beispiel 01.01.1997."_cp1252},
        {"06.01.1997", "05.01.1997", "10",
         "Der letzte Tag der Rechnung (05.01.1997) liegt vor ihrem ersten Tag (06.01.1997)."},
        {"01.01.1997", "31.01.1997", "",
         "Bitte geben Sie die Einheiten der Rechnung als ganze Zahl ein, zum Beispiel 1230."},
        {"01.01.1997", "31.01.1997", "-5",
         "Bitte geben Sie die Einheiten der Rechnung als ganze Zahl ein, zum Beispiel 1230."},
        {"01.01.1997", "31.01.1997", "12,5",
         "Bitte geben Sie die Einheiten der Rechnung als ganze Zahl ein, zum Beispiel 1230."},
        {"01.01.1997", "31.01.1997", "2147483647",
         "„2147483647“ ist zu groß: Eine Rechnung hat höchstens 999.999.999 Einheiten."_cp1252},
        {"01.01.1997", "31.01.1997", "1.000.000.000",
         "„1.000.000.000“ ist zu groß: Eine Rechnung hat höchstens 999.999.999 "
         "Einheiten."_cp1252},
    };
    for (const Row& row : rows) {
        const auto entry = readBillEntry(row.first, row.last, row.units);
        ASSERT_TRUE(std::holds_alternative<std::string>(entry)) << row.first << " " << row.units;
        EXPECT_EQ(std::get<std::string>(entry), row.message);
    }
}

} // namespace
