#include "ui/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPixmap>
#include <QTextDocument>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>

namespace velkaris {

namespace {

QString FailureText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SaveFile", "Не удалось сохранить файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &file)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FailureText(path, file.errorString());
    if (!write(file)) // the device's reason, or Qt's "Unknown error" if the writer left none
        return FailureText(path, file.errorString());
    // Returning before commit() makes QSaveFile discard its temporary file, so an empty result
    // never replaces an earlier file.
    if (file.size() == 0)
        return FailureText(path, QCoreApplication::translate("SaveFile", "ничего не записано"));
    if (!file.commit())
        return FailureText(path, file.errorString());
    return {};
}

bool SaveFileOrSay(QWidget *window, const QString &path, const std::function<bool(QIODevice &file)> &write)
{
    const QString failure = SaveFile(path, write);
    if (failure.isEmpty())
        return true;
    QMessageBox::warning(window, window->windowTitle(), failure);
    return false;
}

namespace {

// A kind of file that a dialog offers: its filter and its ending.
struct FileKind {
    QString filter;
    QString ending;
};

// The kinds of the files that Qt's own file dialog lists, in the language
// of the interface: Qt's catalogues have no texts for the folders and drives
// of Qt 6's icon provider, which would stay English in a Russian dialog.
// The kinds of files come from the system's descriptions, as Qt's do.
class FileKindNames : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QCoreApplication::translate("SaveFile", "Диск");
        if (info.isDir())
            return QCoreApplication::translate("SaveFile", "Папка");
        return QFileIconProvider::type(info);
    }
};

// Asks for a file with the dialog; the path chosen, or empty when the user
// cancels.
QString AskForFile(QFileDialog &dialog)
{
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

// Asks for a path among the kinds, the first to begin with, proposing the
// file `name` in the home folder; a name typed without its ending gets that
// of the kind chosen.
QString ChooseOfKinds(QWidget *window, const QString &title, const QString &name, const QList<FileKind> &kinds)
{
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << kind.filter;
    FileKindNames names; // outlives the dialog, which keeps it
    QFileDialog dialog(window, title, QDir::homePath());
    dialog.setIconProvider(&names);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectFile(name + kinds.front().ending);
    QString path = AskForFile(dialog);
    const QString chosen = dialog.selectedNameFilter();
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&chosen](const FileKind &k) { return k.filter == chosen; });
        path += kind == kinds.end() ? kinds.front().ending : kind->ending;
    }
    return path;
}

FileKind Html()
{
    return {QCoreApplication::translate("SaveFile", "HTML (*.html *.htm)"), QStringLiteral(".html")};
}

FileKind Pdf()
{
    return {QCoreApplication::translate("SaveFile", "PDF (*.pdf)"), QStringLiteral(".pdf")};
}

} // namespace

QString ChooseHtmlOrPdfPath(QWidget *window, const QString &title, const QString &name)
{
    return ChooseOfKinds(window, title, name, {Html(), Pdf()});
}

QString ChooseTsvHtmlOrPdfPath(QWidget *window, const QString &title, const QString &name)
{
    const FileKind tsv{QCoreApplication::translate("SaveFile", "Таблица TSV (*.tsv)"), QStringLiteral(".tsv")};
    return ChooseOfKinds(window, title, name, {tsv, Html(), Pdf()});
}

bool SaveWorkedSolutionOrSay(QWidget *window, const QString &path, const WorkedSolution &solution)
{
    const QString html = WorkedSolutionAsHtml(solution);
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return SaveFileOrSay(window, path, [&html](QIODevice &file) { return file.write(html.toUtf8()) >= 0; });
    return SaveFileOrSay(window, path, [&solution, &html](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(solution.title);
        writer.setCreator(QStringLiteral("Velkaris"));
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
        return true;
    });
}

QString ChoosePngPath(QWidget *window, const QString &name)
{
    const FileKind png{QCoreApplication::translate("SaveFile", "Рисунки PNG (*.png)"), QStringLiteral(".png")};
    return ChooseOfKinds(window, QCoreApplication::translate("SaveFile", "Сохранить график"), name, {png});
}

bool SavePngOrSay(QWidget *window, const QString &path, const QPixmap &picture)
{
    return SaveFileOrSay(window, path, [&picture](QIODevice &file) { return picture.save(&file, "PNG"); });
}

QString ChooseFileToOpen(QWidget *window, const QString &title, const QString &filters)
{
    FileKindNames names; // outlives the dialog, which keeps it
    QFileDialog dialog(window, title, QDir::homePath(), filters);
    dialog.setIconProvider(&names);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return AskForFile(dialog);
}

QString FileNamePart(const QString &text)
{
    QString part;
    for (const QChar c : text) {
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (kept)
            part += c;
        else if (!part.isEmpty() && !part.endsWith(u'-'))
            part += u'-';
    }
    while (part.endsWith(u'-'))
        part.chop(1);
    return part;
}

} // namespace velkaris
