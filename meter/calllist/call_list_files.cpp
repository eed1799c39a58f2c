#include "meter/calllist/call_list_files.h"

#include "meter/calllist/cp1252_literal.h"

std::string fileProblemText(FileProblem problem) {
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::NotFound:
        return "Die Datei oder ihr Verzeichnis gibt es nicht.";
    case FileProblem::AccessDenied:
        return "Der Zugriff ist nicht erlaubt.";
    case FileProblem::InUse:
        return "Die Datei wird gerade von einem anderen Programm benutzt.";
    case FileProblem::DiskFull:
        return std::string("Der Datenträger ist voll."_cp1252);
    case FileProblem::Other:
        break;
    }
    return "Das Dateisystem meldet einen Fehler.";
}
