// SPDX-License-Identifier: MIT
// Palinor's entry point.

#include "Startup.h"

int main(int argc, char *argv[])
{
    return RunPalinor(argc, argv);
}
