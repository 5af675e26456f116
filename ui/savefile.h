#pragma once

#include "core/report/workedsolution.h"

#include <QString>

#include <functional>

class QIODevice;
class QPixmap;
class QWidget;

namespace velkaris {

// The one way a window writes a file. `write` writes the whole file to the
// device that it is handed and returns false when it could not. The file is
// written beside `path` and put in its place only when all is written, so
// that a failure leaves an earlier file as it was. It fails when the file
// cannot be opened, `write` fails or writes nothing, or it cannot be put in
// its place.
//
// SaveFile returns an empty text when the file is saved, and otherwise what
// every window says of a failed save: the file, and the reason that the
// system gives (QSaveFile's errorString()).
//   SaveFile("no such folder/plot.png", ...)
//     -> "Не удалось сохранить файл «no such folder/plot.png»: No such file or directory"
[[nodiscard]] QString SaveFile(const QString &path, const std::function<bool(QIODevice &file)> &write);

// SaveFile, and when it fails, its text in a warning box over `window`,
// titled as the window is. True when the file is saved.
//   SaveFileOrSay(this, path, [&](QIODevice &file) { return file.write(html.toUtf8()) >= 0; });
bool SaveFileOrSay(QWidget *window, const QString &path, const std::function<bool(QIODevice &file)> &write);

// Asks where to save a plot as a PNG picture ("Сохранить график"), with the
// file `name`.png in the home folder to begin with; the path chosen, with
// ".png" added where it has no suffix, or empty when the user cancels.
QString ChoosePngPath(QWidget *window, const QString &name);

// Saves the picture as PNG at `path`; says so over `window` when it cannot,
// as SaveFileOrSay. True when it is saved.
bool SavePngOrSay(QWidget *window, const QString &path, const QPixmap &picture);

// Asks where to save a worked solution, as HTML or PDF, with the dialog's
// title and the file `name` (without its ending) in the home folder to
// begin with; the path chosen, with the ending of the kind chosen added
// where it has none, or empty when the user cancels.
QString ChooseHtmlOrPdfPath(QWidget *window, const QString &title, const QString &name);

// The same with TSV offered first, for a table that is also read by
// programs: the path chosen ends in .tsv, .html or .pdf.
QString ChooseTsvHtmlOrPdfPath(QWidget *window, const QString &title, const QString &name);

// Asks for a file to open, in the home folder to begin with, as the save
// dialogs ask (in the interface's language); the path chosen, or empty.
QString ChooseFileToOpen(QWidget *window, const QString &title, const QString &filters);

// A text as a part of a file's name: its Latin letters and digits, each run
// of anything else one hyphen, none at either end.
//   "maimonides-sun-equation" -> itself   "table 1 (copy)" -> "table-1-copy"   "таблица" -> ""
QString FileNamePart(const QString &text);

// Saves the worked solution at `path`: a PDF page of A4 across where the
// path ends in .pdf, HTML otherwise (WorkedSolutionAsHtml); says so over
// `window` when it cannot, as SaveFileOrSay. True when it is saved.
bool SaveWorkedSolutionOrSay(QWidget *window, const QString &path, const WorkedSolution &solution);

} // namespace velkaris
