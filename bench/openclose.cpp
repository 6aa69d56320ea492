// Memory benchmark: opening and closing every operation window and the
// About window many times must leave the process's memory where it was.
//
//   bench_openclose [cycles] [--report-only]
//
// cycles defaults to 1000. Target: resident memory and heap in use grow by
// less than 1 MiB over all cycles (after a warm-up, so that caches Qt fills
// once are not counted). --report-only prints the figures without judging
// them: the sanitizer build runs it that way, for LeakSanitizer's verdict.

#include "session.h"

#include "about/aboutwindow.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include <QFile>
#include <cstdio>
#include <malloc.h>

using namespace workbench;

namespace {

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

qint64 heapBytes() { return qint64(mallinfo2().uordblks); }

void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void cycle()
{
    // Each operation window closed and shown again from the menu, as a user does.
    frmAnd().Unload();
    flush();
    testing::choose("mnuShowAnd");
    frmOr().Unload();
    flush();
    testing::choose("mnuShowOr");
    frmNot().Unload();
    flush();
    testing::choose("mnuShowNot");
    testing::choose("mnuAbout");
    flush();
    about::frmAbout().control<forms::CommandButton>("cmdOK").click();
    flush();
}

int openCloseSession()
{
    const QStringList args = QCoreApplication::arguments();
    const bool reportOnly = args.contains(QStringLiteral("--report-only"));
    int cycles = 1000;
    for (const QString& arg : args.mid(1))
        if (arg.toInt() > 0)
            cycles = arg.toInt();

    if (!QTest::qWaitForWindowExposed(&frmMain()))
        return 2;
    for (int i = 0; i < 50; ++i)
        cycle();
    malloc_trim(0);
    const qint64 rss0 = residentBytes();
    const qint64 heap0 = heapBytes();

    for (int i = 0; i < cycles; ++i)
        cycle();
    malloc_trim(0);
    const qint64 rssGrowth = residentBytes() - rss0;
    const qint64 heapGrowth = heapBytes() - heap0;

    std::printf("%d cycles (each operation window and the About window closed and opened again)\n", cycles);
    std::printf("resident memory grew by %lld KiB, heap in use by %lld KiB\n", rssGrowth / 1024, heapGrowth / 1024);
    if (reportOnly)
        return 0;
    const bool ok = rssGrowth < 1024 * 1024 && heapGrowth < 1024 * 1024;
    std::printf("target (under 1 MiB growth): %s\n", ok ? "met" : "MISSED");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) { return testing::runSession(argc, argv, openCloseSession); }
