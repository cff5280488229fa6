#include "app/tavrel_application.h"

#include "app/app_icon.h"
#include "app/main_dialog.h"
#include "app/main_window.h"
#include "app/standard_knowledge_base.h"

#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

namespace tavrel::app {

TavrelApplication::TavrelApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The settings live under these names: ~/.config/Tavrel/tavrel.conf on Linux.
    setOrganizationName("Tavrel");
    setApplicationName("tavrel");
    setApplicationVersion(TAVREL_VERSION);
    setDesktopFileName("org.tavrel.Tavrel");
    setWindowIcon(AppIcon());
}

int TavrelApplication::Run()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Localise brachial and lumbosacral plexus lesions from needle EMG findings.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE",
        "Knowledge base to load at start; without it, the standard knowledge base of the "
        "upper limb that comes with Tavrel.",
        "[FILE]");
    const QCommandLineOption limbOption("limb",
        "Load the knowledge base that comes with Tavrel for LIMB: upper (the brachial plexus, "
        "the default) or lower (the lumbosacral plexus).",
        "LIMB");
    parser.addOption(limbOption);
    parser.process(*this);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        parser.showHelp(2);
    const std::optional<Limb> limb = LimbNamed(parser.value(limbOption));
    if (parser.isSet(limbOption) && (!limb || !files.isEmpty())) {
        fputs(qPrintable(QString("tavrel: --limb takes upper or lower, and no FILE beside it\n")),
            stderr);
        return 2;
    }

    const QString file = files.isEmpty() ? FindStandardKnowledgeBase(applicationDirPath(),
                             BuiltKnowledgeBasePlaces(), limb.value_or(Limb::upper))
                                         : files.constFirst();
    MainWindow window;
    if (!file.isEmpty()) {
        // Loaded once the window shows, so that the frame has its size and an error box its
        // parent window.
        QTimer::singleShot(
            0, &window, [&window, file] { window.Dialog().LoadKnowledgeBaseFile(file); });
    }
    window.show();
    exec();
    return 0;
}

} // namespace tavrel::app
