// Compiles: once a write has failed, the stream is failed, and every later
// output operation's sentry sees it and writes nothing: the stream buffer
// is asked once, however many lines follow. This buffer refuses every
// character without a system error, so errno stays 0.

#include <cerrno>
#include <iostream>
#include <streambuf>

namespace {

// A stream buffer with no storage, which refuses each character and
// counts how often it was asked.
class RefusingBuffer : public std::streambuf {
public:
    int asked = 0;

protected:
    int_type overflow(int_type) override
    {
        ++asked;
        return traits_type::eof();
    }
};

}  // namespace

int main()
{
    errno = 0;
    RefusingBuffer buffer;
    std::ostream out(&buffer);
    for (int line = 0; line < 10; ++line) {
        out << "BEFORE: a line" << std::endl;
    }
    std::cout << "stream failed: " << (out ? "no" : "yes") << '\n';
    std::cout << "characters the buffer was asked to take: " << buffer.asked << '\n';
    std::cout << "errno: " << errno << '\n';
}
