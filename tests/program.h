// What the tests call of main.cpp, which has no header of its own.
#ifndef SWAP_OVERLOADS_TESTS_PROGRAM_H
#define SWAP_OVERLOADS_TESTS_PROGRAM_H

#include <string>

void mySwap(std::string& a, std::string& b);
void mySwap(int& a, int& b);
void mySwap(double& a, double& b);
void mySwap(char& a, char& b);
void mySwap(bool& a, bool& b);

// main.cpp's main, compiled as it is, its symbol renamed by the build. The
// tests call it as the C library calls main, with argc and argv, whichever
// of main's two forms it is written in.
extern "C" int swap_overloads_main(int argc, char** argv);

#endif
