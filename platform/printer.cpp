// The print job and its hand-over to the printer command.
#include "platform/printer.h"

#include <cstdlib>
#include <vector>

#include "platform/programs.h"

namespace plat {

// An empty setting counts as unset and gives the default command too.
PrinterJob::PrinterJob() {
    const char* env = std::getenv(PRINTER_SETTING);
    command_ = env != nullptr && *env != '\0' ? env : DEFAULT_PRINTER;
}

PrinterJob::PrinterJob(std::string commandLine) : command_(std::move(commandLine)) {}

void PrinterJob::write(std::string_view utf8) { text_ += utf8; }

bool PrinterJob::submit(std::string* message) {
    auto fail = [&](const std::string& why) {
        if (message) *message = why;
        return false;
    };
    const std::vector<std::string> words = splitWords(command_);
    if (words.empty()) return fail("Es ist kein Druckbefehl eingestellt (ZIRU_PRINTER).");
    const std::string name = "Der Druckbefehl \"" + command_ + "\"";
    bool delivered = false;
    // The three outcomes are told apart in order: a negative status means not started, a positive
    // one means failed, and 0 still needs the delivered flag, as a command can end well without
    // reading all its input.
    const int status = runProgramWithInput(words, text_, &delivered);
    if (status < 0) return fail(name + " wurde nicht gefunden oder kann nicht gestartet werden.");
    if (status != 0) {
        return fail(name + " ist mit Status " + std::to_string(status) + " fehlgeschlagen; der Ausdruck ist nicht erfolgt.");
    }
    if (!delivered) return fail(name + " hat den Ausdruck nicht ganz angenommen.");
    // Only success empties the job; after a failure the text stays, so another submit sends it
    // whole again.
    text_.clear();
    return true;
}

}  // namespace plat
