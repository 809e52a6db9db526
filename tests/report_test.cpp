// Tests of the report that main writes: what reaches its reader, one write
// a line, and what it does when standard output cannot be written, with and
// without a reason. Each case runs main.cpp's own main, its symbol renamed
// by the build, in a child process of its own, as the C library would run
// it: with arguments, its return value passed to exit, and standard output
// and error on descriptors the test reads.

#include "program.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// The status a child exits with where main replaced the stream buffer the
// case stages its failure through, so that the case cannot be staged.
constexpr int bufferReplaced = 77;

// A stream buffer whose flush numbered failingFlush (counting from 1) fails,
// leaving failingError in errno, as a failed write(2) does, or errno as it
// was where failingError is 0; it keeps nothing else.
class FailingBuffer : public std::streambuf {
public:
    FailingBuffer(std::size_t failingFlush, int failingError)
        : failingFlush_(failingFlush), failingError_(failingError)
    {
    }

protected:
    int_type overflow(int_type character) override { return traits_type::not_eof(character); }

    std::streamsize xsputn(const char* /*chars*/, std::streamsize count) override { return count; }

    int sync() override
    {
        if (++flushes_ != failingFlush_) {
            return 0;
        }
        if (failingError_ != 0) {
            errno = failingError_;
        }
        return -1;
    }

private:
    std::size_t failingFlush_;
    int failingError_;
    std::size_t flushes_ = 0;
};

// The program's ten lines, as the golden file holds them.
std::string goldenOutput()
{
    const std::ifstream file(SWAP_OVERLOADS_GOLDEN, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text's lines, each with its line feed.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}

// How the child's standard output is set up.
enum class Output : std::uint8_t {
    Reader,      // a reader that keeps each write(2) as one record
    GoneReader,  // a socket whose reader has closed it, SIGPIPE ignored
    DevFull,     // /dev/full: every write fails with ENOSPC
    Buffer,      // a reader, with std::cout's buffer replaced by a FailingBuffer
};

// What a child run left: each record its standard output wrote, its
// standard error, and how it ended.
struct ChildRun {
    std::vector<std::string> records;
    std::string err;
    int status = -1;
};

// Reads every record from a SOCK_SEQPACKET descriptor until its end.
std::vector<std::string> readRecords(int descriptor)
{
    std::vector<std::string> records;
    std::array<char, 4096> record{};
    for (;;) {
        const ssize_t size = recv(descriptor, record.data(), record.size(), 0);
        if (size <= 0) {
            return records;
        }
        records.emplace_back(record.data(), static_cast<std::size_t>(size));
    }
}

// Reads a descriptor until its end.
std::string readAll(int descriptor)
{
    std::string text;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t size = read(descriptor, chunk.data(), chunk.size());
        if (size <= 0) {
            return text;
        }
        text.append(chunk.data(), static_cast<std::size_t>(size));
    }
}

// In the child: sets up standard output as output says, and runs main as
// the C library does, with errno left set, as an earlier call that failed
// might leave it. Never returns.
[[noreturn]] void runChild(
    Output output, int outDescriptor, int errDescriptor, std::size_t failingFlush, int failingError)
{
    dup2(errDescriptor, STDERR_FILENO);
    if (output == Output::DevFull) {
        // open(2) is declared with a vararg, for the mode it is not given here.
        outDescriptor = open("/dev/full", O_WRONLY);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    }
    if (output == Output::GoneReader) {
        std::signal(SIGPIPE, SIG_IGN);
    }
    dup2(outDescriptor, STDOUT_FILENO);
    // Buffered as a program whose output is no terminal starts, whatever the
    // test's own output was, so that only the program's flushes part it.
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);

    FailingBuffer buffer(failingFlush, failingError);
    if (output == Output::Buffer) {
        std::cout.rdbuf(&buffer);
    }
    std::array<char, 15> name{"swap-overloads"};
    std::array<char*, 2> argv{name.data(), nullptr};
    errno = EACCES;
    // No environment at all: a main that reads one through its third
    // parameter stops here, whatever name it looks for.
    const int status = swap_overloads_main(1, argv.data(), nullptr);
    if (output == Output::Buffer && std::cout.rdbuf() != &buffer) {
        std::_Exit(bufferReplaced);
    }
    std::exit(status);
}

// Runs main in a child process with standard output set up as output says.
ChildRun runMain(Output output, std::size_t failingFlush = 0, int failingError = 0)
{
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, out.data()) != 0 || pipe(err.data()) != 0) {
        ADD_FAILURE() << "no socket pair or pipe: " << std::strerror(errno);
        return {};
    }
    if (output == Output::GoneReader) {
        close(out[0]);
        out[0] = -1;
    }
    // Nothing of the test's own output may be left for the child to write.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (out[0] >= 0) {
            close(out[0]);
        }
        close(err[0]);
        runChild(output, out[1], err[1], failingFlush, failingError);
    }
    close(out[1]);
    close(err[1]);
    ChildRun run;
    if (out[0] >= 0) {
        run.records = readRecords(out[0]);
        close(out[0]);
    }
    run.err = readAll(err[0]);
    close(err[0]);
    int waitStatus = 0;
    if (child < 0 || waitpid(child, &waitStatus, 0) != child) {
        ADD_FAILURE() << "no child process";
        return run;
    }
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    return run;
}

TEST(Report, WritesEachLineAsItEnds)
{
    const ChildRun run = runMain(Output::Reader);

    const std::vector<std::string> golden = linesOf(goldenOutput());
    EXPECT_EQ(run.records, golden) << "one write(2) for each line of the golden output";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// A failed write: how it is staged, which flush fails and the errno it
// leaves (0 for none) where a replaced buffer stages it, and the line main
// must write for it.
struct WriteFailure {
    const char* name;
    Output output;
    std::size_t flush;
    int error;
    const char* message;
};

// Shows a case's name when it fails.
void PrintTo(const WriteFailure& failure, std::ostream* stream)
{
    *stream << failure.name;
}

// A run whose output fails as a WriteFailure says.
class ReportWriteError : public testing::TestWithParam<WriteFailure> {};

TEST_P(ReportWriteError, EndsInFailureWithItsReason)
{
    const WriteFailure& failure = GetParam();
    const ChildRun run = runMain(failure.output, failure.flush, failure.error);
    if (run.status == bufferReplaced) {
        GTEST_SKIP() << "main replaced std::cout's buffer (std::ios::sync_with_stdio(false) "
                        "does), so a failure through a replaced buffer cannot be staged";
    }

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, failure.message);
}

// Names a case after its failure.
std::string writeFailureName(const testing::TestParamInfo<WriteFailure>& info)
{
    return info.param.name;
}

// Every write fails, on a full device and towards a reader that is gone,
// each with its reason. Then, through a replaced buffer, only the last
// line's flush fails, and flushes fail with no reason, where the errno left
// from before main must not be taken for one.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ReportWriteError,
    testing::Values(
        WriteFailure{"NoSpace",
                     Output::DevFull,
                     0,
                     0,
                     "swap-overloads: write error: No space left on device\n"},
        WriteFailure{
            "ReaderGone", Output::GoneReader, 0, 0, "swap-overloads: write error: Broken pipe\n"},
        WriteFailure{"LastFlushNoSpace",
                     Output::Buffer,
                     10,
                     ENOSPC,
                     "swap-overloads: write error: No space left on device\n"},
        WriteFailure{"FirstFlushNoReason", Output::Buffer, 1, 0, "swap-overloads: write error\n"},
        WriteFailure{"LastFlushNoReason", Output::Buffer, 10, 0, "swap-overloads: write error\n"}),
    writeFailureName);

}  // namespace
