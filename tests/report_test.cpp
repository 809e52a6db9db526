// Tests of the report that main writes: where its flushes fall, and what it
// does when standard output cannot be written.

#include "program.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A stream buffer that keeps what is written to it and where each flush
// fell; the flush numbered failingFlush (counting from 1) fails.
class RecordingBuffer : public std::streambuf {
public:
    explicit RecordingBuffer(std::size_t failingFlush = 0) : failingFlush_(failingFlush) {}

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
        return flushes_.size() == failingFlush_ ? -1 : 0;
    }

private:
    std::size_t failingFlush_;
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

// Runs main.cpp's main with standard output and error sent to out and err.
int runMain(RecordingBuffer& out, RecordingBuffer& err)
{
    const Redirect toOut(std::cout, out);
    const Redirect toErr(std::cerr, err);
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

// A run whose flush numbered failingFlush fails.
class ReportWriteError : public testing::TestWithParam<std::size_t> {};

TEST_P(ReportWriteError, EndsInFailure)
{
    RecordingBuffer out(GetParam());
    RecordingBuffer err;
    const int status = runMain(out, err);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.text(), "swap-overloads: write error\n");
}

// Names a case after the flush that fails in it.
std::string failingFlushName(const testing::TestParamInfo<std::size_t>& info)
{
    return "FailingFlush" + std::to_string(info.param);
}

// The first line's flush fails, and then the last line's alone.
INSTANTIATE_TEST_SUITE_P(Cases, ReportWriteError, testing::Values(1U, 10U), failingFlushName);

}  // namespace
