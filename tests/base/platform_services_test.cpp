#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/decimal_mark.h"
#include "base/performance_counter.h"
#include "base/random_generator.h"

namespace quorvel {
namespace {

TEST(DecimalMark, ReadsThePointOfTheCLocale)
{
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(DecimalMark(), ".");
    SetDecimalMark(",");
    EXPECT_EQ(DecimalMark(), ",");
    ReadDecimalMark();
    EXPECT_EQ(DecimalMark(), ".");
}

// Locales generated with localedef into a folder of their own and found through LOCPATH, as a system would
// install them; the C locale and LOCPATH are put back and the folder removed afterwards.
class GeneratedLocales {
public:
    GeneratedLocales()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-locales-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            folder_ = pattern;
        if (const char* path = std::getenv("LOCPATH"))
            previousPath_ = path;
    }
    ~GeneratedLocales()
    {
        std::setlocale(LC_ALL, "C");
        if (previousPath_)
            setenv("LOCPATH", previousPath_->c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }
    GeneratedLocales(const GeneratedLocales&) = delete;
    GeneratedLocales& operator=(const GeneratedLocales&) = delete;

    // Generates the locale source (de_DE) in the character map (UTF-8) as "de_DE.UTF-8"; false when it cannot.
    bool Generate(const std::string& source, const std::string& charmap)
    {
        if (folder_.empty())
            return false;
        const std::string output = folder_ + "/" + source + "." + charmap;
        std::vector<std::string> words { "localedef", "-i", source, "-f", charmap, output };
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, "localedef", &quiet, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        if (spawned != 0 || waitpid(child, &status, 0) != child)
            return false;
        // localedef reports warnings with exit code 1 and still writes the locale.
        setenv("LOCPATH", folder_.c_str(), 1);
        return std::filesystem::exists(output + "/LC_NUMERIC");
    }

private:
    std::string folder_;
    std::optional<std::string> previousPath_;
};

TEST(DecimalMark, ReadsTheFirstCharacterOfARealRegionalSeparator)
{
    GeneratedLocales locales;
    if (!locales.Generate("de_DE", "UTF-8") || !locales.Generate("ps_AF", "UTF-8"))
        GTEST_SKIP() << "localedef cannot generate de_DE and ps_AF here (the locales package holds their sources)";
    struct Case {
        const char* setting;
        int category;
        const char* mark;
    };
    const Case cases[] = {
        { "de_DE.UTF-8", LC_ALL, "," },
        // U+066B, two bytes in UTF-8: the whole character, not its first byte.
        { "ps_AF.UTF-8", LC_ALL, "\u066B" },
        // Only the numbers regional, the characters plain: the separator is still read in its own character set.
        { "ps_AF.UTF-8", LC_NUMERIC, "\u066B" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.category == LC_ALL ? " for all" : " for numbers"));
        std::setlocale(LC_ALL, "C");
        ASSERT_NE(std::setlocale(c.category, c.setting), nullptr);
        SetDecimalMark("#");
        ReadDecimalMark();
        EXPECT_EQ(DecimalMark(), c.mark);
    }
    std::setlocale(LC_ALL, "C");
    ReadDecimalMark();
    EXPECT_EQ(DecimalMark(), ".");
}

TEST(PerformanceCounter, CountsNanosecondsWithoutGoingBack)
{
    EXPECT_EQ(QueryPerformanceFrequency(), 1'000'000'000);
    const std::int64_t first = QueryPerformanceCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::int64_t second = QueryPerformanceCounter();
    EXPECT_GE(second - first, 10'000'000);
    EXPECT_LT(second - first, 10'000'000'000);
}

TEST(RandomGenerator, DrawsEveryValueBelowTheBoundAndNoOther)
{
    // About a hundred draws per value leave a chance below 1e-40 that some value is never drawn.
    Randomize();
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 100'000; ++draw) {
        const std::int32_t value = Random(994);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 994);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 994u);
    EXPECT_EQ(Random(1), 0);
}

TEST(RandomGenerator, ReseedsDifferentlyEvenBackToBack)
{
    std::vector<std::vector<std::int32_t>> sequences;
    for (int seed = 0; seed < 5; ++seed) {
        Randomize();
        std::vector<std::int32_t> sequence;
        for (int draw = 0; draw < 8; ++draw)
            sequence.push_back(Random(1'000'000));
        sequences.push_back(sequence);
    }
    for (std::size_t first = 0; first < sequences.size(); ++first) {
        for (std::size_t second = first + 1; second < sequences.size(); ++second)
            EXPECT_NE(sequences[first], sequences[second]);
    }
}

} // namespace
} // namespace quorvel
