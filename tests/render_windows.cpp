// Draws every window in each of its states into PNG files:
//   render_windows <folder>
// The folder's PNG files are replaced. The update-references target writes
// the reference renders with it, the render-windows target writes them
// into the build folder, to hold against the window definitions.

#include "renders.h"
#include "session.h"

#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    testing::pinRenderEnvironment();
    return testing::runSession(argc, argv, [] {
        const QStringList args = QCoreApplication::arguments();
        const QDir out(args.value(1, QStringLiteral("windows")));
        if (!out.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "render_windows: cannot make %s\n", qPrintable(out.path()));
            return 1;
        }
        for (const QString& old : out.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::remove(out.filePath(old));
        for (const testing::Render& r : testing::renderEveryWindow()) {
            const QString file = out.filePath(r.name + QStringLiteral(".png"));
            if (!r.image.save(file)) {
                std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
        return 0;
    });
}
