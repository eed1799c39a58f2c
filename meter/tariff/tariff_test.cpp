#include "meter/tariff/tariff.h"

#include <gtest/gtest.h>

namespace {

constexpr const Tariff& tariff = tariff1997;

int bandOfHour(int hour) {
    for (int i = 1; i <= bandCount; ++i)
        if (tariff.band(i).endHour() > hour)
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
    for (unsigned hour = 0; hour < 24; ++hour)
        EXPECT_EQ(tariff.bandOfHour(hour), bandOfHour(static_cast<int>(hour))) << hour;
    int previousEnd = 0;
    for (int i = 1; i <= bandCount; ++i) {
        EXPECT_GT(tariff.band(i).endHour(), previousEnd) << "band " << i;
        previousEnd = tariff.band(i).endHour();
    }
    EXPECT_EQ(previousEnd, 24);
}

TEST(BandTable, DayTypesDifferOnlyInTheMorningAndAfternoonBands) {
    for (int i = 1; i <= bandCount; ++i) {
        bool differs = timeTariff(tariff.band(i), DayType::Workday) !=
                       timeTariff(tariff.band(i), DayType::Weekend);
        EXPECT_EQ(differs, i == 2 || i == 4 || i == 5) << "band " << i;
    }
    EXPECT_EQ(timeTariff(tariff.band(2), DayType::Workday), 5);
    EXPECT_EQ(timeTariff(tariff.band(2), DayType::Weekend), 4);
    EXPECT_EQ(timeTariff(tariff.band(4), DayType::Workday), 1);
}

TEST(UnitLengthTable, LooksUpByTariffAndAreaAndAgreesWithHalfSeconds) {
    EXPECT_EQ(tariff.unitLength(1, TariffArea::Fern), 11.5);
    EXPECT_EQ(tariff.unitLength(5, TariffArea::City), 240);
    EXPECT_EQ(tariff.unitLength(2, TariffArea::Region200), 13.5);
    EXPECT_EQ(tariff.unitLength(3, TariffArea::Region50), 45);
    for (TimeTariff t = 1; t <= timeTariffCount; ++t) {
        EXPECT_GE(tariff.unitLength(t, TariffArea::City), 90);
        for (int a = 1; a <= areaCount; ++a) {
            auto area = static_cast<TariffArea>(a);
            EXPECT_EQ(2 * tariff.unitLength(t, area), tariff.unitLengthInHalfSeconds(t, area));
            EXPECT_EQ(tariff.partsPerSecond(t, area) * tariff.unitLengthInHalfSeconds(t, area),
                      2 * tariff.unitDenominator());
        }
    }
}

TEST(UnitPrice, IsTwelvePfennigAppliedAsTwoFactors) {
    EXPECT_EQ(UnitPrice.pfennigPerUnit, 12);
    EXPECT_EQ(UnitPrice.pfennigPerMark, 100);
    EXPECT_EQ(tariff.unitPrice().pfennigPerUnit, 12);
}

TEST(UnitPrice, GivesThePfennigOfANumberOfUnits) {
    EXPECT_EQ(tariff.pfennigOfUnits(0), 0);
    EXPECT_EQ(tariff.pfennigOfUnits(1), 12);
    EXPECT_EQ(tariff.pfennigOfUnits(11), 132);
    EXPECT_EQ(tariff.pfennigOfUnits(151), 1812);
    EXPECT_EQ(tariff.pfennigOfUnits(-12), -144);
    // Beyond what 32 bits hold.
    EXPECT_EQ(tariff.pfennigOfUnits(std::int64_t{1} << 40), std::int64_t{12} << 40);
}

TEST(AreaIndex, NumbersTheAreasFromZeroAndBack) {
    EXPECT_EQ(areaIndex(TariffArea::City), 0u);
    EXPECT_EQ(areaIndex(TariffArea::Fern), 3u);
    for (std::size_t i = 0; i < areaCount; ++i)
        EXPECT_EQ(areaIndex(areaAt(i)), i);
    EXPECT_EQ(areaAt(1), TariffArea::Region50);
}

} // namespace
