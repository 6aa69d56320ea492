// The least a program like ours must do at start-up, on bare Qt: a maximised
// main window with a two-menu bar and an MDI area holding three fixed-size
// children at its corner. It ends right after the first paint, as
// bench_startup does, and sets the standard for it.

#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Кварелин"));
    // Cyrillic captions like the program's, so that both load the same fonts.
    QMenu* first = window.menuBar()->addMenu(QStringLiteral("&Окна"));
    first->addAction(QStringLiteral("Первое окно"));
    first->addAction(QStringLiteral("Второе окно"));
    first->addAction(QStringLiteral("Третье окно"));
    window.menuBar()->addMenu(QStringLiteral("&Справка"));

    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    // Titled like the program's children: laying out a title bar is work
    // that any program with these windows does.
    const QString titles[] = {QStringLiteral("Логическое умножение (И, AND, Конъюнкция)"),
                              QStringLiteral("Логическое сложение (ИЛИ, OR, Дизъюнкция)"),
                              QStringLiteral("Логическое отрицание (НЕ, NOT, Инверсия)")};
    for (const QString& title : titles) {
        auto* child = new QWidget;
        child->setWindowTitle(title);
        child->setFixedSize(484, 419);
        QMdiSubWindow* sub = area->addSubWindow(child);
        sub->adjustSize();
        sub->move(0, 0);
        sub->show();
    }

    window.showMaximized();

    auto* watcher = new bench::QuitOnFirstPaint(&window);
    window.installEventFilter(watcher);
    area->installEventFilter(watcher);
    area->viewport()->installEventFilter(watcher);
    bench::failUnlessPaintedWithin(bench::PaintTimeoutMs);

    return QApplication::exec();
}
