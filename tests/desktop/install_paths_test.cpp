#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "desktop/install_paths.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

struct TreeCase {
    const char* name;
    QStringList directories;  // made below the root
    QString executableDirectory;
    QString relative;
    QString expected;  // below the root
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class InstallPaths : public ::testing::TestWithParam<TreeCase> {};

TEST_P(InstallPaths, FindTheInstalledDirectoryElseTheExecutablesOwn)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString& directory : GetParam().directories)
        ASSERT_TRUE(QDir(root.path()).mkpath(directory));
    const QString found = installedOrBeside(root.filePath(GetParam().executableDirectory), GetParam().relative);
    EXPECT_EQ(found, root.filePath(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Trees, InstallPaths,
    ::testing::Values(
        // An installed tree: /usr, a staging tree or an unpacked package.
        TreeCase{"InstalledShare", {"usr/bin", "usr/share/orvenna"}, "usr/bin", "../share/orvenna", "usr/share/orvenna"},
        TreeCase{"InstalledLibexec", {"usr/bin", "usr/libexec/orvenna"}, "usr/bin", "../libexec/orvenna", "usr/libexec/orvenna"},
        // A build directory: everything lies beside the executable.
        TreeCase{"BuildDirectory", {"build"}, "build", "../share/orvenna", "build"},
        // A share directory of other programs only is not ours.
        TreeCase{"OtherProgramsShare", {"usr/bin", "usr/share/other"}, "usr/bin", "../share/orvenna", "usr/bin"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenna::desktop
