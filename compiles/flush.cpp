// Compiles: a stream's buffer holds what is written until it is flushed,
// so a write that fails is seen by the stream only at the flush. Written to
// /dev/full, which fails every write, a line ended by '\n' leaves the stream
// good; std::endl flushes, the write fails, and the stream says so.

#include <fstream>
#include <iostream>

int main()
{
    std::ofstream out("/dev/full");
    if (!out) {
        std::cout << "/dev/full cannot be opened\n";
        return 1;
    }
    out << "a line\n";
    std::cout << "after '\\n': " << (out ? "good" : "failed") << '\n';
    out << "a line" << std::endl;
    std::cout << "after std::endl: " << (out ? "good" : "failed") << '\n';
}
