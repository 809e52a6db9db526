// Tests of the report that main writes: where its flushes fall, and what it
// does when standard output cannot be written, with and without a reason.

#include "program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A stream buffer that keeps what is written to it and where each flush
// fell; the flush numbered failingFlush (counting from 1) fails, leaving
// failingError in errno, as a failed write(2) does, or errno as it was where
// failingError is 0.
class RecordingBuffer : public std::streambuf {
public:
    explicit RecordingBuffer(std::size_t failingFlush = 0, int failingError = 0)
        : failingFlush_(failingFlush), failingError_(failingError)
    {
    }

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::vector<std::size_t>& flushes() const { return flushes_; }

protected:
    int_type overflow(int_type character) override
    {
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            text_ += traits_type::to_char_type(character);
        }
        return traits_type::not_eof(character);
    }

    std::streamsize xsputn(const char* chars, std::streamsize count) override
    {
        text_.append(chars, static_cast<std::size_t>(count));
        return count;
    }

    int sync() override
    {
        flushes_.push_back(text_.size());
        if (flushes_.size() != failingFlush_) {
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
    std::string text_;
    std::vector<std::size_t> flushes_;
};

// Points a standard stream at another buffer for as long as it lives.
class Redirect {
public:
    Redirect(std::ostream& stream, std::streambuf& buffer)
        : stream_(stream), saved_(stream.rdbuf(&buffer))
    {
    }
    ~Redirect()
    {
        stream_.rdbuf(saved_);
        stream_.clear();
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    Redirect(Redirect&&) = delete;
    Redirect& operator=(Redirect&&) = delete;

private:
    std::ostream& stream_;
    std::streambuf* saved_;
};

// The program's ten lines, as the golden file holds them.
std::string goldenOutput()
{
    const std::ifstream file(SWAP_OVERLOADS_GOLDEN, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The offset just past each line feed of text.
std::vector<std::size_t> lineEnds(const std::string& text)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ends.push_back(i + 1);
        }
    }
    return ends;
}

// Runs main.cpp's main with standard output and error sent to out and err,
// and errno left set, as an earlier call that failed might leave it.
int runMain(RecordingBuffer& out, RecordingBuffer& err)
{
    const Redirect toOut(std::cout, out);
    const Redirect toErr(std::cerr, err);
    errno = EACCES;
    return swap_overloads_main();
}

TEST(Report, FlushesAsEachLineEnds)
{
    RecordingBuffer out;
    RecordingBuffer err;
    const int status = runMain(out, err);

    const std::string golden = goldenOutput();
    ASSERT_EQ(golden.size(), 294U);
    EXPECT_EQ(out.text(), golden);
    EXPECT_EQ(out.flushes(), lineEnds(golden));
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(status, 0);
}

// A failed flush: which one, the errno it leaves (0 for none), and the line
// main must write for it.
struct WriteFailure {
    const char* name;
    std::size_t flush;
    int error;
    const char* message;
};

// A run whose flush fails as a WriteFailure says.
class ReportWriteError : public testing::TestWithParam<WriteFailure> {};

TEST_P(ReportWriteError, EndsInFailureWithItsReason)
{
    RecordingBuffer out(GetParam().flush, GetParam().error);
    RecordingBuffer err;
    const int status = runMain(out, err);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.text(), GetParam().message);
}

// Names a case after its failure.
std::string writeFailureName(const testing::TestParamInfo<WriteFailure>& info)
{
    return info.param.name;
}

// The first line's flush fails, and then the last line's alone; each with the
// reason the failure gave, and with none, where the errno left from before
// main must not be taken for one.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ReportWriteError,
    testing::Values(WriteFailure{"FirstFlushNoSpace",
                                 1,
                                 ENOSPC,
                                 "swap-overloads: write error: No space left on device\n"},
                    WriteFailure{"LastFlushBrokenPipe",
                                 10,
                                 EPIPE,
                                 "swap-overloads: write error: Broken pipe\n"},
                    WriteFailure{"FirstFlushNoReason", 1, 0, "swap-overloads: write error\n"},
                    WriteFailure{"LastFlushNoReason", 10, 0, "swap-overloads: write error\n"}),
    writeFailureName);

}  // namespace
