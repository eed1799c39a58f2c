#pragma once

// The installer's user texts, Windows-1252 ("\xFC" is "ü").
namespace plaudrix::install {

inline constexpr char installerTitle[] = "Plaudrix 1997  -  Install";
inline constexpr char announcementLine[] =
    "Plaudrix 1997 f\xFCr Windows 95 wird auf Ihrem PC installiert. ";
inline constexpr char questionLine[] =
    "In welchem Verzeichnis soll Plaudrix 1997 installiert werden?";
inline constexpr char initialTargetText[] = "c:\\plaudrix";
inline constexpr char installedText[] = "Plaudrix 1997 f\xFCr Windows 95 wurde installiert.";
inline constexpr char installedCaption[] = "OK";
inline constexpr char abandonedText[] =
    "Plaudrix 1997 f\xFCr Windows 95 wurde nicht korrekt installiert.";
inline constexpr char abandonedCaption[] = "ACHTUNG:";
inline constexpr char okButtonText[] = "OK";
inline constexpr char cancelButtonText[] = "Abbruch";

} // namespace plaudrix::install
