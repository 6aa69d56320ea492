#include "shell.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace forms {

namespace {

qint32 desktopShell(WId, const char* verb, const char* file, const char*, const char* directory, qint32)
{
    if (verb && QString::fromLocal8Bit(verb).compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return ShellNoAssociation;

    const QString text = file ? QString::fromLocal8Bit(file) : QString();
    // An absolute address begins with its scheme, so no opener can take it
    // for an option.
    const QUrl url(text);
    if (text.isEmpty() || !url.isValid() || url.isRelative())
        return ShellNoFile;

    // Started straight from an argument list: the address stays one argument
    // whatever it holds. (Qt's desktop services would join it into a command
    // line first, and warn on the terminal when they find no browser: the
    // shell reports nothing of its own.)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return ShellNoAssociation;
    const QString workingDirectory = directory ? QString::fromLocal8Bit(directory) : QString();
    return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)}, workingDirectory) ? ShellStarted
                                                                                                 : ShellNoAssociation;
}

ShellFunction s_shell = desktopShell;

} // namespace

qint32 shellExecute(WId owner, const char* verb, const char* file, const char* parameters, const char* directory,
                    qint32 showCommand)
{
    return s_shell(owner, verb, file, parameters, directory, showCommand);
}

ShellFunction setShellFunction(ShellFunction function)
{
    const ShellFunction previous = s_shell;
    s_shell = function ? function : desktopShell;
    return previous;
}

} // namespace forms
