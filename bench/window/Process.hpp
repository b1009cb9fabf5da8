#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// A running program whose output is read. It is ended with this object.
class Process {
public:
    /// The program is looked for on the path. Each variable is "NAME=value".
    explicit Process(std::vector<std::string> arguments, std::vector<std::string> variables = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Gives the next line that holds the text. Throws when the program ends first, or takes too long.
    std::string awaitLine(std::string_view text);
    /// Lets so many seconds pass, and counts the lines that are just that text.
    int countLines(std::string_view text, double seconds);
    void awaitEnd();

    int id() const { return id_; }
    /// Of all its threads, so far.
    double processorMilliseconds() const;

private:
    /// False at the end of the output, and when the monotonic clock has passed `deadline`.
    bool readLine(std::string& line, double deadline);

    std::string name_;
    int id_ = -1;
    int output_ = -1;
    std::string unread_;
};

/// The most that a process has had resident.
double peakMebibytes(int processId);

} // namespace bench
