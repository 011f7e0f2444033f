// The printer stream: a print job is collected and then piped, as UTF-8 with LF (what the print
// system reads as plain text), to the printer command's standard input as one job.
#pragma once

#include <string>
#include <string_view>

namespace plat {

constexpr const char* PRINTER_SETTING = "ZIRU_PRINTER";
constexpr const char* DEFAULT_PRINTER = "lpr";

class PrinterJob {
public:
    PrinterJob();                                 // the command of ZIRU_PRINTER, default "lpr"
    explicit PrinterJob(std::string commandLine);  // split into words, never given to a shell
    void write(std::string_view utf8);
    // Runs the command with the whole job on its standard input; on success the job is emptied.
    // False, with a German message for the user, when the command is missing, fails, or ends
    // before it has read the whole job.
    bool submit(std::string* message);

private:
    std::string command_;
    std::string text_;
};

}  // namespace plat
