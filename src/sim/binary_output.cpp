/*
 * Switches standard output to binary mode on Windows and does nothing elsewhere.
 */
#include "sim/binary_output.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace orvenna::sim {

void useBinaryStandardOutput()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace orvenna::sim
