/*
 * Passes the command line to Shell::run and exits with its result.
 */
#include "app/Shell.h"

int main(int argc, char **argv) {
    return Shell::run(argc, argv);
}
