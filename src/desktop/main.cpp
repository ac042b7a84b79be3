/*
 * Hands the arguments to runDesktop and returns its result as exit status.
 */
#include "desktop/application.h"

int main(int argc, char** argv)
{
    return orvenna::desktop::runDesktop(argc, argv);
}
