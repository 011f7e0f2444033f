// The check of the current directory before a clock module opens its window.
#include "core/working_directory.h"

#include <filesystem>
#include <system_error>

#include "core/formats/file_formats.h"
#include "platform/textfile.h"

namespace ziru {

std::string foreignDirectoryRefusal() {
    // Either file is enough, so a directory that holds only the settings still passes. The empty
    // string is the sign to go on.
    if (plat::fileExists(PLACE_LIST_FILE) || plat::fileExists(SETTINGS_FILE)) return "";
    std::error_code ec;
    // With an error code current_path does not throw. If the directory cannot be determined, the
    // message shows "." in its place and the start is still refused.
    const std::string here = std::filesystem::current_path(ec).string();
    return std::string("Zyklora-Uhr: Im Verzeichnis ") + (ec ? "." : here) + " fehlt die Orts-Datei " +
           PLACE_LIST_FILE +
           "; es ist kein Arbeitsverzeichnis der Uhr.\n"
           "Die Uhr startet mit dem Befehl zyklora-uhr oder in ihrem Arbeitsverzeichnis, zum Beispiel:\n"
           "  cd ~/.local/share/zyklora-uhr && ./ziru.exe\n"
           "Eingerichtet wird es mit scripts/run.sh oder scripts/setup-workdir.sh.\n";
}

}  // namespace ziru
