#pragma once

#include "charset/cp1252_literal.h"

// The installer's user texts, Windows-1252 string literals.
inline constexpr auto& installerTitle = "Plaudrix 1997  -  Install"_cp1252;
// The space at the end belongs to the text: with it the line has 60 characters, ü being one byte.
inline constexpr auto& announcementLine =
    "Plaudrix 1997 für Windows 95 wird auf Ihrem PC installiert. "_cp1252;
inline constexpr auto& questionLine =
    "In welchem Verzeichnis soll Plaudrix 1997 installiert werden?"_cp1252;
inline constexpr auto& initialTargetText = "c:\\plaudrix"_cp1252;
inline constexpr auto& installedText = "Plaudrix 1997 für Windows 95 wurde installiert."_cp1252;
inline constexpr auto& installedCaption = "OK"_cp1252;
inline constexpr auto& abandonedText =
    "Plaudrix 1997 für Windows 95 wurde nicht korrekt installiert."_cp1252;
inline constexpr auto& abandonedCaption = "ACHTUNG:"_cp1252;
inline constexpr auto& okButtonText = "OK"_cp1252;
inline constexpr auto& cancelButtonText = "Abbruch"_cp1252;
