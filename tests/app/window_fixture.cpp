#include "window_fixture.h"

#include "app/diagram_frame.h"
#include "app/resource_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace tavrel::app::testing {

QString ExampleKnowledgeBase()
{
    return QStringLiteral(TAVREL_KB_DIR "/example.txt");
}

QString ControlName(int id)
{
    return ControlObjectName(id);
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

QPoint LabelCentre(const MainDialog& dialog, const QString& muscle)
{
    const auto& values = dialog.Table().columns.at(0).values;
    const auto found = std::find(values.begin(), values.end(), muscle.toStdString());
    const auto& node
        = dialog.Diagram().layout.nodes.at(static_cast<std::size_t>(found - values.begin()));
    return {node.labelCentre.x, node.labelCentre.y};
}

void DoubleClickFrame(MainDialog& dialog, QPoint point)
{
    QTest::mouseDClick(Control<DiagramFrame>(dialog, kPictureFrame), Qt::LeftButton, {}, point);
}

void PickMuscles(MainDialog& dialog, int radioId, const QStringList& muscles)
{
    QTest::mouseClick(Control<QRadioButton>(dialog, radioId), Qt::LeftButton);
    for (const QString& muscle : muscles)
        DoubleClickFrame(dialog, LabelCentre(dialog, muscle));
}

void Click(MainDialog& dialog, int id)
{
    QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton);
}

QString ResultText(const MainDialog& dialog, int id)
{
    return Control<QLabel>(dialog, id)->text();
}

QRect GeometryIn(const QWidget& widget, const QWidget& window)
{
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

LoadedDialog::LoadedDialog()
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)
        || !dialog.LoadKnowledgeBaseFile(ExampleKnowledgeBase()))
        qFatal("the example knowledge base did not load");
}

void UseEmptySettings()
{
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder.path());
    QSettings().clear();
}

namespace {

MainWindow& ShownWindow(MainWindow& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not show");
    return window;
}

} // namespace

LoadedWindow::LoadedWindow()
    : dialog(ShownWindow(window).Dialog())
{
    if (!QStandardPaths::isTestModeEnabled())
        qFatal("UseEmptySettings must run before a window that writes settings");
    if (!dialog.LoadKnowledgeBaseFile(ExampleKnowledgeBase()))
        qFatal("the example knowledge base did not load");
}

void WhenModalShows(std::function<void(QWidget&)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
            qFatal("no modal window showed");
        answer(*QApplication::activeModalWidget());
    });
}

} // namespace tavrel::app::testing
