#pragma once

#include <QString>

namespace orvenna::desktop {

// The program's own files are found from the directory of its executable, never
// from the working directory or the environment. Installed (under /usr, a
// staging tree or an unpacked package) they lie in private directories beside
// bin/; in the build directory they lie next to the executable itself.

// `relative` taken from `executableDirectory` when that directory exists, else
// `executableDirectory` itself.
QString installedOrBeside(const QString& executableDirectory, const QString& relative);

// The directory of the wave files.
QString waveDirectory();

// The directory of the sound plugin.
QString soundPluginDirectory();

}  // namespace orvenna::desktop
