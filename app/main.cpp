#include "LogHandler.h"
#include "StyleSheet.h"
#include "zelktool.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qInstallMessageHandler(messageHandler);
    // The style sheet is applied once the window is built and before it is shown: set first,
    // every page that the form puts into its stack or tab widget would be styled again with
    // all its widgets, several times over, for a look that nobody sees before the show.
    zelkTool window;
    applyApplicationStyleSheet(app);
    window.show();
    return app.exec();
}
