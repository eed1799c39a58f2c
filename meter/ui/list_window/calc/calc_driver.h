// LibreOffice Calc without a window (soffice --headless), set up as a German user's Calc, for
// the tests that hand the meter's call list to a real spreadsheet and take back what it saves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace calc {

// One cell as Calc holds it: its type ("float", "date", "time", "string" or "" when empty),
// its value in the file format's notation ("125.4", "1997-01-06", "PT09H05M07S") and the text
// Calc shows for it.
struct Cell {
    std::string type;
    std::string value;
    std::string text;
};
using Row = std::vector<Cell>;

// A soffice of its own: its own home directory (and so its own profile), so that runs side by
// side do not meet. Every conversion waits for soffice to end and for its output file; a
// missing soffice, a missing German locale or a failed conversion throws, with soffice's
// output in the message.
class Calc {
public:
    Calc();
    ~Calc();
    Calc(const Calc&) = delete;
    Calc& operator=(const Calc&) = delete;

    // The directory for the test's files, removed with the object.
    const std::filesystem::path& directory() const { return directory_; }

    // Opens a CSV file as the text import does for ";" as separator, '"' as text delimiter,
    // Windows-1252 and the language German, and keeps it as a flat OpenDocument sheet (.fods).
    std::filesystem::path openCsv(const std::filesystem::path& csv);
    // Saves a sheet as Calc's CSV export does with the same options.
    std::filesystem::path saveAsCsv(const std::filesystem::path& sheet);

private:
    std::filesystem::path convert(const std::vector<std::string>& options,
                                  const std::filesystem::path& input, const std::string& extension);

    std::filesystem::path directory_;
    int conversions_ = 0;
};

// The rows of the first table of a flat OpenDocument sheet that hold a value, cells repeated
// by the format written out one by one.
std::vector<Row> readSheetRows(const std::filesystem::path& fods);

// A whole file's bytes, and a file written with bytes.
std::string contentsOf(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

} // namespace calc
