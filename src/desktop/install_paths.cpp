#include "desktop/install_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvenna::desktop {

QString installedOrBeside(const QString& executableDirectory, const QString& relative)
{
    const QString installed = QDir::cleanPath(executableDirectory + QLatin1Char('/') + relative);
    return QFileInfo(installed).isDir() ? installed : executableDirectory;
}

// The build files define where the data and the plugin go, relative to the
// directory of the executables.
QString waveDirectory()
{
    return installedOrBeside(QCoreApplication::applicationDirPath(), QStringLiteral(ORVENNA_DATA_FROM_BIN));
}

QString soundPluginDirectory()
{
    return installedOrBeside(QCoreApplication::applicationDirPath(), QStringLiteral(ORVENNA_PLUGIN_FROM_BIN));
}

}  // namespace orvenna::desktop
