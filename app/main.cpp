#include "LogHandler.h"
#include "StyleSheet.h"
#include "zelktool.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qInstallMessageHandler(messageHandler);
    applyApplicationStyleSheet(app);
    zelkTool window;
    window.show();
    return app.exec();
}
