/*
 * Implements the logging calls of zlog.h from the [rules] section of a configuration file.
 * zlog_init parses the rules into a global Logger; zlog_get_category copies the rules whose
 * category is "*" or the given name into a category object the Logger owns. zlog checks that
 * category's rules against the level, builds one record with time, level, file, function and line,
 * and writes it to every matching rule's output. zlog_fini destroys the Logger together with all
 * categories. g_mutex guards the logger and serialises the writes.
 */
#include "zlog.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <sys/time.h>
#include <vector>

namespace {

// AtLeast comes from a plain level, Exactly from "=" and AllBut from "!".
enum class LevelMatch { AtLeast, Exactly, AllBut };

struct Rule {
    std::string category; // "*" matches every category
    int level = 0;        // 0 together with AtLeast means any level
    LevelMatch match = LevelMatch::AtLeast;
    std::string output;   // ">stdout", ">stderr" or a file path
};

struct Logger {
    std::vector<Rule> rules;
    // Categories handed out stay valid until zlog_fini.
    std::vector<std::unique_ptr<zlog_category_s>> categories;
};

std::mutex g_mutex;
// Null means not initialised; zlog_init refuses to replace a live logger.
std::unique_ptr<Logger> g_logger;

std::string trim(const std::string &text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// Case-insensitive, so "warn" gives 80; "*" gives 0 and an unknown name gives -1, which parseRule
// rejects.
int levelValue(const std::string &name)
{
    static const struct { const char *name; int value; } levels[] = {
        {"DEBUG", ZLOG_LEVEL_DEBUG}, {"INFO", ZLOG_LEVEL_INFO},   {"NOTICE", ZLOG_LEVEL_NOTICE},
        {"WARN", ZLOG_LEVEL_WARN},   {"ERROR", ZLOG_LEVEL_ERROR}, {"FATAL", ZLOG_LEVEL_FATAL},
    };
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "*")
        return 0;
    for (const auto &level : levels) {
        if (upper == level.name)
            return level.value;
    }
    return -1;
}

const char *levelName(int level)
{
    switch (level) {
    case ZLOG_LEVEL_DEBUG: return "DEBUG";
    case ZLOG_LEVEL_INFO: return "INFO";
    case ZLOG_LEVEL_NOTICE: return "NOTICE";
    case ZLOG_LEVEL_WARN: return "WARN";
    case ZLOG_LEVEL_ERROR: return "ERROR";
    case ZLOG_LEVEL_FATAL: return "FATAL";
    default: return "LEVEL";
    }
}

// "gui_cat.=ERROR  >stderr" splits at the first blank and the first dot into category gui_cat,
// match Exactly, level 100, output >stderr. Because the split is at the first dot, "gui.sub.INFO"
// reads the level as "sub.INFO" and the rule fails.
bool parseRule(const std::string &line, Rule *rule)
{
    size_t split = 0;
    while (split < line.size() && !std::isspace(static_cast<unsigned char>(line[split])))
        ++split;
    const std::string selector = line.substr(0, split);
    std::string output = trim(line.substr(split));
    const size_t formatSep = output.find(';');
    if (formatSep != std::string::npos)
        output = trim(output.substr(0, formatSep));

    const size_t dot = selector.find('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    rule->category = selector.substr(0, dot);
    std::string level = selector.substr(dot + 1);
    if (!level.empty() && level[0] == '=') {
        rule->match = LevelMatch::Exactly;
        level.erase(0, 1);
    } else if (!level.empty() && level[0] == '!') {
        rule->match = LevelMatch::AllBut;
        level.erase(0, 1);
    }
    rule->level = levelValue(level);
    if (rule->level < 0)
        return false;

    if (output == ">stdout" || output == ">stderr") {
        rule->output = output;
    } else if (output.size() >= 2 && output.front() == '"' && output.back() == '"') {
        rule->output = output.substr(1, output.size() - 2);
        if (rule->output.empty())
            return false;
    } else {
        return false;
    }
    return true;
}

// With level 0 from "*", "=*" and a plain "*" match every record while "!*" matches none. A plain
// INFO rule takes WARN (80 >= 40) but not DEBUG (20).
bool levelMatches(const Rule &rule, int level)
{
    switch (rule.match) {
    case LevelMatch::Exactly: return rule.level == 0 || level == rule.level;
    case LevelMatch::AllBut: return rule.level != 0 && level != rule.level;
    case LevelMatch::AtLeast: return level >= rule.level;
    }
    return false;
}

// Console streams are flushed per record; a file is opened in append mode and closed again for
// each record.
void writeLine(const std::string &output, const std::string &line)
{
    if (output == ">stdout" || output == ">stderr") {
        FILE *stream = output == ">stdout" ? stdout : stderr;
        std::fputs(line.c_str(), stream);
        std::fflush(stream);
        return;
    }
    std::ofstream file(output, std::ios::app);
    file << line;
}

} // namespace

// A copy of the rules taken when the category was fetched.
struct zlog_category_s {
    std::vector<Rule> rules;
};

// One bad rule fails the whole call and discards what was parsed, leaving the logger
// uninitialised. Lines before any section header or in other sections are skipped.
extern "C" int zlog_init(const char *confpath)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_logger || !confpath)
        return -1;
    std::ifstream conf(confpath);
    if (!conf)
        return -1;

    auto logger = std::make_unique<Logger>();
    std::string section;
    std::string raw;
    while (std::getline(conf, raw)) {
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        if (section != "rules")
            continue;
        Rule rule;
        if (!parseRule(line, &rule))
            return -1;
        logger->rules.push_back(rule);
    }
    g_logger = std::move(logger);
    return 0;
}

// Each call makes a new object, even for a name already fetched. A name no rule covers gets null,
// and zlog drops records for null.
extern "C" zlog_category_t *zlog_get_category(const char *cname)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_logger || !cname)
        return nullptr;
    auto category = std::make_unique<zlog_category_s>();
    for (const Rule &rule : g_logger->rules) {
        if (rule.category == "*" || rule.category == cname)
            category->rules.push_back(rule);
    }
    if (category->rules.empty())
        return nullptr;
    g_logger->categories.push_back(std::move(category));
    return g_logger->categories.back().get();
}

extern "C" void zlog_fini(void)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Also frees every category, after which zlog_init may be called again.
    g_logger.reset();
}

extern "C" void zlog(zlog_category_t *category, const char *file, size_t filelen, const char *func, size_t funclen,
                     long line, int level, const char *format, ...)
{
    if (!category || !format)
        return;
    // A record no rule wants (a debug record under an INFO threshold) costs
    // one look at the rules, not a formatted message.
    {
        // The level check runs before any formatting, so unwanted records never pay for vsnprintf.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_logger)
            return;
        bool wanted = false;
        for (const Rule &rule : category->rules)
            wanted = wanted || levelMatches(rule, level);
        if (!wanted)
            return;
    }

    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // vsnprintf consumes its va_list, so the length is measured on a copy and the original is kept
    // for the real write. "%d items" with 12 needs 8 characters.
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative result from vsnprintf yields an empty message.
    std::string message(needed > 0 ? static_cast<size_t>(needed) : 0, '\0');
    if (needed > 0)
        std::vsnprintf(&message[0], message.size() + 1, format, args);
    va_end(args);

    timeval now {};
    gettimeofday(&now, nullptr);
    tm local {};
    localtime_r(&now.tv_sec, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

    char prefix[64];
    // Milliseconds are zero-padded to three digits and the level name left-aligned to five
    // characters.
    std::snprintf(prefix, sizeof prefix, "%s.%03ld %-5s [", stamp, static_cast<long>(now.tv_usec / 1000),
                  levelName(level));
    std::string record = prefix;
    // File and function are taken by the given lengths, not up to a NUL; a null pointer gives an
    // empty field.
    record.append(file ? file : "", file ? filelen : 0);
    record += ':';
    record.append(func ? func : "", func ? funclen : 0);
    record += ':' + std::to_string(line) + "] " + message + '\n';

    // Locking again keeps records from different threads from interleaving, and the logger check
    // drops the record if zlog_fini ran after the first check.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_logger)
        return;
    // A record can reach several outputs: WARN under "gui_cat.INFO" and "*.*" goes to both the
    // file and stdout.
    for (const Rule &rule : category->rules) {
        if (levelMatches(rule, level))
            writeLine(rule.output, record);
    }
}
