/*
 * Hands the command line to startProgram() and returns its result as exit code.
 */
#include "app/ProgramStart.h"

int main(int argc, char **argv)
{
    return startProgram(argc, argv);
}
