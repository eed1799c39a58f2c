/*
 * Pins the tariff tables to expected figures and checks the rules their lookups rely on: end hours
 * that rise to 24, and half-second lengths that agree with the lengths in seconds. The band tests
 * read the table through band and timeTariff, the length test through both unit length lookups.
 * The tests share no state.
 */
#include "meter/tariff/tariff.h"

#include <gtest/gtest.h>

namespace {

// Takes the first band whose exclusive end lies beyond the hour, so it needs rising end hours:
// hour 2 is not before the end of band 1 and falls into band 2. An hour of 24 or more gives 0.
int bandOfHour(int hour) {
    for (int i = 1; i <= bandCount; ++i)
        if (band(i).endHour() > hour)
            return i;
    return 0;
}

TEST(BandTable, EveryHourLiesInExactlyOneBandAndTheDayEndsAt24) {
    EXPECT_EQ(bandOfHour(0), 1);
    EXPECT_EQ(bandOfHour(1), 1);
    EXPECT_EQ(bandOfHour(2), 2);
    EXPECT_EQ(bandOfHour(11), 4);
    EXPECT_EQ(bandOfHour(12), 5);
    EXPECT_EQ(bandOfHour(23), 7);
    int previousEnd = 0;
    for (int i = 1; i <= bandCount; ++i) {
        EXPECT_GT(band(i).endHour(), previousEnd) << "band " << i;
        previousEnd = band(i).endHour();
    }
    EXPECT_EQ(previousEnd, 24);
}

TEST(BandTable, DayTypesDifferOnlyInTheMorningAndAfternoonBands) {
    for (int i = 1; i <= bandCount; ++i) {
        bool differs =
            timeTariff(band(i), DayType::Workday) != timeTariff(band(i), DayType::Weekend);
        // Band 2 has tariff 5 against 4, band 4 has 1 against 3 and band 5 has 2 against 3.
        EXPECT_EQ(differs, i == 2 || i == 4 || i == 5) << "band " << i;
    }
    EXPECT_EQ(timeTariff(band(2), DayType::Workday), 5);
    EXPECT_EQ(timeTariff(band(2), DayType::Weekend), 4);
    EXPECT_EQ(timeTariff(band(4), DayType::Workday), 1);
}

TEST(UnitLengthTable, LooksUpByTariffAndAreaAndAgreesWithHalfSeconds) {
    EXPECT_EQ(unitLength(1, TariffArea::Fern), 11.5);
    EXPECT_EQ(unitLength(5, TariffArea::City), 240);
    EXPECT_EQ(unitLength(2, TariffArea::Region200), 13.5);
    EXPECT_EQ(unitLength(3, TariffArea::Region50), 45);
    for (TimeTariff t = 1; t <= timeTariffCount; ++t) {
        EXPECT_GE(unitLength(t, TariffArea::City), 90);
        for (int a = 1; a <= areaCount; ++a) {
            auto area = static_cast<TariffArea>(a);
            // Comparing doubles exactly works because halves have an exact binary form: 11.5 gives
            // 23.
            EXPECT_EQ(2 * unitLength(t, area), unitLengthInHalfSeconds(t, area));
        }
    }
}

TEST(UnitPrice, IsTwelvePfennigAppliedAsTwoFactors) {
    EXPECT_EQ(UnitPrice.pfennigPerUnit, 12);
    EXPECT_EQ(UnitPrice.pfennigPerMark, 100);
}

} // namespace
