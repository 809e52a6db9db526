// What the tests call of main.cpp's main, which has no header of its own.
#ifndef SWAP_OVERLOADS_TESTS_PROGRAM_H
#define SWAP_OVERLOADS_TESTS_PROGRAM_H

// main.cpp's main, compiled as it is, its symbol renamed by the build. The
// tests call it as the C library calls main, with argc, argv and the
// environment, whichever of main's forms it is written in.
extern "C" int swap_overloads_main(int argc, char** argv, char** envp);

#endif
