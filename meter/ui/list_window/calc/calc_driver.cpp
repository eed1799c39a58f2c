#include "meter/ui/list_window/calc/calc_driver.h"

#include <chrono>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <regex>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace calc {
namespace {

constexpr const char* germanLocale = "de_DE.UTF-8";
// Separator 59 ";", text delimiter 34 '"', character set 1 (Windows-1252), first line 1.
constexpr const char* csvTokens = "59,34,1,1";
// ... and for the import: standard column formats, language 1031 (German).
constexpr const char* importTokens = "59,34,1,1,,1031";
constexpr auto outputWait = std::chrono::seconds(30);

void requireGermanLocale() {
    locale_t german = newlocale(LC_ALL_MASK, germanLocale, nullptr);
    if (!german)
        throw std::runtime_error(std::string("the locale ") + germanLocale +
                                 " is not generated; scripts/install-deps.sh generates it");
    freelocale(german);
}

// The environment of this process with HOME and LC_ALL set for soffice.
std::vector<std::string> sofficeEnvironment(const fs::path& home) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "HOME=", 5) != 0 && std::strncmp(*variable, "LC_ALL=", 7) != 0)
            variables.emplace_back(*variable);
    variables.push_back("HOME=" + home.string());
    variables.push_back(std::string("LC_ALL=") + germanLocale);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs soffice with the arguments, its output into `log`; returns its exit status.
int runSoffice(std::vector<std::string> arguments, const fs::path& home, const fs::path& log) {
    arguments.insert(arguments.begin(), "soffice");
    std::vector<std::string> environment = sofficeEnvironment(home);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "soffice", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("soffice cannot be started (" +
                                 std::string(std::strerror(spawned)) +
                                 "); scripts/install-deps.sh installs libreoffice-calc-nogui");
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Whether soffice died of a signal: its launcher script passes that on as 128 + the signal.
bool endedBySignal(int status) {
    return !WIFEXITED(status) || WEXITSTATUS(status) > 128;
}

// Waits until soffice's output file is there, in case it is written after soffice ended.
bool waitForFile(const fs::path& file) {
    auto deadline = std::chrono::steady_clock::now() + outputWait;
    while (!fs::exists(file) || fs::file_size(file) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string attribute(const std::string& attributes, const std::string& name) {
    std::smatch match;
    if (std::regex_search(attributes, match, std::regex(name + "=\"([^\"]*)\"")))
        return match[1];
    return {};
}

std::string cellValue(const std::string& attributes, const std::string& type) {
    if (type == "date")
        return attribute(attributes, "office:date-value");
    if (type == "time")
        return attribute(attributes, "office:time-value");
    return attribute(attributes, "office:value");
}

std::string cellText(const std::string& body) {
    std::smatch match;
    if (std::regex_search(body, match, std::regex("<text:p>([^<]*)</text:p>")))
        return match[1];
    return {};
}

Row rowOf(const std::string& rowXml) {
    static const std::regex cellPattern(
        "<table:table-cell([^>]*?)(/>|>([\\s\\S]*?)</table:table-cell>)");
    Row row;
    for (std::sregex_iterator cell(rowXml.begin(), rowXml.end(), cellPattern), end; cell != end;
         ++cell) {
        std::string attributes = (*cell)[1];
        std::string type = attribute(attributes, "office:value-type");
        Cell read{type, cellValue(attributes, type), cellText((*cell)[3])};
        std::string repeated = attribute(attributes, "table:number-columns-repeated");
        int count = repeated.empty() || type.empty() ? 1 : std::stoi(repeated);
        row.insert(row.end(), static_cast<std::size_t>(count), read);
    }
    return row;
}

bool holdsValue(const Row& row) {
    for (const Cell& cell : row)
        if (!cell.type.empty())
            return true;
    return false;
}

} // namespace

Calc::Calc() {
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    directory_ = fs::temp_directory_path() /
                 ("plaudrix-calc-" + std::to_string(getpid()) + "-" + std::to_string(stamp));
    fs::create_directories(directory_ / "home");
}

Calc::~Calc() {
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

fs::path Calc::convert(const std::vector<std::string>& options, const fs::path& input,
                       const std::string& extension) {
    requireGermanLocale();
    fs::path out = directory_ / ("out" + std::to_string(++conversions_));
    fs::create_directories(out);
    fs::path log = out / "soffice.log";
    std::vector<std::string> arguments = {"--headless", "--norestore"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--outdir", out.string(), input.string()});
    fs::path output = out / input.filename().replace_extension(extension);
    int status = runSoffice(arguments, directory_ / "home", log);
    // soffice now and then aborts while it sets up a new profile (seen once on a fresh machine
    // under load, before it read the input): such a run is tried once more on the same profile.
    if (endedBySignal(status) && !fs::exists(output))
        status = runSoffice(arguments, directory_ / "home", log);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !waitForFile(output))
        throw std::runtime_error("soffice did not convert " + input.string() + " to " + extension +
                                 " (status " + std::to_string(status) + "):\n" + contentsOf(log));
    return output;
}

fs::path Calc::openCsv(const fs::path& csv) {
    return convert({std::string("--infilter=CSV:") + importTokens, "--convert-to", "fods"}, csv,
                   ".fods");
}

fs::path Calc::saveAsCsv(const fs::path& sheet) {
    return convert({"--convert-to", std::string("csv:Text - txt - csv (StarCalc):") + csvTokens},
                   sheet, ".csv");
}

std::vector<Row> readSheetRows(const fs::path& fods) {
    std::string xml = contentsOf(fods);
    std::size_t table = xml.find("<table:table ");
    std::size_t tableEnd = xml.find("</table:table>", table);
    if (table == std::string::npos || tableEnd == std::string::npos)
        throw std::runtime_error("no table in " + fods.string());
    std::string first = xml.substr(table, tableEnd - table);
    static const std::regex rowPattern("<table:table-row[^>]*>([\\s\\S]*?)</table:table-row>");
    std::vector<Row> rows;
    for (std::sregex_iterator row(first.begin(), first.end(), rowPattern), end; row != end; ++row)
        if (Row read = rowOf((*row)[1]); holdsValue(read))
            rows.push_back(std::move(read));
    return rows;
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace calc
